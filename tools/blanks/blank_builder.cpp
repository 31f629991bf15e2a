#include "tools/blanks/blank_builder.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/foil_angles.h"
#include "core/designer/read_panels_into_board.h"
#include "core/designer/show_board_in_panels.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/volume_library.h"

namespace kor::blanks {
namespace {

using board::BoardRecord;
using board::CurvePoint;
using board::Single;

constexpr double kRadiansPerDegree = 0.0174532925199433;
constexpr std::string_view kDesigner = "K.O.R. Blanks";
// The tail roundness the designer lets a user type lies at 1 and above.
constexpr double kMinRoundness = 1.0;
constexpr double kMaxRoundness = 3.0;

// Slopes of the monotone cubic through the points (Fritsch-Carlson with the
// Brodlie weights; one-sided three-point ends held to the shape of the data).
std::vector<double> monotoneSlopes(std::span<const double> x, std::span<const double> y) {
  const std::size_t n = x.size();
  std::vector<double> h(n - 1), delta(n - 1), d(n, 0.0);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    h[k] = x[k + 1] - x[k];
    delta[k] = (y[k + 1] - y[k]) / h[k];
  }
  if (n == 2) return {delta[0], delta[0]};
  for (std::size_t k = 1; k + 1 < n; ++k) {
    if (delta[k - 1] * delta[k] <= 0) continue;
    const double w1 = 2 * h[k] + h[k - 1];
    const double w2 = h[k] + 2 * h[k - 1];
    d[k] = (w1 + w2) / (w1 / delta[k - 1] + w2 / delta[k]);
  }
  const auto end = [](double h0, double h1, double d0, double d1) {
    double s = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
    if (s * d0 <= 0) return 0.0;
    if (d0 * d1 < 0 && std::abs(s) > 3 * std::abs(d0)) s = 3 * d0;
    return s;
  };
  d[0] = end(h[0], h[1], delta[0], delta[1]);
  d[n - 1] = end(h[n - 2], h[n - 3], delta[n - 2], delta[n - 3]);
  return d;
}

// Length of the cubic Hermite curve through the points with the given slopes.
double curveLength(std::span<const double> x, std::span<const double> y,
                   std::span<const double> slope) {
  constexpr int kSteps = 64;  // per segment, Simpson's rule on the arc element
  double length = 0;
  for (std::size_t k = 0; k + 1 < x.size(); ++k) {
    const double h = x[k + 1] - x[k];
    const auto dydx = [&](double t) {
      const double t2 = t * t;
      return ((6 * t2 - 6 * t) * y[k] + (6 * t - 6 * t2) * y[k + 1]) / h +
             (3 * t2 - 4 * t + 1) * slope[k] + (3 * t2 - 2 * t) * slope[k + 1];
    };
    const auto arc = [&](double t) { return std::sqrt(1 + dydx(t) * dydx(t)); };
    double sum = arc(0) + arc(1);
    for (int i = 1; i < kSteps; ++i) sum += (i % 2 ? 4 : 2) * arc(double(i) / kSteps);
    length += sum * h / (3 * kSteps);
  }
  return length;
}

double roundTo(double value, double step) { return std::round(value / step) * step; }

// Knot i at (x, y) with its handle a third of `reach` along the tangent of
// slope m; reach is negative for a segment's end knot, whose handle points back.
void setKnot(BoardRecord& r, int i, double x, double y, double m, double reach) {
  r.BezierKnot[i] = {Single(x), Single(y)};
  r.BezierHandle[i] = {Single(x + reach / 3), Single(y + m * reach / 3)};
}

// The segments of one line between consecutive stations, knots from `first`.
void setSegments(BoardRecord& r, int first, std::span<const double> x, std::span<const double> y,
                 std::span<const double> slope) {
  for (std::size_t a = 0; a + 1 < x.size(); ++a) {
    const double reach = x[a + 1] - x[a];
    const int k = first + 2 * int(a);
    setKnot(r, k, x[a], y[a], slope[a], reach);
    setKnot(r, k + 1, x[a + 1], y[a + 1], slope[a + 1], -reach);
  }
}

// The first problem found in a blank's table entry, empty when there is none.
std::string problem(const BlankSpec& s) {
  const auto& p = s.plan;
  const auto& f = s.foil;
  if (s.description.empty() || s.description.size() > 30)
    return "the description needs 1 to 30 characters";
  if (s.comment.size() > 255) return "the comment is longer than 255 characters";
  const double planStations[] = {0, p.tail, p.mid, p.length - p.noseFromBow, p.length};
  for (int k = 1; k < 5; ++k) {
    if (!(planStations[k] > planStations[k - 1])) return "the plan stations are out of order";
  }
  if (p.widths[0] < 0 || p.widths[4] < 0) return "a stern or bow width is negative";
  if (!(p.widths[1] > p.widths[0])) return "the tail must be wider than the stern";
  if (!(p.widths[2] > p.widths[1] && p.widths[2] > p.widths[3]))
    return "the mid station must be the wide point";
  if (!(p.widths[3] > p.widths[4])) return "the nose must be wider than the bow";
  if (!(f.tail > 0 && f.mid > f.tail && f.entry > f.mid && f.noseFromBow > 0))
    return "the foil stations are out of order";
  if (f.lifts[2] != 0) return "the mid station is the zero-lift point, its lift must be 0";
  for (int k = 0; k < 6; ++k) {
    if (f.lifts[k] < 0) return "a rocker lift is negative";
    if (!(f.thicknesses[k] > 0)) return "a thickness is not positive";
  }
  for (const auto& rail : s.rails) {
    const double values[] = {rail.deckFlat, rail.domeDeck,     rail.railDepth,  rail.thickRail,
                             rail.railTuck, rail.tuckHardness, rail.railHeight, rail.tuckCurve};
    for (const double v : values) {
      if (v < 0 || v > 1) return "a rail value lies outside 0..1";
    }
    if (rail.domeDeck < rail.deckFlat + 0.01)
      return "a rail's Deck Flat is not below its Dome Deck";
    if (rail.thickRail < rail.railDepth + 0.01)
      return "a rail's Rail Depth is not below its Thick Rail";
    if (rail.tuckHardness < rail.railTuck) return "a rail's Tuck Hardness is below its Rail Tuck";
    if (!(rail.railDepth >= rail.railHeight && rail.railHeight >= rail.tuckCurve))
      return "a rail's Rail Depth, Rail Height and Tuck Curve are out of order";
  }
  if (!(s.v.start <= s.v.maxPosition && s.v.maxPosition < s.v.end) || s.v.maxAngle < 0)
    return "the V is out of order";
  if (s.materials.patches.size() > 4) return "more than four patches";
  for (const int rating : s.ratings) {
    if (rating < 0 || rating > 100) return "a rating lies outside 0..100";
  }
  return {};
}

}  // namespace

namespace {

// Runs the designer's recalculation (panels read back, knots rebuilt, handles
// put on their constraints, the tail coefficient written back) until the
// board no longer changes, so that a blank just opened and recalculated in
// the designer is exactly the blank that was shipped and never asks to be saved.
Result<BoardRecord> settleAsCalculated(BoardRecord board, std::string_view fileName) {
  const designer::PanelOptions options;
  for (int round = 0; round < 8; ++round) {
    designer::PanelValues values = designer::ShowBoardInPanels(board, options);
    designer::ReadPanelsResult read = designer::ReadPanelsIntoBoard(values, board, options);
    if (!read.ok()) return Error{std::string(fileName) + ": " + read.failure->message};
    shapelib::QuickVolume(read.board);
    if (read.board == board) return board;
    board = read.board;
  }
  return Error{std::string(fileName) + ": the recalculation does not settle"};
}

}  // namespace

Result<BoardRecord> buildBlank(const BlankSpec& s) {
  if (const std::string why = problem(s); !why.empty()) {
    return Error{std::string(s.fileName) + ": " + why};
  }
  BoardRecord r = board::zeroedRecord();
  board::setText(r.VersionSignature, board::kSignatureV41);
  r.CalcMarker = 3;
  board::setText(r.BoardName, s.description);
  board::setDesignerName(r, kDesigner);
  r.ScaleMode3D = board::kFalse;
  r.AnglesConverted = board::kTrue;
  r.HasWingers = board::kFalse;
  r.WingerCount = 1;

  // Plan: the stations, the tail curve, the angles and the plan knots.
  const auto& p = s.plan;
  const double px[] = {0, p.tail, p.mid, p.length - p.noseFromBow, p.length};
  const double half[] = {p.widths[0] / 2, p.widths[1] / 2, p.widths[2] / 2, p.widths[3] / 2,
                         p.widths[4] / 2};
  for (int k = 0; k < 5; ++k) {
    r.PlanPosition[k] = Single(px[k]);
    r.PlanWidth[k] = Single(p.widths[k]);
  }
  // Tail to bow: slopes of the half-width; the tail's end slope sets the roundness.
  std::vector<double> planSlope = monotoneSlopes(std::span(px + 1, 4), std::span(half + 1, 4));
  const double rise = half[1] - half[0];
  const double roundness =
      roundTo(std::clamp(rise / (p.tail * planSlope[0]), kMinRoundness, kMaxRoundness), 0.001);
  const double factor = rise / std::pow(p.tail, 1 / roundness);
  const double tailSlope = factor / roundness * std::pow(p.tail, 1 / roundness - 1);
  planSlope[0] = tailSlope;
  r.TailRoundness = Single(roundness);
  r.TailCurveFactor = Single(factor);
  r.PlanAngle[board::kPlanTail] = Single(std::atan(tailSlope));
  r.PlanAngle[board::kPlanNose] = Single(std::atan(planSlope[2]));
  r.PlanAngle[board::kPlanBow] = Single(std::atan(planSlope[3]));

  // Knots hold full widths, so their slopes are twice the half-width slopes.
  std::vector<double> fullSlope(planSlope.size());
  std::transform(planSlope.begin(), planSlope.end(), fullSlope.begin(),
                 [](double m) { return 2 * m; });
  // Stern to tail, knots 0 and 5 (1 to 4 belong to the wingers, which are off).
  // A roundness above 1 leaves the stern square to the stringer: its handle
  // points straight out, a third of the way to the tail width.
  const double tailReach = p.tail;
  if (roundness > kMinRoundness) {
    r.BezierKnot[0] = {0, Single(p.widths[0])};
    r.BezierHandle[0] = {0, Single(p.widths[0] + (p.widths[1] - p.widths[0]) / 3)};
  } else {
    setKnot(r, 0, 0, p.widths[0], 2 * factor, tailReach);
  }
  setKnot(r, 5, px[1], p.widths[1], fullSlope[0], -tailReach);
  setSegments(r, 6, std::span(px + 1, 4), std::span(p.widths.data() + 1, 4), fullSlope);

  // Foil: the foil length that gives a rocker line as long as the plan length.
  const auto& f = s.foil;
  double foilLength = p.length;
  std::vector<double> fx, rockerSlope;
  for (int pass = 0; pass < 8; ++pass) {
    fx = {0, f.tail, f.mid, f.entry, foilLength - f.noseFromBow, foilLength};
    rockerSlope = monotoneSlopes(fx, f.lifts);
    foilLength += p.length - curveLength(fx, f.lifts, rockerSlope);
  }
  foilLength = roundTo(foilLength, 0.01);
  fx = {0, f.tail, f.mid, f.entry, foilLength - f.noseFromBow, foilLength};
  if (!(fx[4] > fx[3])) return Error{std::string(s.fileName) + ": the entry lies beyond the nose"};
  rockerSlope = monotoneSlopes(fx, f.lifts);
  std::vector<double> deck(6);
  for (int k = 0; k < 6; ++k) deck[k] = f.lifts[k] + f.thicknesses[k];
  const std::vector<double> deckSlope = monotoneSlopes(fx, deck);
  for (int k = 0; k < 6; ++k) {
    r.FoilPosition[k] = Single(fx[k]);
    r.FoilLift[k] = Single(f.lifts[k]);
    r.FoilThickness[k] = Single(f.thicknesses[k]);
    r.DeckAngle[k] = Single(board::foilAngleOfSlope(k, deckSlope[k]));
    if (k != board::kFoilMid) r.KickAngle[k] = Single(board::foilAngleOfSlope(k, rockerSlope[k]));
  }
  setSegments(r, 12, fx, deck, deckSlope);
  setSegments(r, 22, fx, f.lifts, rockerSlope);
  // The handles then follow the curves as the engine draws them, so that they
  // agree with the angles the recalculation writes back.
  {
    const shapelib::BoardShape shape(r);
    std::vector<double> planCurve(4), deckCurve(6), rockerCurve(6);
    for (int k = 0; k < 4; ++k) planCurve[k] = 2 * shape.planStationSlope(k + 1);
    for (int k = 0; k < 6; ++k) {
      deckCurve[k] = shape.deckStationSlope(k);
      rockerCurve[k] = shape.rockerStationSlope(k);
    }
    setKnot(r, 5, px[1], p.widths[1], planCurve[0], -tailReach);
    setSegments(r, 6, std::span(px + 1, 4), std::span(p.widths.data() + 1, 4), planCurve);
    setSegments(r, 12, fx, deck, deckCurve);
    setSegments(r, 22, fx, f.lifts, rockerCurve);
  }
  // The angles at the mid station are always variable.
  r.FoilAngleVariable[board::kFoilMid] = board::kTrue;
  r.FoilAngleVariable[6 + board::kFoilMid] = board::kTrue;

  for (int k = 0; k < 5; ++k) {
    const RailSpec& rail = s.rails[k];
    r.SectionRails[k].A = {Single(rail.deckFlat), Single(rail.domeDeck), Single(rail.railDepth),
                           Single(rail.thickRail)};
    r.SectionRails[k].B = {Single(rail.railTuck), Single(rail.tuckHardness),
                           Single(rail.railHeight), Single(rail.tuckCurve)};
  }

  r.VMaxAngle = Single(s.v.maxAngle);
  r.VStart = Single(s.v.start);
  r.VMaxPosition = Single(s.v.maxPosition);
  r.VEnd = Single(s.v.end);
  r.VSmoothing = 2;

  const MaterialsSpec& m = s.materials;
  r.CoreFoamDensity = Single(m.coreFoamDensity);
  r.StringerThickness = Single(m.stringerThickness);
  r.StringerDensity = Single(m.stringerDensity);
  r.DeckSandwichDensity = Single(m.deckSandwichDensity);
  r.DeckSandwichThickness = Single(m.deckSandwichThickness);
  r.BottomSandwichDensity = Single(m.bottomSandwichDensity);
  r.BottomSandwichThickness = Single(m.bottomSandwichThickness);
  r.ExtraWeight = Single(m.extraWeight);
  r.DeckGlassWeight = Single(m.deckGlassWeight);
  r.BottomGlassWeight = Single(m.bottomGlassWeight);
  for (std::size_t i = 0; i < m.patches.size(); ++i) {
    const PatchSpec& patch = m.patches[i];
    r.Patches[i] = {Single(patch.from), Single(patch.to), patch.bottom ? -1.0f : 0.0f,
                    Single(patch.weight)};
  }
  r.Patches[4].Weight = Single(m.fillerCoatWeight);
  r.Patches[5].Weight = Single(m.sandwichLaminateWeight);

  if (s.thrusters) {
    const ThrusterSpec& t = *s.thrusters;
    r.Thrusters = {Single(t.boxLength), Single(t.boxWidth),     Single(t.boxDepth),
                   Single(t.fromTail),  Single(t.fromStringer), Single(t.toeIn * kRadiansPerDegree),
                   Single(t.weight),    board::kTrue,           board::Integer(t.finType)};
  }
  const auto box = [](const BoxSpec& b, bool hasFinType) {
    return board::BoxFitting{Single(b.boxLength),
                             Single(b.boxWidth),
                             Single(b.boxDepth),
                             Single(b.fromTail),
                             Single(b.weight),
                             board::kTrue,
                             board::Integer(hasFinType ? b.finType : 0)};
  };
  if (s.finBox) r.FinBox = box(*s.finBox, true);
  if (s.deckBox) r.DeckBox = box(*s.deckBox, false);
  if (s.backStrap) {
    const StrapSpec& b = *s.backStrap;
    r.BackStrap = {Single(b.length), Single(b.width), Single(b.fromTail), Single(b.weight),
                   board::kTrue};
  }
  if (s.frontStraps) {
    const StrapSpec& fs = *s.frontStraps;
    r.FrontStraps = {Single(fs.length),
                     Single(fs.width),
                     Single(fs.fromTail),
                     Single(fs.fromStringer),
                     Single(fs.angle * kRadiansPerDegree),
                     Single(fs.weight),
                     board::kTrue};
  }

  board::setText(r.CommentText, s.comment);
  for (int k = 0; k < 9; ++k) r.PerformanceRatings[k] = board::Integer(s.ratings[k]);
  return settleAsCalculated(r, s.fileName);
}

}  // namespace kor::blanks
