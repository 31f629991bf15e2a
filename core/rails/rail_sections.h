#pragma once
// Where the rail designer looks: the board at its five section rails (stern,
// tail, mid, nose, bow, where the geometry engine stands them) or at any
// slice along it, with the numbers its drawings and tables print.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/shapelib/board_shape.h"
#include "core/units/length_format.h"

namespace kor::rails {

inline constexpr int kSectionCount = 5;
inline constexpr int kSliceTab = 5;  // the tab after the five sections
inline constexpr std::array<std::string_view, kSectionCount> kSectionNames = {"Stern", "Tail",
                                                                              "Mid", "Nose", "Bow"};

// The board across one position: cm, the V angle in radians.
struct RailSection {
  double position = 0;
  double width = 0;  // full width
  double thickness = 0;
  double vAngle = 0;
  // A section of no width or thickness (a pin tail, a pointed nose, the
  // stern or bow section of a short board) has numbers but no drawing.
  bool drawable() const;
};

RailSection sectionAt(const shapelib::BoardShape& shape, double x);
std::array<RailSection, kSectionCount> railSections(const shapelib::BoardShape& shape);

// A section drawing's heading: its name and where it stands, "Tail at
// 30.00cm from the stern" (the sections stand where the geometry engine puts
// them, not always at the plan's stations).
std::string sectionHeading(int section, double positionCm, units::DisplayUnits units);

// The slice slider's position along the board: value / maximum of the foil
// length (0 the stern, the maximum the bow).
double slicePosition(int value, int maximum, double foilLength);

// The window caption while the mouse is over a section: the width across
// the stringer (twice the distance from it) and the height above the rail's
// bottom line, in cm or inches with two decimals.
std::string railReadout(double wideCm, double heightCm, units::DisplayUnits units);

// The values table: two blocks of five rows, the first of Deck Flat, 1 - Rail
// Tuck, Rail Depth and Rail Height, the second of 1 - Dome Deck, Thick Rail,
// Tuck Hardness and Tuck Curve, in percent; each row the section's name and
// its four cells.
struct ValuesRow {
  std::string name;
  std::array<std::string, 4> cells;
};
inline constexpr std::string_view kValuesHeading1 =
    "Position | Deck Flat | Rail Tuck |   Rail Depth  | Rail Height |";
inline constexpr std::string_view kValuesHeading2 =
    "Position | Dome Deck | Thick Rail | Tuck Hardness |  Tuck Curve |";
std::array<std::vector<ValuesRow>, 2> valuesTable(
    const std::array<board::RailShape, kSectionCount>& rails);

}  // namespace kor::rails
