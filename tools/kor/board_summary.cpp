/*
 * Builds a text page from a board record, top to bottom, by appending finished lines to one
 * string. Single facts go through line, station tables through row, and both pad their labels so
 * that the values line up. Numbers pass through format one at a time, so a line with several
 * values joins several calls. Nearly everything is read straight from the record; the thickest
 * point is worked out by BoardShape.
 */
#include "tools/kor/board_summary.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/shapelib/board_shape.h"

namespace kor::tool {
namespace {

using board::BoardRecord;
using board::isSet;

// The record's angles are in radians, and row multiplies by this to print degrees: 0.1 becomes
// 5.73.
constexpr double kDegreesPerRadian = 57.29577951307855;

// The pattern must hold exactly one conversion for a double, as the compiler can't check it here.
// snprintf cuts text beyond 63 characters and still ends it with a null.
std::string format(const char* pattern, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, value);
  return buffer;
}

// One row of a station table: a label, then one right-aligned cell per station.
// A station without a meaning for the row is left blank.
template <std::size_t N>
std::string row(std::string_view label, const std::array<board::Single, 11>& values,
                const std::array<bool, N>& shown, double scale, std::string_view unit) {
  std::string s = "  ";
  s += label;
  // Labels may have at most 14 characters: the subtraction is unsigned, so a longer one would wrap
  // round to a huge count. "Position" has 8 and gets 6 spaces.
  s.append(14 - label.size(), ' ');
  for (std::size_t i = 0; i < N; ++i) {
    // A hidden station still takes 9 characters, which keeps the later cells under their headings.
    // Only the first N of the 11 values are read, so N must not exceed 11.
    s += shown[i] ? format("%9.2f", values[i] * scale) : std::string(9, ' ');
  }
  s += "  ";
  s += unit;
  return s + "\n";
}

std::string line(std::string_view label, const std::string& text) {
  std::string s(label);
  // The same limit as in row, here with 16 characters for the label.
  s.append(16 - label.size(), ' ');
  return s + text + "\n";
}

std::string fittingsInUse(const BoardRecord& r) {
  std::string s;
  const auto add = [&s](bool inUse, std::string_view name) {
    if (!inUse) return;
    // The comma goes in front of every name but the first, so none is left over at the end.
    if (!s.empty()) s += ", ";
    s += name;
  };
  add(isSet(r.Thrusters.InUse), "thrusters");
  add(isSet(r.FinBox.InUse), "fin box");
  add(isSet(r.DeckBox.InUse), "deck box");
  add(isSet(r.BackStrap.InUse), "back strap");
  add(isSet(r.FrontStraps.InUse), "front straps");
  return s.empty() ? "none" : s;
}

int railsSet(const BoardRecord& r) {
  int n = 0;
  for (const auto& rail : r.SectionRails) {
    // A rail counts as set when it differs in some way from a default-constructed one.
    if (rail != board::RailShape{}) ++n;
  }
  return n;
}

std::string smoothingName(board::Integer smoothing) {
  switch (smoothing) {
    case 0:
      return "linear";
    case 1:
      return "semi-smoothed";
    case 2:
    // Both 2 and -1 stand for full smoothing. A value without a name is shown as its number, so 3
    // prints as "smoothing 3".
    case -1:
      return "smoothed";
    default:
      return "smoothing " + std::to_string(smoothing);
  }
}

}  // namespace

std::string boardSummary(const BoardRecord& r) {
  std::string s;
  s += line("Description", board::getText(r.BoardName));
  s += line("Designed by", board::designerName(r));
  s += line("Signature", board::getText(r.VersionSignature));
  s += line("Length", format("%.2f cm plan, ", r.PlanPosition[board::kPlanBow]) +
                          format("%.2f cm foil", r.FoilPosition[board::kFoilBow]) +
                          (isSet(r.ScaleMode3D) ? " (3D scale mode)" : " (2D scale mode)"));
  s += line("Widest", format("%.2f cm", r.PlanWidth[board::kPlanMid]) +
                          format(" at %.2f cm", r.PlanPosition[board::kPlanMid]));
  // Asks the shape and not the stations, because the thickest point may lie between two of them.
  const shapelib::BoardShape::Thickest thickest = shapelib::BoardShape(r).thickest();
  s += line("Thickest", format("%.2f cm", thickest.thickness) + format(" at %.2f cm", thickest.x));

  s += "\nPlan               Stern     Tail      Mid     Nose      Bow\n";
  constexpr std::array<bool, 5> allPlan{true, true, true, true, true};
  s += row("Position", r.PlanPosition, allPlan, 1, "cm");
  s += row("Width", r.PlanWidth, allPlan, 1, "cm");
  // The angles at stern and mid are left blank by the mask.
  s += row("Angle", r.PlanAngle, std::array<bool, 5>{false, true, false, true, true},
           kDegreesPerRadian, "deg");
  s += "  " + format("Tail roundness %.3f, ", r.TailRoundness) +
       format("curve factor %.4g", r.TailCurveFactor);
  if (isSet(r.HasWingers)) s += ", wingers " + std::to_string(r.WingerCount);
  s += "\n";

  s += "\nFoil               Stern     Tail      Mid    Entry     Nose      Bow\n";
  constexpr std::array<bool, 6> allFoil{true, true, true, true, true, true};
  s += row("Position", r.FoilPosition, allFoil, 1, "cm");
  s += row("Rocker lift", r.FoilLift, allFoil, 1, "cm");
  s += row("Thickness", r.FoilThickness, allFoil, 1, "cm");
  // Blank at mid, unlike the deck angle below, which is shown at all six stations.
  s += row("Kick angle", r.KickAngle, std::array<bool, 6>{true, true, false, true, true, true},
           kDegreesPerRadian, "deg");
  s += row("Deck angle", r.DeckAngle, allFoil, kDegreesPerRadian, "deg");

  s += "\n";
  s += line("V", format("%.1f deg", r.VMaxAngle) + format(" at %.2f cm,", r.VMaxPosition) +
                     format(" from %.2f", r.VStart) + format(" to %.2f cm, ", r.VEnd) +
                     smoothingName(r.VSmoothing));
  s += line("Section rails", std::to_string(railsSet(r)) + " of 5 set");
  s += line("Fittings", fittingsInUse(r));
  s += line("Core foam", format("%.2f kg/m3", r.CoreFoamDensity));
  s += line("Stringer",
            format("%.2f cm", r.StringerThickness) + format(" at %.2f kg/m3", r.StringerDensity));
  s += line("Glass", format("deck %.3f kg, ", r.DeckGlassWeight) +
                         format("bottom %.3f kg", r.BottomGlassWeight));
  std::string ratings;
  for (const auto rating : r.PerformanceRatings) {
    // The separator is added before each rating except the first.
    if (!ratings.empty()) ratings += ' ';
    ratings += std::to_string(rating);
  }
  s += line("Ratings", ratings);
  s += line("Comment", board::getText(r.CommentText));
  return s;
}

}  // namespace kor::tool
