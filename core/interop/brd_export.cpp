/*
 * Turns a compiled board into a .brd document, then into a file whose contents are read back and
 * measured. brdFromBoard cuts each lengthwise curve at its joints, has CurveSampler lay cubics
 * along the stretches in order, and closes the outline and deck with straight lines. Sections come
 * from the board's own section pieces at positions chosen apart from the curve knots. Positions
 * stay in the board's foil frame while curves are evaluated; the stern is subtracted only when a
 * point or section is stored, so the document starts at x = 0.
 */
#include "core/interop/brd_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "core/files/safe_file_writer.h"
#include "core/interop/brd_reader.h"
#include "core/interop/brd_writer.h"
#include "core/shapelib/board_shape.h"

namespace kor::interop {

namespace {

using shapelib::BoardShape;
using shapelib::CubicBezier;
using shapelib::PiecewiseCurve;

// A stretch of a lengthwise curve between two joints: y(x) for x from a to b,
// walked with the parameter u in [0, 1], x = a + (b - a) u^power (power > 1
// where the curve leaves a with an infinite slope, so the walk stays smooth).
struct Stretch {
  // Foil positions, the stern not yet subtracted.
  double a = 0, b = 0;
  // With a = 0, b = 8 and power 2, u = 0.5 stands at x = 2: steps crowd towards a, where the curve
  // is steepest.
  int power = 1;
};

using CurveFunction = std::function<double(double)>;

// Lays knots along y(x) as cubics in the walk parameter u, not in x, so an upright tangent at a
// stretch's start still has finite derivatives.
class CurveSampler {
 public:
  CurveSampler(CurveFunction y, double offset) : m_y(std::move(y)), m_offset(offset) {}

  // Appends the stretch's knots to the curve; its first knot joins the
  // curve's last when they meet.
  void add(BrdCurve& curve, const Stretch& s) const {
    // Written as a negation so that a NaN end is rejected along with an empty stretch.
    if (!(s.b > s.a)) return;
    std::vector<double> us;
    // Equal steps in u to begin with: a 20 cm stretch gives ceil(20 / 8) = 3 parts.
    const int parts = std::max(1, static_cast<int>(std::ceil((s.b - s.a) / kMaxKnotSpacing)));
    for (int i = 0; i <= parts; ++i) us.push_back(double(i) / parts);
    // Split where one cubic does not follow the stretch closely enough.
    for (std::size_t i = 0; i + 1 < us.size();) {
      // After a split i stays put, so the left half is tested again before moving on. The 1e-4
      // floor ends the halving where no cubic will ever fit, such as at a corner inside the
      // stretch.
      if (us[i + 1] - us[i] > 1e-4 && !follows(s, us[i], us[i + 1])) {
        us.insert(us.begin() + static_cast<std::ptrdiff_t>(i) + 1, 0.5 * (us[i] + us[i + 1]));
      } else {
        ++i;
      }
    }
    // A cubic's handle is its end derivative times a third of the parameter step. The steps before
    // and after a knot may differ, so its handles share a tangent but not a length.
    for (std::size_t i = 0; i < us.size(); ++i) {
      const Point2 p = point(s, us[i]);
      const Point2 d = derivative(s, us[i]);
      const double before = i > 0 ? us[i] - us[i - 1] : 0.0;
      const double after = i + 1 < us.size() ? us[i + 1] - us[i] : 0.0;
      const Point2 previous{p.x - d.x * before / 3.0, p.y - d.y * before / 3.0};
      const Point2 next{p.x + d.x * after / 3.0, p.y + d.y * after / 3.0};
      // Where two stretches meet only the leaving handle is replaced; the arriving one keeps the
      // earlier stretch's tangent, so a corner survives. Where they don't meet, both facing
      // handles lie on their knots and the gap becomes a straight piece.
      if (i == 0 && !curve.empty() && std::abs(curve.back().end.x - p.x) < 1e-9 &&
          std::abs(curve.back().end.y - p.y) < 1e-9) {
        curve.back().next = next;
      } else {
        curve.push_back({p, i == 0 ? p : previous, next, false});
      }
    }
  }

 private:
  double xAt(const Stretch& s, double u) const {
    return s.a + (s.b - s.a) * (s.power == 1 ? u : std::pow(u, s.power));
  }
  Point2 point(const Stretch& s, double u) const {
    const double x = xAt(s, u);
    return {x - m_offset, m_y(x)};
  }
  // dP/du, by differences that stay inside the stretch.
  Point2 derivative(const Stretch& s, double u) const {
    constexpr double h = 1e-6;
    // Within h of either end a three-point one-sided difference is used, since a central one would
    // read y beyond the joint and mix in the neighbouring piece's slope.
    if (u < h) {
      const Point2 p0 = point(s, u), p1 = point(s, u + h), p2 = point(s, u + 2 * h);
      return {(-3 * p0.x + 4 * p1.x - p2.x) / (2 * h), (-3 * p0.y + 4 * p1.y - p2.y) / (2 * h)};
    }
    if (u > 1.0 - h) {
      const Point2 p0 = point(s, u), p1 = point(s, u - h), p2 = point(s, u - 2 * h);
      return {(3 * p0.x - 4 * p1.x + p2.x) / (2 * h), (3 * p0.y - 4 * p1.y + p2.y) / (2 * h)};
    }
    const Point2 a = point(s, u - h), b = point(s, u + h);
    return {(b.x - a.x) / (2 * h), (b.y - a.y) / (2 * h)};
  }
  bool follows(const Stretch& s, double u0, double u1) const {
    const double du = u1 - u0;
    const Point2 p0 = point(s, u0), p3 = point(s, u1);
    const Point2 d0 = derivative(s, u0), d3 = derivative(s, u1);
    // The same cubic that add() will write for this step; the two must be changed together.
    const CubicBezier piece{p0,
                            {p0.x + d0.x * du / 3, p0.y + d0.y * du / 3},
                            {p3.x - d3.x * du / 3, p3.y - d3.y * du / 3},
                            p3};
    // Compares points at equal parameters, which is never less than the true distance between the
    // curves, so the test errs towards more knots.
    for (const double t : {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}) {
      const Point2 on = point(s, u0 + t * du), got = piece.point(t);
      if (std::hypot(on.x - got.x, on.y - got.y) > kKnotTolerance) return false;
    }
    return true;
  }

  CurveFunction m_y;
  double m_offset;
};

// Appends a straight piece with handles at its thirds. An empty curve just gets its first knot,
// and a line of no length adds nothing. The last knot's arriving handle is left alone, so the line
// may leave at a corner.
void addLine(BrdCurve& curve, Point2 to) {
  if (curve.empty()) {
    curve.push_back({to, to, to, false});
    return;
  }
  BrdKnot& last = curve.back();
  if (std::abs(last.end.x - to.x) < 1e-9 && std::abs(last.end.y - to.y) < 1e-9) return;
  const Point2 from = last.end;
  const Point2 third{(to.x - from.x) / 3.0, (to.y - from.y) / 3.0};
  last.next = {from.x + third.x, from.y + third.y};
  curve.push_back({to, {to.x - third.x, to.y - third.y}, to, false});
}

// Marks knots whose two handles are collinear (within a twentieth of a
// degree) as smooth.
void markSmooth(BrdCurve& curve) {
  for (BrdKnot& k : curve) {
    const double ax = k.end.x - k.previous.x, ay = k.end.y - k.previous.y;
    const double bx = k.next.x - k.end.x, by = k.next.y - k.end.y;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // A handle lying on its knot has no direction, so the curve's end knots stay unmarked. The
    // positive dot product rules out a curve that doubles back, whose handles are collinear too.
    k.smooth = la > 1e-9 && lb > 1e-9 && (ax * bx + ay * by) > 0 &&
               std::abs(ax * by - ay * bx) < la * lb * 1e-3;
  }
}

// Stretches between the joints of a lengthwise curve (given in its own
// positions), mapped to foil positions by `toFoil`, within [from, to].
std::vector<Stretch> stretches(const PiecewiseCurve& curve, double from, double to,
                               const std::function<double(double)>& toFoil) {
  std::vector<Stretch> out;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    const shapelib::CurveSegment& piece = curve.segment(i);
    Stretch s{std::max(from, toFoil(piece.x0())), std::min(to, toFoil(piece.x1())), 1};
    if (piece.kind() == shapelib::CurveSegment::Kind::Power && piece.exponent() > 0 &&
        piece.exponent() < 1) {
      // Choosing power >= 1 / exponent makes y grow at least linearly in u: exponent 0.4 gives 3,
      // and 0.4 * 3 = 1.2. The 1e-9 keeps rounding from lifting a whole quotient to the next
      // integer.
      s.power = std::clamp(static_cast<int>(std::ceil(1.0 / piece.exponent() - 1e-9)), 1, 10);
    }
    if (s.b > s.a) out.push_back(s);
  }
  // No piece lies in the range: walk it as one stretch, so the curve is not left empty.
  if (out.empty() && to > from) out.push_back({from, to, 1});
  // Cover the whole board: the curve's ends may stop short of the stern or
  // the foil length.
  if (!out.empty() && out.front().a > from) out.insert(out.begin(), {from, out.front().a, 1});
  if (!out.empty() && out.back().b < to) out.push_back({out.back().b, to, 1});
  return out;
}

// The curve supplies only the joints; heights come from y, which must accept foil positions.
BrdCurve sampleCurve(const PiecewiseCurve& curve, const CurveFunction& y, double stern,
                     double length, const std::function<double(double)>& toFoil) {
  BrdCurve out;
  const CurveSampler sampler(y, stern);
  for (const Stretch& s : stretches(curve, stern, length, toFoil)) sampler.add(out, s);
  return out;
}

// The foil position of a plan position, by bisection on the board's own
// mapping (the identity in 3D scale mode).
double foilOfPlan(const BoardShape& shape, double planX) {
  if (shape.scaleMode3D()) return planX;
  double lo = shape.stern(), hi = shape.foilLength();
  if (planX <= shape.planPosition(lo)) return lo;
  if (planX >= shape.planPosition(hi)) return hi;
  // Needs planPosition to increase with x. Sixty halvings bring a 300 cm interval down to about
  // 3e-16 cm, below double rounding.
  for (int i = 0; i < 60; ++i) {
    const double mid = 0.5 * (lo + hi);
    (shape.planPosition(mid) < planX ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

BrdCurve sectionKnots(const BoardShape& shape, double x) {
  const shapelib::HalfSection section = shape.section(x);
  const double base = shape.rocker(x);
  // Heights count from the rocker at x, and x is held at 0 or more so that no point or handle
  // crosses the stringer.
  const auto local = [base](Point2 p) { return Point2{std::max(0.0, p.x), p.y - base}; };
  BrdCurve knots;
  for (int i = 0; i < shapelib::HalfSection::kPieceCount; ++i) {
    const CubicBezier& piece = section.piece(i);
    // A knot joins two pieces: its arriving handle is the previous piece's p2, its leaving one
    // this piece's p1. The last piece's end is added after the loop.
    const Point2 previous = i > 0 ? section.piece(i - 1).p2 : piece.p0;
    knots.push_back({local(piece.p0), local(previous), local(piece.p1), false});
  }
  const CubicBezier& last = section.piece(shapelib::HalfSection::kDeck);
  knots.push_back({local(last.p3), local(last.p2), local(last.p3), false});
  markSmooth(knots);
  return knots;
}

std::vector<double> sectionPositions(const BoardShape& shape) {
  const double from = shape.stern(), to = shape.foilLength();
  const double length = to - from;
  // Keeps sections clear of the end caps: 0.5 cm, or a hundredth of the length on boards under 50
  // cm.
  const double margin = std::min(0.5, length / 100.0);
  std::vector<double> xs;
  for (const double b : shape.breakpoints()) {
    if (b > from + margin && b < to - margin) xs.push_back(b);
  }
  for (const double r : shape.railStations()) {
    if (r > from + margin && r < to - margin) xs.push_back(r);
  }
  xs.push_back(from + margin);
  xs.push_back(to - margin);
  std::sort(xs.begin(), xs.end());
  // Needs the sorted order. Each position is compared with the last one kept: of 100.00, 100.04
  // and 100.08 only the middle one goes.
  xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < 0.05; }),
           xs.end());
  // Fill the gaps evenly so no two sections stand more than the spacing apart.
  std::vector<double> out;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    out.push_back(xs[i]);
    if (i + 1 == xs.size()) break;
    const double gap = xs[i + 1] - xs[i];
    // A gap of 7 cm gives 3 parts, so two extra sections 2.33 cm apart; the 1e-9 keeps a gap of 6
    // cm at 2 parts despite rounding.
    const int parts = static_cast<int>(std::ceil(gap / kMaxSectionSpacing - 1e-9));
    for (int k = 1; k < parts; ++k) out.push_back(xs[i] + gap * k / parts);
  }
  return out;
}

// Strips trailing blanks and zero bytes, so a text of nothing but padding becomes empty.
std::string fixedText(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text;
}

// Fills the slots in BrdFins order; those of a fitting not in use, and the splay angle, stay 0.
// With neither in use finType is left untouched.
std::optional<BrdFins> fins(const board::BoardRecord& r, std::string& finType) {
  const bool side = board::isSet(r.Thrusters.InUse), centre = board::isSet(r.FinBox.InUse);
  if (!side && !centre) return std::nullopt;
  BrdFins f{};
  if (side) {
    const double back = r.Thrusters.FromTail, y = r.Thrusters.FromStringer;
    const double len = r.Thrusters.BoxLength, toe = r.Thrusters.ToeInAngle;
    f[0] = back;
    f[1] = y;
    // The angle is in radians and turns the front towards the stringer: back 20, y 12, length 10
    // and toe 0.1 put the front at about 29.95, 11.00.
    f[2] = back + len * std::cos(toe);
    f[3] = y - len * std::sin(toe);
    f[7] = r.Thrusters.BoxDepth;
  }
  if (centre) {
    f[4] = r.FinBox.FromTail;
    f[5] = r.FinBox.FromTail + r.FinBox.BoxLength;
    f[6] = r.FinBox.BoxDepth;
  }
  finType = side && centre ? "thruster" : (side ? "twin" : "single");
  return f;
}

}  // namespace

BrdDocument brdFromBoard(const board::BoardRecord& record) {
  const BoardShape shape(record);
  const double stern = shape.stern(), end = shape.foilLength();
  BrdDocument d;

  // Outline: up the square stern from the stringer, the plan, down to the
  // stringer at the nose.
  const auto planToFoil = [&](double p) { return foilOfPlan(shape, p); };
  const auto halfWidth = [&](double x) { return std::max(0.0, shape.halfWidth(x)); };
  // Knot order matters here: stringer, stern corner, plan, nose. A stern or nose of no width adds
  // no closing line, as addLine drops it.
  d.outline.push_back({{0, 0}, {0, 0}, {0, 0}, false});
  addLine(d.outline, {0, halfWidth(stern)});
  // The plan's joints are in plan positions and go through planToFoil, while halfWidth already
  // takes foil positions.
  for (const Stretch& s : stretches(shape.planCurve(), stern, end, planToFoil)) {
    CurveSampler(halfWidth, stern).add(d.outline, s);
  }
  addLine(d.outline, {end - stern, 0});

  const auto identity = [](double x) { return x; };
  d.bottom = sampleCurve(
      shape.rockerCurve(), [&](double x) { return shape.rocker(x); }, stern, end, identity);
  // The deck starts and ends at the bottom's height, so the board's edge thickness at stern and
  // nose appears as upright lines.
  d.deck.push_back(
      {{0, shape.rocker(stern)}, {0, shape.rocker(stern)}, {0, shape.rocker(stern)}, false});
  addLine(d.deck, {0, shape.deck(stern)});
  for (const Stretch& s : stretches(shape.deckCurve(), stern, end, identity)) {
    CurveSampler([&](double x) { return shape.deck(x); }, stern).add(d.deck, s);
  }
  addLine(d.deck, {end - stern, shape.rocker(end)});
  // Has to wait until the curves are complete, since each appended piece changes the leaving
  // handle of the knot before it.
  for (BrdCurve* curve : {&d.outline, &d.bottom, &d.deck}) markSmooth(*curve);

  // An end cap is a single knot at the origin, which brdInteriorSections leaves out for having
  // fewer than two knots.
  const BrdKnot cap{};
  d.sections.push_back({0, {cap}});
  for (const double x : sectionPositions(shape)) {
    d.sections.push_back({x - stern, sectionKnots(shape, x)});
  }
  d.sections.push_back({end - stern, {BrdKnot{{0, 0}, {0, 0}, {0, 0}, false}}});

  // Both rocker figures are heights above the bottom at the middle foil station, not above the
  // base line.
  const double lowest = shape.rocker(shape.foilStation(board::kFoilMid));
  d.length = end - stern;
  d.lengthOverCurve = shape.rockerLength(stern, end);
  d.thickness = shape.thickest().thickness;
  // The full width at half the length, which need not be the widest point.
  d.centreWidth = 2.0 * halfWidth(stern + 0.5 * d.length);
  d.noseRocker = shape.rocker(end) - lowest;
  d.tailRocker = shape.rocker(stern) - lowest;
  d.name = fixedText(board::getText(record.BoardName));
  d.author = board::designerName(record);
  d.designer = d.author;
  d.comments = fixedText(board::getText(record.CommentText));
  d.fins = fins(record, d.finType);
  return d;
}

std::string BrdWriteCheck::line() const {
  char volume[32];
  std::snprintf(volume, sizeof volume, "%.2f", measures.volume);
  return "BRD written: " + std::to_string(knots) + " knots, " + std::to_string(sections) +
         " sections, volume " + volume + " L as read back";
}

// The counts and volume describe the file as read back, not the document in memory, so whatever
// the text format rounds shows up in them. An error from reading is returned after the write has
// succeeded, and the file is not removed here.
Result<BrdWriteCheck> exportBrdFile(const board::BoardRecord& record,
                                    const std::filesystem::path& path) {
  const std::string text = writeBrd(brdFromBoard(record));
  if (Status written = files::writeFileSafely(path, text); !written) return written.error();
  // Binary mode hands the reader the file's exact bytes, with no line-end translation.
  std::ifstream in(path, std::ios::binary);
  const std::string back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto read = readBrd(back);
  if (!read) return read.error();
  return BrdWriteCheck{read->knotCount(), static_cast<int>(read->sections.size()),
                       measureBrd(*read)};
}

}  // namespace kor::interop
