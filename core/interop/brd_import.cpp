#include "core/interop/brd_import.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "core/board/board_indices.h"
#include "core/board/foil_angles.h"
#include "core/files/file_error.h"
#include "core/interop/brd_curve.h"
#include "core/interop/brd_measures.h"
#include "core/interop/brd_reader.h"
#include "core/interop/golden_section.h"
#include "core/interop/least_squares.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/curve_segment.h"
#include "core/shapelib/half_section.h"
#include "core/shapelib/knot_layout.h"
#include "core/shapelib/vee_profile.h"
#include "core/shapelib/volume_library.h"

namespace kor::interop {

namespace {

using board::BoardRecord;
using shapelib::BoardShape;
using shapelib::CubicBezier;
using shapelib::CurveSegment;
using shapelib::HalfSection;

// A segment one standard piece follows within this (cm) stays standard.
constexpr double kStandardTolerance = 0.02;
// An outline the plan without wingers follows less closely than this (cm),
// or one with a corner ahead of the stern, is tried with wingers too.
constexpr double kWingerTrigger = 0.05;
// Samples per segment when measuring how closely a piece follows the file.
constexpr int kSegmentSamples = 32;
// The largest .brd file read: far more than any board needs.
constexpr std::uintmax_t kMaxFileBytes = 32u << 20;
// Steeper typed angles than this the engine caps (and warns of).
constexpr double kMaxAngle = 88.9 * 0.0174532925199433;

Error cannotImport(const std::string& why) {
  return Error{"This .brd board cannot be made into a board: " + why, "File Error"};
}

enum class Line { Plan, Deck, Rocker };

// The file's board in our frame: tail at x = 0, the bottom's lowest point not
// below the base line. The end values are taken just inside the ends, so the
// vertical end pieces (a square tail, the edge thickness) do not count.
class Target {
 public:
  explicit Target(BrdDocument document) : m_doc(std::move(document)) {
    const double x0 = brdMinX(m_doc.bottom);
    double low = std::numeric_limits<double>::max();
    m_length = brdMaxX(m_doc.bottom) - x0;
    m_planLength = m_length;
    const auto shift = [](BrdCurve& curve, double dx, double dy) {
      for (BrdKnot& k : curve) {
        for (Point2* p : {&k.end, &k.previous, &k.next}) {
          p->x -= dx;
          p->y += dy;
        }
      }
    };
    for (int i = 0; i <= 400; ++i) {
      low = std::min(low, brdValueAt(m_doc.bottom, x0 + m_length * i / 400.0));
    }
    const double lift = low < 0.0 ? -low : 0.0;
    shift(m_doc.outline, x0, 0.0);
    shift(m_doc.bottom, x0, lift);
    shift(m_doc.deck, x0, lift);
    for (BrdSection& s : m_doc.sections) s.position -= x0;
    m_interior = brdInteriorSections(m_doc);
    // Where the outline comes back to the stringer: the nose, which may stand
    // a little short of the bottom's end.
    m_outlineEnd = m_length;
    const BrdCurve& outline = m_doc.outline;
    for (std::size_t i = outline.size(); i-- > 0;) {
      if (outline[i].end.y > 1e-6) {
        if (i + 1 < outline.size()) m_outlineEnd = std::clamp(outline[i + 1].end.x, 0.0, m_length);
        break;
      }
    }
    m_planLength = m_outlineEnd;
  }

  const BrdDocument& document() const { return m_doc; }
  const std::vector<const BrdSection*>& interior() const { return m_interior; }
  double length() const { return m_length; }

  // Plan positions from here on are measured along the rocker of `foil` (a
  // board in 2D scale mode whose foil is fitted), or flat with nullptr.
  void measurePlanAlongRocker(const BoardShape* foil) {
    m_alongRocker.reset();
    m_planTable.clear();
    m_planLength = m_outlineEnd;
    if (!foil) return;
    m_alongRocker = *foil;
    const double start = foil->planPosition(0.0);
    for (int i = 0; i <= kPlanTableSteps; ++i) {
      m_planTable.push_back(foil->planPosition(m_length * i / kPlanTableSteps) - start);
    }
    m_planLength = foil->planPosition(m_outlineEnd) - start;
  }
  double planLength() const { return m_planLength; }
  // The foil position of a plan position: the table, then Newton steps on
  // the board's own mapping.
  double foilOfPlan(double p) const {
    if (!m_alongRocker) return p;
    const auto it = std::upper_bound(m_planTable.begin(), m_planTable.end(), p);
    const std::size_t i = std::clamp<std::size_t>(
        static_cast<std::size_t>(it - m_planTable.begin()), 1, m_planTable.size() - 1);
    const double a = m_planTable[i - 1], b = m_planTable[i];
    const double step = m_length / kPlanTableSteps;
    double x = step * (static_cast<double>(i - 1) + (b > a ? (p - a) / (b - a) : 0.0));
    const double start = m_alongRocker->planPosition(0.0);
    for (int k = 0; k < 3; ++k) {
      const double s = m_alongRocker->rockerSlope(x);
      x -= (m_alongRocker->planPosition(x) - start - p) / std::sqrt(1.0 + s * s);
    }
    return std::clamp(x, 0.0, m_length);
  }

  // The line's value at x: a plan position for the outline, a foil position
  // for the deck and bottom.
  double value(Line line, double x) const {
    const double eps = 1e-7 * std::max(1.0, m_length);
    x = std::clamp(x, eps, range(line) - eps);
    switch (line) {
      case Line::Plan:
        return outlineAt(std::clamp(foilOfPlan(x), eps, m_length - eps));
      case Line::Deck:
        return std::max(brdValueAt(m_doc.deck, x), brdValueAt(m_doc.bottom, x));
      case Line::Rocker:
        return brdValueAt(m_doc.bottom, x);
    }
    return 0.0;
  }
  // The file's half width at a foil position.
  double outlineAt(double x) const { return std::max(0.0, brdValueAt(m_doc.outline, x)); }
  double slope(Line line, double x) const {
    const double h = 1e-3;
    const double eps = 1e-7 * std::max(1.0, m_length);
    const double end = range(line);
    if (x - h < eps) {
      x = eps;
      return (-3 * value(line, x) + 4 * value(line, x + h) - value(line, x + 2 * h)) / (2 * h);
    }
    if (x + h > end - eps) {
      x = end - eps;
      return (3 * value(line, x) - 4 * value(line, x - h) + value(line, x - 2 * h)) / (2 * h);
    }
    return (value(line, x + h) - value(line, x - h)) / (2 * h);
  }
  // The slope of a line just after (side > 0) or just before x, from that
  // side's values alone: at a corner the two differ.
  double sideSlope(Line line, double x, int side) const {
    const double h = side > 0 ? 2e-3 : -2e-3;
    return (-3 * value(line, x) + 4 * value(line, x + h) - value(line, x + 2 * h)) / (2 * h);
  }
  // The outline's knots within (from, to), in plan positions, where the
  // curve turns a corner: its arriving and leaving tangents differ by more
  // than minAngle (radians).
  std::vector<double> outlineCorners(double from, double to, double minAngle) const {
    const BrdCurve& curve = m_doc.outline;
    std::vector<double> xs;
    for (std::size_t i = 1; i + 1 < curve.size(); ++i) {
      const BrdKnot& k = curve[i];
      Point2 in{k.end.x - k.previous.x, k.end.y - k.previous.y};
      Point2 out{k.next.x - k.end.x, k.next.y - k.end.y};
      // A handle on its knot: the tangent points at the neighbouring knot.
      if (std::hypot(in.x, in.y) < 1e-9)
        in = {k.end.x - curve[i - 1].end.x, k.end.y - curve[i - 1].end.y};
      if (std::hypot(out.x, out.y) < 1e-9)
        out = {curve[i + 1].end.x - k.end.x, curve[i + 1].end.y - k.end.y};
      const double turn = std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
      if (!(std::abs(turn) > minAngle)) continue;
      const double x = planOfFoil(k.end.x);
      if (x > from && x < to) xs.push_back(x);
    }
    return xs;
  }
  // The position of the largest (or smallest) value of a line within [from, to].
  double extremeAt(Line line, double from, double to, bool largest) const {
    const int samples = std::max(16, static_cast<int>((to - from) / 0.1));
    return sampledMinimum([&](double x) { return largest ? -value(line, x) : value(line, x); },
                          from, to, samples);
  }
  // Knot positions of a curve strictly inside (from, to), in the line's
  // positions: where a writer put its stations.
  std::vector<double> knotsWithin(Line line, double from, double to) const {
    const BrdCurve& curve = line == Line::Plan   ? m_doc.outline
                            : line == Line::Deck ? m_doc.deck
                                                 : m_doc.bottom;
    std::vector<double> xs;
    for (const BrdKnot& k : curve) {
      const double x = line == Line::Plan ? planOfFoil(k.end.x) : k.end.x;
      if (x > from && x < to) xs.push_back(x);
    }
    return xs;
  }
  // The plan position of a foil position.
  double planOfFoil(double x) const {
    if (!m_alongRocker) return x;
    return m_alongRocker->planPosition(x) - m_alongRocker->planPosition(0.0);
  }

 private:
  double range(Line line) const { return line == Line::Plan ? m_planLength : m_length; }

  BrdDocument m_doc;
  std::vector<const BrdSection*> m_interior;
  static constexpr int kPlanTableSteps = 512;
  double m_length = 0, m_planLength = 0, m_outlineEnd = 0;
  std::optional<BoardShape> m_alongRocker;
  std::vector<double> m_planTable;
};

double ours(const BoardShape& shape, Line line, double x) {
  switch (line) {
    case Line::Plan:
      return shape.planHalfWidth(x);
    case Line::Deck:
      return shape.deck(x);
    case Line::Rocker:
      return shape.rocker(x);
  }
  return 0.0;
}

// Distance across the curve between the file's line and ours at x: the
// height difference over the line's slope.
double distanceAt(const Target& target, const BoardShape& shape, Line line, double x) {
  const double s = target.slope(line, x);
  return std::abs(ours(shape, line, x) - target.value(line, x)) / std::sqrt(1.0 + s * s);
}

double largestDistance(const Target& target, const BoardShape& shape, Line line, double from,
                       double to, int samples) {
  double worst = 0.0;
  for (int i = 0; i <= samples; ++i) {
    worst = std::max(worst, distanceAt(target, shape, line, from + (to - from) * i / samples));
  }
  return worst;
}

// The largest distance between the file's outline and ours, both against
// the flat foil position.
double outlineDistance(const Target& target, const BoardShape& shape) {
  const double length = target.length();
  const int samples = std::max(200, static_cast<int>(length / 0.25));
  const double eps = 1e-7 * std::max(1.0, length), h = 1e-3;
  double worst = 0.0;
  for (int i = 0; i <= samples; ++i) {
    const double x = std::clamp(length * i / samples, eps + h, length - eps - h);
    const double s = (target.outlineAt(x + h) - target.outlineAt(x - h)) / (2 * h);
    worst = std::max(worst,
                     std::abs(shape.halfWidth(x) - target.outlineAt(x)) / std::sqrt(1.0 + s * s));
  }
  return worst;
}

struct Stations {
  std::array<double, 5> plan{};
  std::array<double, 6> foil{};
};

// The segments of a line and the stations they run between.
struct LineSegment {
  int segment;
  int from, to;  // station indices
};
std::vector<LineSegment> segmentsOf(Line line) {
  if (line == Line::Plan) {
    return {{board::kSegSternTail, 0, 1},
            {board::kSegTailMid, 1, 2},
            {board::kSegMidNose, 2, 3},
            {board::kSegNoseBow, 3, 4}};
  }
  const int first = line == Line::Deck ? board::kSegDeckFirst : board::kSegRockerFirst;
  std::vector<LineSegment> out;
  for (int k = 0; k < 5; ++k) out.push_back({first + k, k, k + 1});
  return out;
}

double stationX(const Stations& st, Line line, int k) {
  return line == Line::Plan ? st.plan[static_cast<std::size_t>(k)]
                            : st.foil[static_cast<std::size_t>(k)];
}

float angleOf(double slope) {
  return static_cast<float>(std::clamp(std::atan(slope), -kMaxAngle, kMaxAngle));
}

// The plan stations, widths and typed angles from the file; every plan
// segment standard, every plan handle unplaced.
void placePlan(BoardRecord& r, const Target& target, const Stations& st, double roundness) {
  for (int k = 0; k < 5; ++k) {
    const double x = st.plan[static_cast<std::size_t>(k)];
    r.PlanPosition[k] = static_cast<float>(x);
    r.PlanWidth[k] = static_cast<float>(2.0 * target.value(Line::Plan, x));
    r.PlanAngle[k] = angleOf(target.slope(Line::Plan, x));
  }
  r.PlanAngle[board::kPlanMid] = 0.0f;
  r.PlanAngleVariable = {};
  r.PlanAngleVariable[board::kPlanNose] = board::kTrue;
  r.PlanAngleVariable[board::kPlanBow] = board::kTrue;
  r.TailRoundness = static_cast<float>(roundness);
  for (int s = 0; s < board::kPlanSegmentCount; ++s)
    r.FlexiSegment[static_cast<std::size_t>(s)] = 0;
  for (int i = 0; i < board::kPlanPointCount; ++i) r.BezierHandle[static_cast<std::size_t>(i)] = {};
  shapelib::placeKnots(r);
}

// The foil stations, lifts, thicknesses and typed angles from the file;
// every deck and rocker segment standard, their handles unplaced.
void placeFoil(BoardRecord& r, const Target& target, const Stations& st) {
  for (int k = 0; k < 6; ++k) {
    const double x = st.foil[static_cast<std::size_t>(k)];
    const double bottom = target.value(Line::Rocker, x);
    r.FoilPosition[k] = static_cast<float>(x);
    r.FoilLift[k] = static_cast<float>(bottom);
    r.FoilThickness[k] = static_cast<float>(std::max(0.0, target.value(Line::Deck, x) - bottom));
    r.KickAngle[k] = static_cast<float>(std::clamp(
        board::foilAngleOfSlope(k, target.slope(Line::Rocker, x)), -kMaxAngle, kMaxAngle));
    r.DeckAngle[k] = static_cast<float>(
        std::clamp(board::foilAngleOfSlope(k, target.slope(Line::Deck, x)), -kMaxAngle, kMaxAngle));
  }
  r.KickAngle[board::kFoilMid] = 0.0f;
  r.FoilAngleVariable = {};
  for (int k = 0; k < 12; ++k) r.FoilAngleVariable[static_cast<std::size_t>(k)] = board::kTrue;
  for (int s = board::kSegDeckFirst; s < board::kSegmentCount; ++s) {
    r.FlexiSegment[static_cast<std::size_t>(s)] = 0;
  }
  for (int i = board::kDeckPointFirst; i < board::kPointsUsed; ++i) {
    r.BezierHandle[static_cast<std::size_t>(i)] = {};
  }
  shapelib::placeKnots(r);
}

// The tail curve's roundness that follows the file's outline from the stern
// to the tail best (golden-section search on log r), and its largest distance.
struct RoundnessFit {
  double roundness = 1.0;
  double error = 0.0;
};

RoundnessFit roundnessFit(const Target& target, double tail) {
  const double y0 = target.value(Line::Plan, 0.0), y1 = target.value(Line::Plan, tail);
  std::array<double, 40> ys{};
  for (int i = 1; i < 40; ++i)
    ys[static_cast<std::size_t>(i)] = target.value(Line::Plan, tail * i / 40.0);
  const auto error = [&](double logR) {
    const double p = std::exp(-logR);
    const double c = (y1 - y0) / std::pow(tail, p);
    double worst = 0.0;
    for (int i = 1; i < 40; ++i) {
      const double x = tail * i / 40.0;
      worst = std::max(worst, std::abs(y0 + c * std::pow(x, p) - ys[static_cast<std::size_t>(i)]));
    }
    return worst;
  };
  const double logR = goldenMinimum(error, std::log(0.5), std::log(20.0), 60);
  return {std::exp(logR), error(logR)};
}

double segmentError(const Target& target, const BoardShape& shape, Line line, const Stations& st,
                    const LineSegment& seg) {
  return largestDistance(target, shape, line, stationX(st, line, seg.from),
                         stationX(st, line, seg.to), kSegmentSamples);
}

// A flexi piece from (x0, y0) to (x1, y1) fitted to the file: each handle on
// its station's tangent (slopes s0, s1), their distances from the knots found
// by least squares; with freeStart (the outline's stern, whose station has no
// fixed slope) the first handle is free in both directions; with endOnKnot
// the last handle lies on its knot, so the piece arrives pointing at its
// first handle (a corner where the curve beyond leaves on its own slope).
// Gives the piece and its largest distance from the file's line.
struct FlexiFit {
  CubicBezier piece;
  double error = 0;
};

FlexiFit fitFlexiPiece(const Target& target, Line line, Point2 a, double s0, Point2 b, double s1,
                       bool freeStart, bool endOnKnot = false) {
  const double span = b.x - a.x;
  if (!(span > 0.0)) return {CubicBezier::line(a, b), 0.0};
  // A handle on a tangent lies an arm's length along it, the arm a fraction
  // of the chord: a steep end (a round nose) gets a short handle. The
  // parameters: the end arm (unless endOnKnot), then the start's arm or its
  // free handle's x fraction and y.
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  const double c0 = chord / std::sqrt(1.0 + s0 * s0), c1 = chord / std::sqrt(1.0 + s1 * s1);
  const std::size_t first = endOnKnot ? 0 : 1;
  const auto bezierOf = [&](std::span<const double> p) {
    const Point2 h0 = freeStart ? Point2{a.x + p[first] * span, p[first + 1]}
                                : Point2{a.x + p[first] * c0, a.y + s0 * p[first] * c0};
    const Point2 h1 = endOnKnot ? b : Point2{b.x - p[0] * c1, b.y - s1 * p[0] * c1};
    return CubicBezier{a, h0, h1, b};
  };
  constexpr int kSamples = 48;
  std::array<double, kSamples> xs{}, ys{}, norms{};
  for (int i = 1; i < kSamples; ++i) {
    const double x = a.x + span * i / kSamples;
    const double s = target.slope(line, x);
    xs[static_cast<std::size_t>(i)] = x;
    ys[static_cast<std::size_t>(i)] = target.value(line, x);
    norms[static_cast<std::size_t>(i)] = 1.0 / std::sqrt(1.0 + s * s);
  }
  const auto residuals = [&](std::span<const double> p, std::span<double> out) {
    const CurveSegment piece = CurveSegment::fromBezier(bezierOf(p));
    for (std::size_t i = 1; i < kSamples; ++i) {
      out[i - 1] = (piece.value(xs[i]) - ys[i]) * norms[i];
    }
  };
  std::vector<double> start{1.0 / 3.0, 1.0 / 3.0};
  LeastSquaresBounds bounds{{0.01, 0.01}, {0.99, 0.99}};
  if (freeStart) {
    const double ts = target.slope(line, a.x + 1e-3 * span);
    const double low = std::min(a.y, b.y) - span, high = std::max(a.y, b.y) + span;
    // Up the stern's tangent when it is steep, along it otherwise.
    const bool steep = std::abs(ts) > 1.0;
    start = {1.0 / 3.0, steep ? 0.0 : 1.0 / 3.0,
             std::clamp(a.y + (steep ? (b.y - a.y) * 0.5 : ts * span / 3.0), low, high)};
    bounds = {{0.01, 0.0, low}, {0.99, 0.99, high}};
  }
  if (endOnKnot) {
    start.erase(start.begin());
    bounds.lower.erase(bounds.lower.begin());
    bounds.upper.erase(bounds.upper.begin());
  }
  const std::vector<double> p = fitLeastSquares(residuals, start, kSamples - 1, bounds, 40);
  std::vector<double> r(kSamples - 1);
  residuals(p, r);
  double worst = 0.0;
  for (const double v : r) worst = std::max(worst, std::abs(v));
  return {bezierOf(p), worst};
}

// Fits the handles of a flexi segment of the compiled board to the file.
void fitFlexi(BoardRecord& r, const Target& target, const BoardShape& shape, Line line,
              const LineSegment& seg, const Stations& st) {
  const double x0 = stationX(st, line, seg.from), x1 = stationX(st, line, seg.to);
  if (!(x1 > x0)) return;
  const auto stationSlope = [&](int k) {
    return line == Line::Plan   ? shape.planStationSlope(k)
           : line == Line::Deck ? shape.deckStationSlope(k)
                                : shape.rockerStationSlope(k);
  };
  const Point2 a{x0, ours(shape, line, x0 + 1e-9)}, b{x1, ours(shape, line, x1 - 1e-9)};
  const FlexiFit fit =
      fitFlexiPiece(target, line, a, stationSlope(seg.from), b, stationSlope(seg.to),
                    line == Line::Plan && seg.from == board::kPlanStern);
  const board::PointPair points = board::segmentPoints(seg.segment, 0);
  const double yScale = line == Line::Plan ? 2.0 : 1.0;
  r.BezierHandle[static_cast<std::size_t>(points[0])] = {
      static_cast<float>(fit.piece.p1.x), static_cast<float>(fit.piece.p1.y * yScale)};
  r.BezierHandle[static_cast<std::size_t>(points[1])] = {
      static_cast<float>(fit.piece.p2.x), static_cast<float>(fit.piece.p2.y * yScale)};
}

// How well the line can follow the file with these stations: per segment the
// standard piece's largest distance, or a flexi piece's where that is closer.
double lineScore(const Target& target, const BoardShape& shape, Line line, const Stations& st) {
  double sum = 0.0;
  for (const LineSegment& seg : segmentsOf(line)) {
    double error = segmentError(target, shape, line, st, seg);
    if (error > kStandardTolerance) {
      const double x0 = stationX(st, line, seg.from), x1 = stationX(st, line, seg.to);
      const Point2 a{x0, target.value(line, x0)}, b{x1, target.value(line, x1)};
      const bool freeStart = line == Line::Plan && seg.from == board::kPlanStern;
      const double s0 =
          line == Line::Plan && seg.from == board::kPlanMid ? 0.0 : target.slope(line, x0);
      const double s1 =
          line == Line::Plan && seg.to == board::kPlanMid ? 0.0 : target.slope(line, x1);
      error = std::min(error, fitFlexiPiece(target, line, a, s0, b, s1, freeStart).error);
    }
    sum += error;
  }
  return sum;
}

// The slope a flexi piece of the line keeps at station k: the file's, except
// at the stations whose slope is level (the wide point, the lowest point of the
// bottom).
double stationSlopeOf(const Target& target, Line line, const Stations& st, int k) {
  const int level = line == Line::Plan ? int(board::kPlanMid) : int(board::kFoilMid);
  if (line != Line::Deck && k == level) {
    return 0.0;
  }
  return target.slope(line, stationX(st, line, k));
}

// How far one flexi piece (one tail curve at the outline's stern) on each
// side of station k stays from following the file within the tolerance: it
// does not depend on the stations further off, and is 0 wherever both follow.
double localScore(const Target& target, Line line, const Stations& st, int k) {
  double sum = 0.0;
  for (const LineSegment& seg : segmentsOf(line)) {
    if (seg.from != k && seg.to != k) continue;
    const double x0 = stationX(st, line, seg.from), x1 = stationX(st, line, seg.to);
    const Point2 a{x0, target.value(line, x0)}, b{x1, target.value(line, x1)};
    const bool stern = line == Line::Plan && seg.from == board::kPlanStern;
    double error = fitFlexiPiece(target, line, a, stationSlopeOf(target, line, st, seg.from), b,
                                 stationSlopeOf(target, line, st, seg.to), stern)
                       .error;
    if (stern) error = std::min(error, roundnessFit(target, x1).error);
    sum += std::max(0.0, error - kStandardTolerance);
  }
  return sum;
}

// Where one movable station does best: the writer's knots between its
// neighbours (within `window` of where it stands or of the default, when
// given) and the default, each tried
// with the others held. local: scored by localScore; otherwise by the whole
// line with standard pieces (or flexi ones where those are closer).
double bestStation(const Target& target, BoardRecord& r, Stations& st, bool plan, int k,
                   double fallback, bool local, double window = 0.0) {
  const double current =
      plan ? st.plan[static_cast<std::size_t>(k)] : st.foil[static_cast<std::size_t>(k)];
  double from =
      plan ? st.plan[static_cast<std::size_t>(k - 1)] : st.foil[static_cast<std::size_t>(k - 1)];
  double to =
      plan ? st.plan[static_cast<std::size_t>(k + 1)] : st.foil[static_cast<std::size_t>(k + 1)];
  const double margin = 0.02 * target.length();
  from += margin;
  to -= margin;
  if (!(to > from)) return current;
  std::vector<double> candidates{current, std::clamp(fallback, from, to)};
  const std::vector<Line> lines =
      plan ? std::vector{Line::Plan} : std::vector{Line::Rocker, Line::Deck};
  for (const Line line : lines) {
    for (const double x : target.knotsWithin(line, from, to)) {
      if (window <= 0.0 || std::abs(x - current) <= window || std::abs(x - fallback) <= window) {
        candidates.push_back(x);
      }
    }
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end(),
                               [](double a, double b) { return b - a < 1e-4; }),
                   candidates.end());
  double best = current, bestScore = std::numeric_limits<double>::max();
  for (const double x : candidates) {
    if (x < from || x > to) continue;
    Stations trial = st;
    (plan ? trial.plan[static_cast<std::size_t>(k)] : trial.foil[static_cast<std::size_t>(k)]) = x;
    double score = 0.0;
    if (local) {
      for (const Line line : lines) score += localScore(target, line, trial, k);
    } else {
      if (plan) {
        placePlan(r, target, trial, roundnessFit(target, trial.plan[1]).roundness);
      } else {
        placeFoil(r, target, trial);
      }
      const BoardShape shape(r);
      for (const Line line : lines) score += lineScore(target, shape, line, trial);
    }
    // Between equal scores the station nearest the default (a foot from the
    // ends, where shapers measure) wins.
    const bool tie = std::abs(score - bestScore) <= 1e-9;
    if ((score < bestScore && !tie) ||
        (tie && std::abs(x - fallback) < std::abs(best - fallback))) {
      bestScore = std::min(score, bestScore);
      best = x;
    }
  }
  return best;
}

// The movable stations of the plan (tail, nose) or the foil (tail, entry,
// nose): first where flexi pieces fit best, then, near there, where the
// standard pieces do.
void placeMovableStations(const Target& target, BoardRecord& r, Stations& st, bool plan,
                          const std::vector<std::pair<int, double>>& movable) {
  for (const bool local : {true, false}) {
    for (int round = 0; round < 2; ++round) {
      for (const auto& [k, fallback] : movable) {
        const double x = bestStation(target, r, st, plan, k, fallback, local,
                                     local ? 0.0 : 0.08 * target.length());
        (plan ? st.plan[static_cast<std::size_t>(k)] : st.foil[static_cast<std::size_t>(k)]) = x;
      }
    }
  }
}

// Makes flexi the segments of a line one standard piece cannot follow, and
// fits the handles of every flexi segment of it; the segments from the
// station firstStation on (the plan's tail, when wingers make the curve
// behind it).
void fitLine(BoardRecord& r, const Target& target, const Stations& st, Line line,
             int firstStation = 0) {
  std::vector<LineSegment> segments = segmentsOf(line);
  std::erase_if(segments, [&](const LineSegment& seg) { return seg.from < firstStation; });
  for (int pass = 0; pass < 3; ++pass) {
    bool changed = false;
    {
      const BoardShape shape(r);
      for (const LineSegment& seg : segments) {
        if (board::isFlexiSegment(r, seg.segment)) continue;
        if (segmentError(target, shape, line, st, seg) > kStandardTolerance) {
          r.FlexiSegment[static_cast<std::size_t>(seg.segment)] = board::kTrue;
          changed = true;
        }
      }
    }
    if (!changed) return;
    const BoardShape shape(r);
    for (const LineSegment& seg : segments) {
      if (board::isFlexiSegment(r, seg.segment)) fitFlexi(r, target, shape, line, seg, st);
    }
  }
}

// A turn of the outline's tangent at a knot larger than this is a corner
// (radians): a winger point or the tail behind the winger curves.
constexpr double kCornerAngle = 0.25 * 0.0174532925199433;
// Wingers and the tail stand at least this fraction of the length apart
// and from the wide point.
constexpr double kStationGap = 0.005;
// The stern curve that follows the file this closely (cm) may end at a
// winger point there.
constexpr double kSternTolerance = 0.003;

// The plan with winger points at `wingers` (one or two, in order) and the
// tail at `tail`: the stern curve to winger 1 elliptical (or flexi where that
// cannot follow), each winger curve fitted to the file between its points
// (arriving at the tail on its own tangent where the outline has a corner
// there, as a winger curve whose last handle lies on its knot draws it), the
// tail's angle the file's slope behind the tail, and the rest of the plan
// fitted as on a board without wingers.
BoardRecord planWithWingers(BoardRecord r, const Target& target, Stations st,
                            const std::vector<double>& wingers, double tail) {
  const int count = static_cast<int>(wingers.size());
  st.plan[board::kPlanTail] = tail;
  const RoundnessFit stern = roundnessFit(target, wingers[0]);
  placePlan(r, target, st, stern.roundness);
  r.HasWingers = board::kTrue;
  r.WingerCount = static_cast<board::Integer>(count);
  r.PlanAngle[board::kPlanTail] = angleOf(target.sideSlope(Line::Plan, tail, +1));
  const auto at = [&](double x) { return Point2{x, target.value(Line::Plan, x)}; };
  for (int w = 0; w < count; ++w) {
    const Point2 p = at(wingers[static_cast<std::size_t>(w)]);
    r.BezierKnot[w == 0 ? board::kWinger1Point : board::kWinger2Point] = {
        static_cast<float>(p.x), static_cast<float>(2.0 * p.y)};
    r.FlexiSegment[static_cast<std::size_t>(board::kSegWinger1 + w)] = board::kTrue;
  }
  if (count == 1) {
    // The second winger point, unused, waits on the outline halfway to the
    // tail (a board's check wants it on the board), ready to be turned on.
    const Point2 p = at(0.5 * (wingers[0] + tail));
    r.BezierKnot[board::kWinger2Point] = {static_cast<float>(p.x), static_cast<float>(2.0 * p.y)};
  }
  shapelib::placeKnots(r);
  const auto setHandles = [&](int segment, const CubicBezier& piece) {
    const board::PointPair points = board::segmentPoints(segment, count);
    r.BezierHandle[static_cast<std::size_t>(points[0])] = {static_cast<float>(piece.p1.x),
                                                           static_cast<float>(2.0 * piece.p1.y)};
    r.BezierHandle[static_cast<std::size_t>(points[1])] = {static_cast<float>(piece.p2.x),
                                                           static_cast<float>(2.0 * piece.p2.y)};
  };
  const auto corner = [&](double x) {
    return std::abs(std::atan(target.sideSlope(Line::Plan, x, -1)) -
                    std::atan(target.sideSlope(Line::Plan, x, +1))) > kCornerAngle;
  };
  // The elliptical tail curve sets the slope winger 1 leaves on: a corner
  // there takes a flexi tail curve.
  if (stern.error > kStandardTolerance || corner(wingers[0])) {
    r.FlexiSegment[board::kSegSternTail] = board::kTrue;
    setHandles(board::kSegSternTail,
               fitFlexiPiece(target, Line::Plan, at(0.0), 0.0, at(wingers[0]),
                             target.sideSlope(Line::Plan, wingers[0], -1), true)
                   .piece);
  }
  std::vector<double> xs = wingers;
  xs.push_back(tail);
  for (std::size_t w = 0; w < wingers.size(); ++w) {
    const double x0 = xs[w], x1 = xs[w + 1];
    // The tail's angle sets the slope the winger curve arrives on, unless
    // its last handle lies on its knot.
    setHandles(board::kSegWinger1 + static_cast<int>(w),
               fitFlexiPiece(target, Line::Plan, at(x0), target.sideSlope(Line::Plan, x0, +1),
                             at(x1), target.sideSlope(Line::Plan, x1, -1), false,
                             w + 1 == wingers.size() && corner(x1))
                   .piece);
  }
  fitLine(r, target, st, Line::Plan, board::kPlanTail);
  return r;
}

// The best plan with wingers for the file's outline, when one follows it
// more closely than `error` (the plan without wingers), and its error.
// Winger 1 stands where the stern curve stops following the file (the
// furthest knot it follows, elliptical or flexi) or at the first corner;
// winger 2 at the next corner, and the tail at the corner after the last
// winger, or, with none there, at the knot where the board follows best.
std::optional<BoardRecord> fitWingers(const Target& target, const BoardRecord& plain,
                                      const Stations& st, double& error) {
  const double gap = kStationGap * target.length();
  const double end = st.plan[board::kPlanMid] - gap;
  const std::vector<double> corners = target.outlineCorners(gap, end, kCornerAngle);
  const std::vector<double> knots = target.knotsWithin(Line::Plan, gap, end);
  const double limit = corners.empty() ? end : corners.front();
  double elliptical = 0.0, flexi = 0.0;
  for (const double x : knots) {
    if (x >= limit) break;
    if (roundnessFit(target, x).error <= kSternTolerance) elliptical = x;
    const Point2 a{0.0, target.value(Line::Plan, 0.0)}, b{x, target.value(Line::Plan, x)};
    if (fitFlexiPiece(target, Line::Plan, a, 0.0, b, target.sideSlope(Line::Plan, x, -1), true)
            .error <= kSternTolerance) {
      flexi = x;
    }
  }
  std::vector<double> firsts;
  for (const double x : {elliptical, flexi}) {
    if (x > 0.0) firsts.push_back(x);
  }
  if (!corners.empty()) firsts.push_back(corners.front());
  std::sort(firsts.begin(), firsts.end());
  firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());

  // A second winger has to earn its place: it must follow the file more
  // closely by more than the stern tolerance.
  std::optional<BoardRecord> best;
  double bestScore = error;
  const auto tryPlan = [&](const std::vector<double>& wingers, double tail) {
    const BoardRecord r = planWithWingers(plain, target, st, wingers, tail);
    const double e = outlineDistance(target, BoardShape(r));
    const double score = e + kSternTolerance * static_cast<double>(wingers.size() - 1);
    if (score < bestScore) bestScore = score, error = e, best = r;
  };
  const auto after = [&](const std::vector<double>& xs, double x) {
    std::vector<double> out;
    for (const double v : xs) {
      if (v > x + gap) out.push_back(v);
    }
    return out;
  };
  // The tail behind the last winger: the next corner, or each knot.
  const auto tryTails = [&](const std::vector<double>& wingers) {
    const std::vector<double> next = after(corners, wingers.back());
    for (const double tail : next.empty() ? after(knots, wingers.back()) : next) {
      tryPlan(wingers, tail);
      if (!next.empty()) break;
    }
  };
  for (const double w1 : firsts) {
    tryTails({w1});
    const std::vector<double> next = after(corners, w1);
    if (!next.empty()) tryTails({w1, next.front()});
  }
  return best;
}

// The V angle of a section's bottom at the stringer, degrees.
double bottomAngle(const BrdCurve& section) {
  if (section.size() < 2) return 0.0;
  Point2 d{section[0].next.x - section[0].end.x, section[0].next.y - section[0].end.y};
  if (std::hypot(d.x, d.y) < 1e-9) {
    d = {section[1].end.x - section[0].end.x, section[1].end.y - section[0].end.y};
  }
  if (!(d.x > 1e-9)) return 0.0;
  return std::atan2(d.y, d.x) * 57.29577951307855;
}

struct VeeFit {
  double start = 0, maxPosition = 0, end = 0, maxAngle = 0;
  int smoothing = 2;
};

VeeFit fitVee(const std::vector<Point2>& angles, double length) {
  VeeFit best;
  if (angles.empty()) return best;
  std::size_t top = 0;
  for (std::size_t i = 1; i < angles.size(); ++i) {
    if (std::abs(angles[i].y) > std::abs(angles[top].y)) top = i;
  }
  const double peak = angles[top].y;
  if (std::abs(peak) < 0.02) return best;
  std::size_t first = top, last = top;
  while (first > 0 && std::abs(angles[first - 1].y) > 0.01 * std::abs(peak)) --first;
  while (last + 1 < angles.size() && std::abs(angles[last + 1].y) > 0.01 * std::abs(peak)) ++last;
  const double start = first > 0 ? angles[first - 1].x : 0.0;
  const double end = last + 1 < angles.size() ? angles[last + 1].x : length;
  double bestCost = std::numeric_limits<double>::max();
  for (const int smoothing : {2, 1, 0}) {
    const auto residuals = [&](std::span<const double> p, std::span<double> out) {
      const shapelib::VeeProfile vee(p[0], p[1], p[2], p[3], smoothing);
      for (std::size_t i = 0; i < angles.size(); ++i) {
        out[i] = vee.angleDegrees(angles[i].x) - angles[i].y;
      }
    };
    const std::vector<double> p =
        fitLeastSquares(residuals, {start, angles[top].x, end, peak}, angles.size(),
                        {{0.0, 0.0, 0.0, -60.0}, {length, length, length, 60.0}}, 60);
    std::vector<double> r(angles.size());
    residuals(p, r);
    double cost = 0.0;
    for (const double v : r) cost += v * v;
    if (cost < bestCost * 0.999) {
      bestCost = cost;
      best = {std::min(p[0], p[1]), p[1], std::max(p[1], p[2]), p[3], smoothing};
    }
  }
  return best;
}

// The rail fractions in the designer's order (what the section builder
// makes of them): Deck Flat <= Dome Deck, Rail Tuck <= Tuck Hardness, Tuck
// Curve <= Rail Height <= Rail Depth <= Thick Rail.
board::RailShape orderedRail(std::span<const double> f) {
  std::array<double, 8> v{};
  for (std::size_t i = 0; i < 8; ++i) v[i] = std::clamp(f[i], 0.0, 1.0);
  v[1] = std::max(v[1], v[0]);
  v[5] = std::max(v[5], v[4]);
  std::array<double, 4> heights{v[7], v[6], v[2], v[3]};
  std::sort(heights.begin(), heights.end());
  v[7] = heights[0];
  v[6] = heights[1];
  v[2] = heights[2];
  v[3] = heights[3];
  board::RailShape rail;
  for (int i = 0; i < 4; ++i) {
    rail.A[static_cast<std::size_t>(i)] = static_cast<float>(v[static_cast<std::size_t>(i)]);
    rail.B[static_cast<std::size_t>(i)] = static_cast<float>(v[static_cast<std::size_t>(i + 4)]);
  }
  return rail;
}

// The fractions a section of our own five-piece form was built from, read
// off its knots and handles; the starting point of the rail fit.
std::optional<std::array<double, 8>> readRail(const BrdCurve& s) {
  if (s.size() != 6) return std::nullopt;
  const double w = std::max(s[2].end.x, s[3].end.x), t = s[5].end.y;
  const double tuckZ = s[1].end.y;
  if (!(w > 0.0) || !(t - tuckZ > 1e-9)) return std::nullopt;
  const auto height = [&](double y) { return (y - tuckZ) / (t - tuckZ); };
  return std::array<double, 8>{s[4].end.x / w,      s[4].previous.x / w,    height(s[3].end.y),
                               height(s[3].next.y), s[1].end.x / w,         s[1].next.x / w,
                               height(s[2].end.y),  height(s[2].previous.y)};
}

std::array<double, 8> railFractions(const board::RailShape& rail) {
  return {rail.A[0], rail.A[1], rail.A[2], rail.A[3], rail.B[0], rail.B[1], rail.B[2], rail.B[3]};
}

// Points along a half section, the same number on each piece and every
// joint included (a square rail keeps its corners).
std::vector<Point2> sectionPolyline(const HalfSection& section, int perPiece) {
  std::vector<Point2> points;
  const int n = HalfSection::kPieceCount * perPiece;
  points.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) points.push_back(section.pointAt(double(i) / perPiece));
  return points;
}

// Distance from a point to a curve given by its points over the parameter
// range [0, pieces]: the nearest of its points at 32 per unit, then refined
// by golden-section steps.
template <class PointAt>
double distanceToCurve(Point2 p, const PointAt& pointAt, int pieces) {
  const auto distance = [&](double u) {
    const Point2 q = pointAt(u);
    return std::hypot(q.x - p.x, q.y - p.y);
  };
  return distance(sampledMinimum(distance, 0.0, double(pieces), pieces * 32, 30));
}

double distanceToSection(Point2 p, const HalfSection& section) {
  return distanceToCurve(
      p, [&](double u) { return section.pointAt(u); }, HalfSection::kPieceCount);
}

// The largest distance between a file's section and ours, both ways.
double sectionDistance(const BrdCurve& wanted, const HalfSection& section) {
  if (wanted.size() < 2) return 0.0;
  const int pieces = static_cast<int>(wanted.size()) - 1;
  const auto onFile = [&](double u) {
    const int i = std::clamp(static_cast<int>(u), 0, pieces - 1);
    return brdPiece(wanted, static_cast<std::size_t>(i)).point(u - i);
  };
  double worst = 0.0;
  for (const Point2 p : brdPolyline(wanted, 8))
    worst = std::max(worst, distanceToSection(p, section));
  for (const Point2 p : sectionPolyline(section, 8)) {
    worst = std::max(worst, distanceToCurve(p, onFile, pieces));
  }
  return worst;
}

// The rail at one rail station fitted to the file's section there.
board::RailShape fitRail(const BrdCurve& wanted, double halfWidth, double thickness,
                         double vRadians, const board::RailShape& fallback) {
  const auto read = readRail(wanted);
  const std::array<double, 8> start = read ? *read : railFractions(fallback);
  // Residual points on the file's section, the knots among them.
  const std::vector<Point2> samples = brdPolyline(wanted, std::max(2, 60 / int(wanted.size())));
  const auto residuals = [&](std::span<const double> p, std::span<double> out) {
    const HalfSection ours(halfWidth, thickness, vRadians, orderedRail(p), 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = distanceToSection(samples[i], ours);
  };
  // A section of our own form read straight off its knots needs no search.
  if (read) {
    std::vector<double> r(samples.size());
    residuals(std::vector<double>(read->begin(), read->end()), r);
    if (*std::max_element(r.begin(), r.end()) < 1e-4) return orderedRail(*read);
  }
  const std::vector<double> p =
      fitLeastSquares(residuals, std::vector<double>(start.begin(), start.end()), samples.size(),
                      {std::vector<double>(8, 0.0), std::vector<double>(8, 1.0)}, 25);
  return orderedRail(p);
}

BoardRecord importedDefaults() {
  BoardRecord r{};
  std::copy(board::kSignatureV41.begin(), board::kSignatureV41.end(), r.VersionSignature.begin());
  board::setText(r.BoardName, "");
  board::setText(r.CommentText, "");
  board::setDesignerName(r, "");
  r.ScaleMode3D = board::kTrue;
  r.AnglesConverted = board::kTrue;
  r.WingerCount = 1;
  // A PU blank glassed for a shortboard, until the user says otherwise.
  r.CoreFoamDensity = 38.0f;
  r.StringerThickness = 0.32f;
  r.StringerDensity = 450.0f;
  r.ExtraWeight = 0.03f;
  r.DeckGlassWeight = 0.55f;
  r.BottomGlassWeight = 0.35f;
  r.Patches[4].Weight = 0.45f;
  const board::RailShape mid{{0.50f, 0.65f, 0.42f, 0.57f}, {0.88f, 0.92f, 0.30f, 0.16f}};
  r.SectionRails = {mid, mid, mid, mid, mid};
  r.VSmoothing = 2;
  return r;
}

void importFins(BoardRecord& r, const BrdDocument& d, std::vector<std::string>& notes) {
  if (!d.fins) return;
  const BrdFins& f = *d.fins;
  if (f[8] != 0.0) {
    // The fittings have no splay: the fins import upright.
    char note[96];
    std::snprintf(note, sizeof note, "the fins' splay angle (%.2f) is not kept: fins stand upright",
                  f[8]);
    notes.emplace_back(note);
  }
  const double sideLength = std::hypot(f[2] - f[0], f[3] - f[1]);
  if (f[2] > f[0] && sideLength > 0.0) {
    r.Thrusters.InUse = board::kTrue;
    r.Thrusters.FromTail = static_cast<float>(f[0]);
    r.Thrusters.FromStringer = static_cast<float>(f[1]);
    r.Thrusters.BoxLength = static_cast<float>(sideLength);
    r.Thrusters.ToeInAngle = static_cast<float>(std::atan2(f[1] - f[3], f[2] - f[0]));
    r.Thrusters.BoxDepth = static_cast<float>(f[7]);
  }
  if (f[5] > f[4]) {
    r.FinBox.InUse = board::kTrue;
    r.FinBox.FromTail = static_cast<float>(f[4]);
    r.FinBox.BoxLength = static_cast<float>(f[5] - f[4]);
    r.FinBox.BoxDepth = static_cast<float>(f[6]);
  }
}

std::string withCrLf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

Result<BrdImport> importBrd(const BrdDocument& document) {
  for (const BrdCurve* curve : {&document.outline, &document.bottom, &document.deck}) {
    if (curve->size() < 2) return cannotImport("it lacks an outline, bottom or deck curve.");
  }
  Target target(document);
  const double length = target.length();
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", length);
  if (!(length >= 10.0 && length <= 1000.0)) {
    return cannotImport("its length, " + std::string(text) + " cm, is not a board's.");
  }
  const double lowest = target.extremeAt(Line::Rocker, 0.1 * length, 0.9 * length, false);
  const double foot = 30.48;
  Stations st;
  {
    const double nose = std::max(length - foot, lowest + 0.6 * (length - lowest));
    st.foil = {0.0,   std::min(foot, 0.5 * lowest), lowest, lowest + 0.6 * (nose - lowest), nose,
               length};
  }
  BoardRecord r = importedDefaults();
  placeFoil(r, target, st);
  placeMovableStations(
      target, r, st, false,
      {{1, foot}, {3, st.foil[2] + 0.6 * (st.foil[4] - st.foil[2])}, {4, length - foot}});
  placeFoil(r, target, st);
  fitLine(r, target, st, Line::Deck);
  fitLine(r, target, st, Line::Rocker);

  // The plan measured flat and measured along the rocker (2D scale mode):
  // whichever follows the file's outline more closely.
  double bestOutline = std::numeric_limits<double>::max();
  BoardRecord best = r;
  for (const bool alongRocker : {true, false}) {
    BoardRecord trial = r;
    trial.ScaleMode3D = board::flag(!alongRocker);
    if (alongRocker) {
      const BoardShape foil(trial);
      target.measurePlanAlongRocker(&foil);
    } else {
      target.measurePlanAlongRocker(nullptr);
    }
    const double planLength = target.planLength();
    const double mid = target.extremeAt(Line::Plan, 0.05 * planLength, 0.95 * planLength, true);
    if (!(target.value(Line::Plan, mid) > 0.0)) return cannotImport("its outline has no width.");
    Stations sp = st;
    sp.plan = {0.0, std::min(foot, 0.5 * mid), mid,
               std::max(planLength - foot, 0.5 * (mid + planLength)), planLength};
    placePlan(trial, target, sp, roundnessFit(target, sp.plan[1]).roundness);
    placeMovableStations(target, trial, sp, true, {{1, foot}, {3, planLength - foot}});
    placePlan(trial, target, sp, roundnessFit(target, sp.plan[1]).roundness);
    fitLine(trial, target, sp, Line::Plan);
    double error = outlineDistance(target, BoardShape(trial));
    const double gap = kStationGap * length;
    if (error > kWingerTrigger ||
        !target.outlineCorners(gap, sp.plan[board::kPlanMid] - gap, kCornerAngle).empty()) {
      if (auto winged = fitWingers(target, trial, sp, error)) trial = *winged;
    }
    if (error < bestOutline) bestOutline = error, best = trial;
  }
  target.measurePlanAlongRocker(nullptr);
  r = best;

  BrdFitReport report;
  report.notes = document.notes;
  // The V from the bottom angles of the sections, as a reader scales them.
  const auto& interior = target.interior();
  if (interior.empty()) {
    report.notes.push_back("no cross-sections: standard rails and no V");
  } else {
    std::vector<Point2> angles;
    for (const BrdSection* s : interior) {
      const BrdCurve scaled = brdSectionAt(target.document(), interior, s->position);
      if (!scaled.empty()) angles.push_back({s->position, bottomAngle(scaled)});
    }
    const VeeFit vee = fitVee(angles, length);
    r.VStart = static_cast<float>(vee.start);
    r.VMaxPosition = static_cast<float>(vee.maxPosition);
    r.VEnd = static_cast<float>(vee.end);
    r.VMaxAngle = static_cast<float>(vee.maxAngle);
    r.VSmoothing = static_cast<board::Integer>(vee.smoothing);
  }
  const BoardShape shape(r);
  for (int k = 0; k < 5; ++k) {
    const double x = shape.railStations()[static_cast<std::size_t>(k)];
    report.sectionPositions[static_cast<std::size_t>(k)] = x;
    const BrdCurve wanted = brdSectionAt(target.document(), interior, x);
    if (wanted.empty()) continue;
    const double v = shape.vAngleDegrees(x) * 0.0174532925199433;
    r.SectionRails[static_cast<std::size_t>(k)] =
        fitRail(wanted, shape.halfWidth(x), shape.thickness(x), v,
                r.SectionRails[static_cast<std::size_t>(k)]);
    const HalfSection fitted(shape.halfWidth(x), shape.thickness(x), v,
                             r.SectionRails[static_cast<std::size_t>(k)], 0.0);
    report.sections[static_cast<std::size_t>(k)] = sectionDistance(wanted, fitted);
  }

  board::setText(r.BoardName, document.name);
  board::setDesignerName(r, document.designer.empty() ? document.author : document.designer);
  board::setText(r.CommentText, withCrLf(document.comments));
  importFins(r, document, report.notes);

  const BoardShape final(r);
  r.TailCurveFactor = static_cast<float>(final.tailCurveFactor());
  const int samples = std::max(200, static_cast<int>(length / 0.25));
  report.outline = outlineDistance(target, final);
  report.rocker = largestDistance(target, final, Line::Rocker, 0.0, length, samples);
  report.deck = largestDistance(target, final, Line::Deck, 0.0, length, samples);
  report.fileVolume = brdVolume(target.document());
  BoardRecord measured = r;
  report.boardVolume = shapelib::QuickVolume(measured);
  for (int s = 0; s < board::kSegmentCount; ++s) {
    if (board::isFlexiSegment(r, s)) report.flexiSegments.push_back(s);
  }
  for (int w = 0; w < board::wingersInUse(r); ++w) {
    report.wingers.push_back(r.BezierKnot[w == 0 ? board::kWinger1Point : board::kWinger2Point].X);
  }
  return BrdImport{r, report};
}

Result<BrdImport> importBrdFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return files::fileErrorFromErrno(ec.value(), path);
  if (size > kMaxFileBytes) {
    return Error{"This is not a readable .brd board file: it is far larger than a board needs.",
                 "File Error"};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return files::fileErrorFromErrno(errno ? errno : EACCES, path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto document = readBrd(text);
  if (!document) return document.error();
  auto imported = importBrd(*document);
  if (imported && document->name.empty()) {
    board::setText(imported->record.BoardName, path.stem().string());
  }
  return imported;
}

std::string BrdFitReport::text() const {
  const auto mm = [](double cm) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f mm", cm * 10.0);
    return std::string(buffer);
  };
  char volumes[96];
  std::snprintf(volumes, sizeof volumes, "Volume: %.2f L in the file, %.2f L imported", fileVolume,
                boardVolume);
  std::string out = "Board imported from the .brd file.\n";
  out += "Largest distance from the file's curves: outline " + mm(outline) + ", rocker " +
         mm(rocker) + ", deck " + mm(deck) + "\n";
  out += "Sections (stern, tail, mid, nose, bow): ";
  for (std::size_t k = 0; k < sections.size(); ++k) out += (k ? ", " : "") + mm(sections[k]);
  out += "\n";
  out += volumes;
  if (!wingers.empty()) {
    char line[96];
    if (wingers.size() == 1) {
      std::snprintf(line, sizeof line, "\nWinger at %.2f cm from the tail", wingers[0]);
    } else {
      std::snprintf(line, sizeof line, "\nWingers at %.2f cm and %.2f cm from the tail", wingers[0],
                    wingers[1]);
    }
    out += line;
  }
  if (!flexiSegments.empty()) {
    out += "\nFlexi curves:";
    for (const int s : flexiSegments) {
      out += " " + std::string(board::kSegmentKeys[static_cast<std::size_t>(s)]);
    }
  }
  for (const std::string& note : notes) out += "\nNote: " + note;
  return out;
}

}  // namespace kor::interop
