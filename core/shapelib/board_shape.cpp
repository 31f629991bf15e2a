/*
 * Turns a board record into a shape that can be evaluated at any position: three station curves
 * (outline, deck, rocker), five section rails, a V profile and a list of breakpoints. The
 * constructor compiles them in a fixed order, because later steps read the stations and curves of
 * earlier ones. After that the queries combine them: a section at x takes its width from the
 * outline, its height from the deck and rocker, and its rail and V from their own blends. In 2D
 * scale mode the outline is measured along the rocker line, so positions pass through an arc
 * length table first. Bad input is repaired so that evaluation can go on; the failed check and the
 * warnings report it separately.
 */
#include "core/shapelib/board_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/board/foil_angles.h"
#include "core/shapelib/curve_fairness.h"
#include "core/shapelib/quadrature.h"
#include "core/shapelib/station_curve.h"

namespace kor::shapelib {

namespace {

using board::BoardRecord;
using board::isFlexiSegment;
using board::isSet;
using board::segmentPoints;

// Lengths beyond the checks' limit fail the checks; capping them there keeps
// every product finite.
constexpr double kMaxLength = board::kLengthLimit;
// Angles are kept short of vertical so their tangents stay finite.
constexpr double kMaxAngle = 89.0 * 0.0174532925199433;
// These limits bound the stern exponent 1 / roundness to 0.02..50.
constexpr double kMinRoundness = 0.02;
constexpr double kMaxRoundness = 50.0;

// The repairs that keep every evaluation finite: a number that is not finite
// is taken as 0, a length is capped, an angle is kept short of vertical. The
// board checks say what was wrong.
double cleanLength(double v) {
  // Infinity also becomes 0, not the length limit: the clamp below is for finite values alone.
  if (!std::isfinite(v)) return 0.0;
  return std::clamp(v, -kMaxLength, kMaxLength);
}
// Takes radians and gives a slope in cm per cm. At the 89 degree cap the slope is about 57.3.
double slopeOfAngle(double radians) {
  if (!std::isfinite(radians)) return 0.0;
  return std::tan(std::clamp(radians, -kMaxAngle, kMaxAngle));
}

// Makes positions strictly increasing, at least kMinStationGap apart (closer
// stations would make slopes meaninglessly steep).
template <std::size_t N>
void orderStations(std::array<double, N>& x) {
  // Works from the first station on, so one station that is too far along pushes the later ones:
  // 0, 30, 20 becomes 0, 30 and 30 plus the gap.
  for (std::size_t k = 1; k < N; ++k) x[k] = std::max(x[k], x[k - 1] + BoardShape::kMinStationGap);
}

// A handle that was never placed (0, 0) or holds no number sits on its knot.
bool handleSet(const board::CurvePoint& h) {
  // Both coordinates must be exactly 0 to count as unplaced; a handle at (0, 12) is a real one.
  return std::isfinite(h.X) && std::isfinite(h.Y) && !(h.X == 0.0f && h.Y == 0.0f);
}

// Rises from 0 to 1 with zero slope at both ends, so neighbouring blends meet without a kink. At u
// = 0.25 it gives 0.0625 x 2.5 = 0.156. railBlend holds its derivative and must change with it.
double smoothStep(double u) { return u * u * (3.0 - 2.0 * u); }
// A rail fraction between two section rails, a weight of the second: the
// value rail(x) and the rated section inputs both give.
float blendedFraction(float a0, float a1, double weight) {
  // The sum is made in double and rounded to float once, which keeps the two callers equal to the
  // last bit.
  return static_cast<float>((1.0 - weight) * a0 + weight * a1);
}

}  // namespace

// Compiles an all-zero record in 3D scale mode, so that a default shape can be evaluated like any
// other.
BoardShape::BoardShape() {
  BoardRecord empty{};
  empty.ScaleMode3D = board::kTrue;
  empty.TailRoundness = 1;
  *this = BoardShape(empty);
  // Must follow the assignment, which brings in the check result of the empty record. Clearing it
  // makes status() report Ok for a default shape.
  m_failedCheck.reset();
}

// The checks run on the record as given, before any repair, and a failed one does not stop the
// compile.
BoardShape::BoardShape(const BoardRecord& record, CurveEngine engine)
    : m_engine(engine), m_failedCheck(board::CheckBoard(record)) {
  // The steps below depend on each other: the rails need the plan and foil stations, the arc table
  // needs the rocker curve, the breakpoints need the rails and the arc table, and the warnings
  // compare the record with the repaired stations.
  m_scaleMode3D = isSet(record.ScaleMode3D);
  compileFoil(record);
  compilePlan(record);
  compileRails(record);
  m_vee = VeeProfile(record.VStart, record.VMaxPosition, record.VEnd, record.VMaxAngle,
                     record.VSmoothing);
  if (!m_scaleMode3D) compileArcTable();
  compileBreakpoints(record);
  findWarnings(record);
}

// Compares the raw record with what was compiled, so it has to run after compileFoil and
// compilePlan have set the stations and the typed flags.
void BoardShape::findWarnings(const BoardRecord& record) {
  m_warnings = 0;
  const auto capped = [](double v) { return !std::isfinite(v) || std::abs(v) > kMaxLength; };
  bool cap = false;
  for (int k = 0; k < 5; ++k)
    cap = cap || capped(record.PlanPosition[k]) || capped(record.PlanWidth[k]);
  for (int k = 0; k < 6; ++k) {
    cap = cap || capped(record.FoilPosition[k]) || capped(record.FoilLift[k]) ||
          capped(record.FoilThickness[k]);
  }
  // An angle counts only where the compile used it. The others are results of the curve, and a
  // stale value there changes nothing.
  const auto steep = [](double a) { return !std::isfinite(a) || std::abs(a) > kMaxAngle; };
  for (const int k : {board::kPlanTail, board::kPlanNose, board::kPlanBow}) {
    cap = cap || (m_planTyped[k] && steep(record.PlanAngle[k]));
  }
  for (int k = 0; k < 6; ++k) {
    // The mid station's kick angle is left out because compileFoil sets the rocker slope there to
    // 0 without reading it.
    cap = cap || (m_deckTyped[k] && steep(record.DeckAngle[k])) ||
          (k != board::kFoilMid && m_rockerTyped[k] && steep(record.KickAngle[k]));
  }
  if (cap) m_warnings |= kValueCapped;

  bool moved = false;
  // The comparison is with the cleaned position, not the raw one, so a length that was merely
  // capped does not also count as a moved station. Exact inequality works because an unmoved
  // station holds the very same double.
  for (int k = 0; k < 5; ++k) moved = moved || m_planX[k] != cleanLength(record.PlanPosition[k]);
  for (int k = 0; k < 6; ++k) moved = moved || m_foilX[k] != cleanLength(record.FoilPosition[k]);
  if (moved) m_warnings |= kStationsRepaired;
}

// Builds the deck and the rocker on the same six stations. Both have to share the repaired
// positions, since thickness is the difference of the two lines at the same x.
void BoardShape::compileFoil(const BoardRecord& record) {
  std::array<double, 6> lift{}, thick{};
  for (int k = 0; k < 6; ++k) {
    m_foilX[k] = cleanLength(record.FoilPosition[k]);
    lift[k] = cleanLength(record.FoilLift[k]);
    thick[k] = cleanLength(record.FoilThickness[k]);
  }
  // Only positions move; each lift and thickness stays with its station's index.
  orderStations(m_foilX);

  // Compiles one line, and fills the slope at each station and whether that slope came from the
  // record.
  const auto build = [&](int firstSegment, bool deck, std::array<double, 6>& slopes,
                         std::array<bool, 6>& typed) {
    std::array<CurveStation, 6> stations{};
    std::array<CurvePiece, 5> pieces{};
    for (int k = 0; k < 6; ++k) {
      // Segment k - 1 ends at station k and segment k starts there, so a flexi curve on either
      // side fixes the station's slope to the record's angle.
      const bool flexiBefore = k > 0 && isFlexiSegment(record, firstSegment + k - 1);
      const bool flexiAfter = k < 5 && isFlexiSegment(record, firstSegment + k);
      auto& st = stations[k];
      st.x = m_foilX[k];
      // The deck is built as a height above the base line: a lift of 5 with a thickness of 6 puts
      // it at 11.
      st.y = deck ? lift[k] + thick[k] : lift[k];
      if (deck) {
        // The mid station's deck angle is always the typed one.
        st.typed = k != 2 && isSet(record.FoilAngleVariable[6 + k]) && !flexiBefore && !flexiAfter;
        st.slopeFixed = k == 2 || st.typed || flexiBefore || flexiAfter;
        st.slope = board::foilAngleSign(k) * slopeOfAngle(record.DeckAngle[k]);
      } else if (k == 2) {
        // The zero-lift point is the rocker's lowest point.
        st.slopeFixed = true;
        st.slope = 0.0;
      } else {
        st.typed = isSet(record.FoilAngleVariable[k]) && !flexiBefore && !flexiAfter;
        st.slopeFixed = st.typed || flexiBefore || flexiAfter;
        st.slope = board::foilAngleSign(k) * slopeOfAngle(record.KickAngle[k]);
      }
      // Records slopeFixed rather than st.typed, so a station beside a flexi curve counts as typed
      // too and writeCurveAngles leaves its angle alone.
      typed[k] = st.slopeFixed;
    }
    for (int j = 0; j < 5; ++j) {
      if (!isFlexiSegment(record, firstSegment + j)) continue;
      // An unplaced handle falls back to the station at its own end of the segment.
      const auto handle = [&](int index, const CurveStation& fallback) {
        const auto& h = record.BezierHandle[index];
        if (!handleSet(h)) return Point2{fallback.x, fallback.y};
        return Point2{cleanLength(h.X), cleanLength(h.Y)};
      };
      pieces[j].kind = PieceKind::Bezier;
      const board::PointPair points = segmentPoints(firstSegment + j, 0);
      pieces[j].handle0 = handle(points[0], stations[j]);
      pieces[j].handle1 = handle(points[1], stations[j + 1]);
    }
    return m_engine == CurveEngine::Fair
               ? buildFairStationCurve(stations, pieces, slopes, deck ? 0 : 1)
               : buildStationCurve(stations, pieces, slopes, deck ? 0 : 1);
  };
  m_deck = build(board::kSegDeckFirst, true, m_deckSlope, m_deckTyped);
  m_rocker = build(board::kSegRockerFirst, false, m_rockerSlope, m_rockerTyped);
}

// Works in half widths throughout, so both the record's widths and the Y of its handles and winger
// points are halved. Winger points become extra stations between stern and tail, which shifts the
// index of everything after them.
void BoardShape::compilePlan(const BoardRecord& record) {
  std::array<double, 5> half{};
  for (int k = 0; k < 5; ++k) {
    m_planX[k] = cleanLength(record.PlanPosition[k]);
    half[k] = 0.5 * cleanLength(record.PlanWidth[k]);
    half[k] = std::max(half[k], 0.0);
  }
  orderStations(m_planX);

  double roundness = record.TailRoundness;
  // Written as a negated comparison after the finite test, so zero and negative roundness take 1,
  // a straight stern line.
  if (!std::isfinite(roundness) || !(roundness > 0.0)) {
    roundness = 1.0;
  }
  roundness = std::clamp(roundness, kMinRoundness, kMaxRoundness);
  // The stern follows (x - x0)^exponent. Roundness 2 gives 0.5, a square-root curve that leaves
  // the stern at right angles to the centre line; roundness 0.5 gives 2, which leaves it with no
  // slope across the board.
  const double exponent = 1.0 / roundness;

  // Stations in order: stern, winger points, tail, mid, nose, bow.
  std::array<CurveStation, 7> stations{};
  std::array<CurvePiece, 6> pieces{};
  int n = 0;
  const auto addStation = [&](double x, double y) {
    stations[n].x = x;
    stations[n].y = y;
    ++n;
  };
  const auto handle = [&](int index, double fx, double fy) {
    const auto& h = record.BezierHandle[index];
    if (!handleSet(h)) return Point2{fx, fy};
    return Point2{cleanLength(h.X), 0.5 * cleanLength(h.Y)};
  };
  const int wingerCount = board::wingersInUse(record);
  const bool wingers = wingerCount > 0;
  const bool twoWingers = wingerCount == 2;
  addStation(m_planX[0], half[0]);
  std::array<Point2, 2> winger{};
  if (wingers) {
    // A winger point that was never placed takes the designer's default
    // place: 0.7 (winger 1) and 0.85 (winger 2) of the tail's position and
    // width. Placed points are kept between the stern and the tail.
    const double tailX = m_planX[1], tailY = half[1];
    for (int w = 0; w < (twoWingers ? 2 : 1); ++w) {
      const auto& knot = record.BezierKnot[w == 0 ? board::kWinger1Point : board::kWinger2Point];
      double x = cleanLength(knot.X);
      double y = 0.5 * cleanLength(knot.Y);
      // The X alone decides whether the point was placed. With the tail at 30 and a half width of
      // 15 there, an unplaced winger 1 lands at 21 with a half width of 10.5.
      if (!(x > 0.0)) {
        const double f = w == 0 ? 0.7 : 0.85;
        x = f * tailX;
        y = f * tailY;
      }
      // The first winger of two leaves two gaps before the tail, one of them for the second
      // winger. The inner max keeps the upper bound from falling below the lower one, which
      // std::clamp does not allow.
      const double low = (w == 0 ? m_planX[0] : winger[0].x) + kMinStationGap;
      x = std::clamp(x, low,
                     std::max(low, tailX - kMinStationGap * (twoWingers && w == 0 ? 2 : 1)));
      winger[w] = {x, std::max(y, 0.0)};
      addStation(x, winger[w].y);
    }
  }
  // With no, one or two wingers the tail is station 1, 2 or 3. Piece i runs from station i to i +
  // 1, so the piece into the tail is tailStation - 1.
  const int tailStation = n;
  addStation(m_planX[1], half[1]);
  addStation(m_planX[2], half[2]);
  addStation(m_planX[3], half[3]);
  addStation(m_planX[4], half[4]);
  if (stations[tailStation].x <= stations[tailStation - 1].x) {
    // Wingers pushed against the tail: keep the order strict.
    for (int k = tailStation; k < n; ++k) {
      stations[k].x = std::max(stations[k].x, stations[k - 1].x + kMinStationGap);
    }
  }

  // Stern curve: elliptical unless it is a flexi curve.
  const bool sternFlexi = isFlexiSegment(record, board::kSegSternTail);
  if (sternFlexi) {
    const board::PointPair points = segmentPoints(board::kSegSternTail, wingerCount);
    pieces[0].kind = PieceKind::Bezier;
    pieces[0].handle0 = handle(points[0], stations[0].x, stations[0].y);
    pieces[0].handle1 = handle(points[1], stations[1].x, stations[1].y);
  } else {
    pieces[0].kind = PieceKind::Power;
    pieces[0].exponent = exponent;
  }
  {
    // Finds c in y = y0 + c (x - x0)^exponent so that the curve meets the next station: a rise of
    // 10 over a span of 25 with exponent 0.5 gives 10 / 5 = 2. A tiny span with a high exponent
    // makes c enormous, hence the clamp.
    const double span = stations[1].x - stations[0].x;
    const double scale = span > 0.0 ? std::pow(span, exponent) : 0.0;
    const double c = scale > 0.0 ? (stations[1].y - stations[0].y) / scale : 0.0;
    m_tailCurveFactor = std::isfinite(c) ? std::clamp(c, -1e30, 1e30) : 0.0;
  }
  // Winger segments are always curves of their handles.
  if (wingers) {
    // Piece 1 + w starts at winger w and ends at the next station, which is the tail for the last
    // winger.
    for (int w = 0; w < wingerCount; ++w) {
      const board::PointPair points = segmentPoints(board::kSegWinger1 + w, wingerCount);
      pieces[1 + w].kind = PieceKind::Bezier;
      pieces[1 + w].handle0 = handle(points[0], stations[1 + w].x, stations[1 + w].y);
      pieces[1 + w].handle1 = handle(points[1], stations[2 + w].x, stations[2 + w].y);
    }
  }
  // Tail to mid, mid to nose, nose to bow.
  for (int j = 0; j < 3; ++j) {
    const int segment = board::kSegTailMid + j;
    if (!isFlexiSegment(record, segment)) continue;
    const int piece = tailStation + j;
    const board::PointPair points = segmentPoints(segment, wingerCount);
    pieces[piece].kind = PieceKind::Bezier;
    pieces[piece].handle0 = handle(points[0], stations[piece].x, stations[piece].y);
    pieces[piece].handle1 = handle(points[1], stations[piece + 1].x, stations[piece + 1].y);
  }

  auto& tail = stations[tailStation];
  // When the stern curve runs straight into the tail, the slope there is left for the curve
  // builder to find and the typed tail angle is not used.
  if (pieces[tailStation - 1].kind != PieceKind::Power) {
    // The curve into the tail is a flexi or winger curve: the typed tail
    // angle joins it to the curve beyond.
    tail.slopeFixed = true;
    tail.slope = slopeOfAngle(record.PlanAngle[board::kPlanTail]);
  }
  auto& mid = stations[tailStation + 1];
  mid.slopeFixed = true;  // the wide point
  mid.slope = 0.0;
  auto& nose = stations[tailStation + 2];
  const bool noseFlexi =
      isFlexiSegment(record, board::kSegMidNose) || isFlexiSegment(record, board::kSegNoseBow);
  // A flexi curve on either side of the nose overrides the variable flag: the slope is then fixed
  // at the record's angle in any case.
  nose.typed = isSet(record.PlanAngleVariable[board::kPlanNose]) && !noseFlexi;
  nose.slopeFixed = nose.typed || noseFlexi;
  nose.slope = slopeOfAngle(record.PlanAngle[board::kPlanNose]);
  auto& bow = stations[tailStation + 3];
  bow.slopeFixed = bow.typed = isSet(record.PlanAngleVariable[board::kPlanBow]);
  bow.slope = slopeOfAngle(record.PlanAngle[board::kPlanBow]);

  // The order is stern, tail, mid, nose, bow. The stern has no typed angle, and the wide point is
  // fixed at slope 0.
  m_planTyped = {false, tail.slopeFixed, true, nose.slopeFixed, bow.slopeFixed};

  std::array<double, 7> slopes{};
  const auto build = m_engine == CurveEngine::Fair ? buildFairStationCurve : buildStationCurve;
  // The arrays are sized for two wingers, so the spans pass on just the n stations and n - 1
  // pieces in use.
  m_plan = build(std::span(stations.data(), n), std::span(pieces.data(), n - 1),
                 std::span(slopes.data(), n), -1);
  // Drops the winger slopes, so that m_planSlope keeps the record's five stations. With two
  // wingers, slopes 3 to 6 are tail, mid, nose and bow.
  m_planSlope[0] = slopes[0];
  for (int k = 1; k < 5; ++k) m_planSlope[k] = slopes[tailStation + k - 1];
}

void BoardShape::compileRails(const BoardRecord& record) {
  const double mid = m_planX[2];
  const double length = m_foilX[5];
  // The outer rails sit 10 cm inside the ends and the others at the wide point and halfway to it.
  // A 300 cm board with its wide point at 160 gives 10, 80, 160, 230 and 290.
  m_railX = {10.0, 0.5 * mid, mid, 0.5 * (length + mid), length - 10.0};
  // Keeps the positions from running backwards on a short board; two may then coincide. With the
  // wide point at 15 the second would be at 7.5 and moves up to 10.
  for (int k = 1; k < 5; ++k) m_railX[k] = std::max(m_railX[k], m_railX[k - 1]);
  for (int k = 0; k < 5; ++k) {
    m_rails[k] = record.SectionRails[k];
    for (auto* group : {&m_rails[k].A, &m_rails[k].B}) {
      for (auto& v : *group) {
        if (!std::isfinite(v)) v = 0.0f;
      }
    }
  }
}

// Tabulates the length along the rocker line from the stern, together with its rate at every node.
// planPosition and planPositionRate need both for their cubic interpolation. The rocker curve must
// be compiled first.
void BoardShape::compileArcTable() {
  const double from = m_foilX[0];
  const double to = m_foilX[5];
  m_arcStep = (to - from) / kArcIntervals;
  const auto speed = [&](double x) {
    // Length along the line per cm of x: a rocker slope of 0.75 gives 1.25.
    const double s = m_rocker.slope(x);
    return std::sqrt(1.0 + s * s);
  };
  m_arc[0] = 0.0;
  m_arcSlope[0] = speed(from);
  for (int i = 0; i < kArcIntervals; ++i) {
    const double a = from + m_arcStep * i;
    m_arc[i + 1] = m_arc[i] + integrateGauss3(speed, a, a + m_arcStep, 1);
    m_arcSlope[i + 1] = speed(a + m_arcStep);
  }
}

// The inverse of planPosition. A plan position beyond the board's ends gives the end itself.
double BoardShape::foilPositionOfPlan(double planX) const {
  if (m_scaleMode3D) return planX;
  // planPosition is increasing: bisect for the foil position.
  double lo = m_foilX[0], hi = m_foilX[5];
  if (planX <= planPosition(lo)) return lo;
  if (planX >= planPosition(hi)) return hi;
  // 36 halvings bring a 300 cm bracket down to about 4e-9 cm, far below the 1e-6 that separates
  // breakpoints.
  for (int i = 0; i < 36; ++i) {
    const double mid = 0.5 * (lo + hi);
    (planPosition(mid) < planX ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// Collects the foil positions where a line, the rails or the V changes its formula, so that
// integration can stop at each of them. The result starts at the stern, ends at the foil length
// and is strictly increasing.
void BoardShape::compileBreakpoints(const BoardRecord& record) {
  const double from = m_foilX[0], to = m_foilX[5];
  std::array<double, 40> candidates{};
  std::size_t n = 0;
  const auto add = [&](double x) {
    // A NaN from the record's V positions must not get in, as it would break the ordering
    // std::sort relies on.
    if (n < candidates.size() && std::isfinite(x)) candidates[n++] = x;
  };
  for (std::size_t i = 0; i < m_plan.size(); ++i) add(foilPositionOfPlan(m_plan.segment(i).x0()));
  add(foilPositionOfPlan(m_plan.end()));
  for (const double x : m_foilX) add(x);
  for (const double x : m_railX) add(x);
  add(record.VStart);
  add(record.VMaxPosition);
  add(record.VEnd);
  std::sort(candidates.begin(), candidates.begin() + n);
  m_breaks[0] = from;
  m_breakCount = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = candidates[i];
    // Drops points outside the board and repeats: a foil station and an outline station at the
    // same place give one breakpoint.
    if (x > m_breaks[m_breakCount - 1] + 1e-6 && x < to - 1e-6) m_breaks[m_breakCount++] = x;
  }
  m_breaks[m_breakCount++] = to;
}

double BoardShape::planHalfWidth(double planX) const {
  // Off the outline, or at a NaN, there is no width, whereas the heights hold their end values
  // there.
  if (!(planX >= m_planX[0] && planX <= m_planX[4])) return 0.0;
  return std::max(m_plan.value(planX), 0.0);
}

double BoardShape::planSlope(double planX) const { return m_plan.slope(planX); }

// Maps a foil position to the outline's own. In 3D scale mode they are the same; otherwise it is
// the length along the rocker, continued at one cm per cm beyond the ends.
double BoardShape::planPosition(double x) const {
  if (m_scaleMode3D) return x;
  const double from = m_foilX[0];
  if (!(x > from)) return m_planX[0] + (x - from);
  if (x >= m_foilX[5]) return m_planX[0] + m_arc[kArcIntervals] + (x - m_foilX[5]);
  const double u = (x - from) / m_arcStep;
  // Rounding can bring u up to the interval count just short of the end; the cap keeps i + 1
  // inside the table.
  const int i = std::min(static_cast<int>(u), kArcIntervals - 1);
  const double t = u - i;
  const double t2 = t * t, t3 = t2 * t;
  const double s = (2 * t3 - 3 * t2 + 1) * m_arc[i] +
                   (t3 - 2 * t2 + t) * m_arcStep * m_arcSlope[i] +
                   (-2 * t3 + 3 * t2) * m_arc[i + 1] + (t3 - t2) * m_arcStep * m_arcSlope[i + 1];
  return m_planX[0] + s;
}

double BoardShape::planPositionRate(double x) const {
  if (m_scaleMode3D || !(x > m_foilX[0]) || x >= m_foilX[5]) return 1.0;
  // The derivative of the cubic Hermite lookup in planPosition.
  const double u = (x - m_foilX[0]) / m_arcStep;
  const int i = std::min(static_cast<int>(u), kArcIntervals - 1);
  const double t = u - i;
  const double t2 = t * t;
  const double ds = (6 * t2 - 6 * t) * m_arc[i] + (3 * t2 - 4 * t + 1) * m_arcStep * m_arcSlope[i] +
                    (-6 * t2 + 6 * t) * m_arc[i + 1] +
                    (3 * t2 - 2 * t) * m_arcStep * m_arcSlope[i + 1];
  // ds is the change per unit of t, and t covers one table step, so dividing gives the rate per cm
  // of x.
  return ds / m_arcStep;
}

// Taking the higher line keeps the thickness from going negative where the curves cross.
double BoardShape::deck(double x) const { return std::max(m_deck.value(x), m_rocker.value(x)); }

double BoardShape::rockerLength(double from, double to) const {
  if (!(to > from)) return 0.0;
  const auto speed = [&](double x) {
    // Beyond the board the line runs on level, so each cm there adds exactly one cm.
    const double s = (x > m_foilX[0] && x < m_foilX[5]) ? m_rocker.slope(x) : 0.0;
    return std::sqrt(1.0 + s * s);
  };
  // Panels of at most 2 cm until the cap is reached: a 301 cm stretch gets 151.
  const int panels = std::clamp(static_cast<int>(std::ceil((to - from) / 2.0)), 1, 4096);
  return integrateGauss3(speed, from, to, panels);
}

// Gives the rail station before x, the weight of the next one and that weight's change per cm.
// Before the first and after the last rail the weight stays put, so its rate is 0.
BoardShape::RailBlend BoardShape::railBlend(double x) const {
  if (!(x > m_railX[0])) return {0, 0.0, 0.0};
  if (x >= m_railX[4]) return {3, 1.0, 0.0};
  int k = 0;
  while (k < 3 && !(x < m_railX[k + 1])) ++k;
  const double span = m_railX[k + 1] - m_railX[k];
  if (!(span > 0.0)) return {k, 1.0, 0.0};
  const double u = std::clamp((x - m_railX[k]) / span, 0.0, 1.0);
  // Halfway between rails 70 cm apart the weight is 0.5 and its rate 1.5 / 70, about 0.021 per cm.
  return {k, smoothStep(u), 6.0 * u * (1.0 - u) / span};
}

board::RailShape BoardShape::rail(double x) const {
  if (!(x > m_railX[0])) return m_rails[0];
  if (x >= m_railX[4]) return m_rails[4];
  const RailBlend b = railBlend(x);
  const board::RailShape &from = m_rails[b.k], &to = m_rails[b.k + 1];
  board::RailShape out;
  for (int i = 0; i < 4; ++i) {
    out.A[i] = blendedFraction(from.A[i], to.A[i], b.weight);
    out.B[i] = blendedFraction(from.B[i], to.B[i], b.weight);
  }
  return out;
}

HalfSection BoardShape::section(double x) const {
  const double bottom = rocker(x);
  return HalfSection(halfWidth(x), deck(x) - bottom, vAngleDegrees(x) * 0.0174532925199433, rail(x),
                     bottom);
}

double BoardShape::sectionArea(double x) const { return 2.0 * section(x).area(); }

// Gives the same inputs as section(x), each with its rate of change along the board. The repairs
// and limits have to match those of halfWidth, deck and rail, or areas and surfaces would come
// from different sections.
SectionInputs<Rated> BoardShape::ratedSectionInputs(double x) const {
  SectionInputs<Rated> in;
  // Outside the board every height holds its end value: nothing moves.
  const bool along = x > stern() && x < foilLength();

  const double p = planPosition(x);
  if (p >= m_planX[0] && p <= m_planX[4]) {
    const Rated w = m_plan.valueAndSlope(p);
    // Chain rule: the outline's slope is per cm of its own position, so it is multiplied by how
    // fast that position moves with x.
    if (w.value > 0.0) in.halfWidth = {w.value, w.rate * planPositionRate(x)};
  }

  const Rated top = m_deck.valueAndSlope(x), bottom = m_rocker.valueAndSlope(x);
  const double bottomRate = along ? bottom.rate : 0.0;
  // The deck never runs below the rocker: the rate is that of the line in force.
  const double topRate = !along ? 0.0 : (top.value < bottom.value ? bottomRate : top.rate);
  in.base = {bottom.value, bottomRate};
  // Subtracting the base takes its rate off too, so the thickness rate is 0 where the deck is held
  // at the rocker.
  in.thickness = Rated(std::max(top.value, bottom.value), topRate) - in.base;

  constexpr double kRadiansPerDegree = 0.0174532925199433;
  in.vAngleRadians = {m_vee.angleDegrees(x) * kRadiansPerDegree,
                      m_vee.rateDegrees(x) * kRadiansPerDegree};

  // Each fraction as rail(x) gives it, with the rate of its blend.
  const RailBlend b = railBlend(x);
  const board::RailShape &from = m_rails[b.k], &to = m_rails[b.k + 1];
  const auto blend = [&](float a0, float a1) {
    // The subtraction is done in double, so the rate does not pick up float rounding. The weights
    // add up to 1, so the rate depends on the difference of the two fractions alone.
    return Rated(blendedFraction(a0, a1, b.weight), b.rate * (static_cast<double>(a1) - a0));
  };
  for (int i = 0; i < 4; ++i) {
    in.rail[i] = blend(from.A[i], to.A[i]);
    in.rail[4 + i] = blend(from.B[i], to.B[i]);
  }
  return in;
}

// Gives the compiled slope at the station a handle belongs to, or nothing for points that are not
// inner station points. The plan test comes first; the remaining points are split into deck and
// rocker by index.
std::optional<double> BoardShape::handleConstraintSlope(int handle) const {
  if (!board::isInnerStationPoint(handle)) return std::nullopt;
  const int station = board::stationOfPoint(handle);
  if (board::isPlanPoint(handle)) return planStationSlope(station);
  return handle < board::kRockerPointFirst ? deckStationSlope(station)
                                           : rockerStationSlope(station);
}

// Writes back the angles the curves worked out for themselves. Angles that were an input stay
// untouched, so compiling the record again starts from the same typed values.
void BoardShape::writeCurveAngles(BoardRecord& record) const {
  const auto angle = [](double slope) { return static_cast<board::Single>(std::atan(slope)); };
  for (const int k : {board::kPlanTail, board::kPlanNose, board::kPlanBow}) {
    if (!m_planTyped[k]) record.PlanAngle[k] = angle(m_planSlope[k]);
  }
  for (int k = 0; k < 6; ++k) {
    if (k == board::kFoilMid) continue;
    const double sign = board::foilAngleSign(k);
    // The sign is applied as in compileFoil, which turned the record's angles into slopes with it,
    // so the stored angle keeps the record's convention.
    if (!m_deckTyped[k]) record.DeckAngle[k] = angle(sign * m_deckSlope[k]);
    if (!m_rockerTyped[k]) record.KickAngle[k] = angle(sign * m_rockerSlope[k]);
  }
}

std::uint8_t BoardShape::warnings() const {
  // The record's own faults were noted while compiling; the shape's are
  // looked for here, when asked, so compiling stays quick.
  std::uint8_t out = m_warnings;
  // The V lift at the tuck reaching the deck folds the rail: looked for along
  // the V.
  const double from = std::max(stern(), m_vee.start());
  const double to = std::min(foilLength(), m_vee.end());
  if (to > from) {
    constexpr int kProbes = 32;
    for (int i = 0; i <= kProbes; ++i) {
      const double x = from + (to - from) * i / kProbes;
      const double angle = vAngleDegrees(x) * 0.0174532925199433;
      // With a half width of 25, a tuck of 0.8 and a V of 5 degrees, the bottom is lifted 20 x
      // 0.0875 = 1.75 cm at the tuck.
      const double lift = halfWidth(x) * rail(x).B[0] * std::tan(angle);
      if (angle > 0.0 && thickness(x) > 0.0 && lift >= thickness(x)) {
        out |= kRailCollapsed;
        break;
      }
    }
  }
  for (const double x : {stern(), foilLength()}) {
    if (halfWidth(x) > 1e-6 && !(thickness(x) > 1e-6)) out |= kZeroAreaEnd;
  }
  if (!curveFaults().empty()) out |= kCurveUnfair;
  return out;
}

// The size of a fault is in cm for a hollow, an overshoot and a radius, but a plain ratio for a
// curvature jump. Whoever prints it has to look at the kind first.
std::vector<CurveFault> BoardShape::curveFaults() const {
  // What a shaper would see with a batten: 0.05 mm, a radius under 30 cm
  // next to a station, a curvature that jumps by more than 5%.
  constexpr double kVisible = 0.005;
  constexpr double kTightRadius = 30.0;
  constexpr double kJoinRatio = 1.05;
  const BoardFairness f = measureFairness(*this);
  std::vector<CurveFault> out;
  const auto look = [&](const CurveFairness& c, const char* curve) {
    if (c.hasConcavity && c.concavity > kVisible) {
      out.push_back({CurveFault::Kind::Hollow, curve, c.concavityAt, c.concavity});
    }
    if (c.overshoot > kVisible) {
      out.push_back({CurveFault::Kind::Overshoot, curve, c.overshootAt, c.overshoot});
    }
    if (c.tightestRadius < kTightRadius) {
      out.push_back({CurveFault::Kind::TightRadius, curve, c.tightestAt, c.tightestRadius});
    }
    if (c.hasCurveJoin && c.joinRatio > kJoinRatio) {
      out.push_back({CurveFault::Kind::CurvatureJump, curve, c.joinRatioAt, c.joinRatio});
    }
  };
  look(f.outline, "outline");
  look(f.deck, "deck");
  look(f.rocker, "rocker");
  return out;
}

std::vector<std::string> BoardShape::warningMessages() const {
  const std::uint8_t flags = warnings();
  std::vector<std::string> out;
  if (flags & kValueCapped) {
    out.emplace_back(
        "A length beyond 10 m, an angle steeper than 89 degrees or a value that is not a number "
        "was capped to evaluate the board");
  }
  if (flags & kStationsRepaired) {
    out.emplace_back("Stations out of order or closer than 0.001 cm were moved apart");
  }
  if (flags & kRailCollapsed) {
    out.emplace_back("The V lifts the rail up to the deck: the rail is folded where the V is deep");
  }
  if (flags & kZeroAreaEnd) {
    out.emplace_back("An end of the board has width but no thickness: its end face has no area");
  }
  // kCurveUnfair has no sentence of its own: each fault gets one here, with its size and place.
  for (const CurveFault& fault : curveFaults()) {
    char text[240];
    switch (fault.kind) {
      case CurveFault::Kind::Hollow:
        // Sizes are in cm, so a hollow of 0.03 is shown as 0.3 mm. The position stays in cm.
        std::snprintf(text, sizeof text, "The %s has a %.1f mm hollow at %.1f cm", fault.curve,
                      fault.size * 10.0, fault.x);
        break;
      case CurveFault::Kind::Overshoot:
        std::snprintf(text, sizeof text, "The %s runs %.1f mm past its stations at %.1f cm",
                      fault.curve, fault.size * 10.0, fault.x);
        break;
      case CurveFault::Kind::TightRadius:
        std::snprintf(text, sizeof text,
                      "The %s bends at a %.1f cm radius at %.1f cm, next to a station", fault.curve,
                      fault.size, fault.x);
        break;
      case CurveFault::Kind::CurvatureJump:
        std::snprintf(text, sizeof text,
                      "The %s's curvature jumps %.2f times at %.1f cm, where a flexi or stern "
                      "curve meets it",
                      fault.curve, fault.size, fault.x);
        break;
    }
    out.emplace_back(text);
  }
  return out;
}

BoardShape::Thickest BoardShape::thickest() const {
  // A coarse walk, then golden-section steps around the best sample.
  const double a = stern(), b = foilLength();
  constexpr int kSamples = 400;
  // On a 300 cm board the samples are 0.75 cm apart. The walk finds the right hump where there are
  // several, which golden section alone could not.
  const double step = (b - a) / kSamples;
  Thickest best{a, thickness(a)};
  for (int i = 1; i <= kSamples; ++i) {
    const double x = a + step * i;
    const double t = thickness(x);
    // The strict comparison keeps the sample nearest the stern when several are equally thick.
    if (t > best.thickness) best = {x, t};
  }
  double lo = std::max(a, best.x - step), hi = std::min(b, best.x + step);
  constexpr double kGolden = 0.6180339887498949;
  // Each step keeps 0.618 of the bracket, so 40 of them shrink 1.5 cm to under 1e-8 cm.
  for (int i = 0; i < 40; ++i) {
    const double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
    if (thickness(m1) < thickness(m2)) {
      lo = m1;
    } else {
      hi = m2;
    }
  }
  const double x = 0.5 * (lo + hi);
  // The refined point counts only if it beats the best sample, so the result is never thinner than
  // what the walk found.
  if (thickness(x) > best.thickness) best = {x, thickness(x)};
  return best;
}

// Reports the check the record failed when it was compiled. The shape can still be evaluated after
// an error, on its repaired values.
Status BoardShape::status() const {
  if (m_failedCheck) return board::checkError(*m_failedCheck);
  return Ok{};
}

}  // namespace kor::shapelib
