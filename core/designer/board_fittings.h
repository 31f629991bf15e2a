#pragma once
// The fittings, laminate and foam of a board as the "Board Fixings" window
// shows them: its seven tabs, the boxes of each with their labels and
// formats, and the reading of edited boxes back into the board.
//
// A box not edited since it was filled stands for the board's exact value:
// its text is that value rounded for display, so it is never read back, and
// visiting tabs changes nothing. An edited box that cannot be read, and a
// negative weight or density, keep the board's value and give the reason.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/units/length_format.h"

namespace kor::designer {

enum class FittingsTab : int { BackStrap, FrontStraps, FinBox, Thrusters, DeckBox, Glassing, Foam };
inline constexpr int kFittingsTabCount = 7;
inline constexpr int kPatchRows = 4;

std::string_view fittingsTabName(FittingsTab tab);
// The five tabs that share the fitting page.
inline bool isFittingTab(FittingsTab tab) { return static_cast<int>(tab) <= 4; }

// How a box shows and reads its value: lengths as short lengths (any unit
// typed), weights in kg with "Kg" behind the number, laminate weights (glass,
// filler coat and patches, stored per square metre) in kg/m² or, in imperial,
// oz/yd², densities in kg/m³, angles in degrees with the degree sign (stored
// in radians).
enum class FieldFormat { Length, FittingWeight, LaminateWeight, ExtraWeight, Density, Angle };

struct FittingsField {
  std::string_view label;
  FieldFormat format;
  float& (*value)(board::BoardRecord&);
};

// The boxes of a tab from the top: a fitting tab's value boxes; the
// glassing tab's four laminate weights (deck, bottom, sandwich layer, filler
// coat); the foam tab's eight boxes. The patch rows are patchFields.
std::vector<FittingsField> fittingsFields(FittingsTab tab);
// Patch row k (0 to 3): from, to and weight.
std::array<FittingsField, 3> patchFields(int k);
// The patch's side: true for a bottom patch.
float& patchOnBottom(board::BoardRecord& board, int k);

// A fitting tab's in-use flag and its check box caption; the fin type of the
// fin box and the thrusters (nullptr for the others).
board::Integer* inUseFlag(board::BoardRecord& board, FittingsTab tab);
std::string_view inUseCaption(FittingsTab tab);
board::Integer* finTypeFlag(board::BoardRecord& board, FittingsTab tab);

// Ounces per square yard in one kilogram per square metre.
inline constexpr double kOuncesPerSquareYardPerKgPerSquareMetre = 0.83612736 / 0.028349523125;

// The text a box shows for a value.
std::string showField(FieldFormat format, float value, units::DisplayUnits units);
// Reads a box's text: lengths with the unit parser, the others as the number
// at the start of the text (an empty box is 0). A laminate weight followed by
// "oz" is in oz/yd², followed by "kg" or "g/m" in kg/m², and a bare number is
// in the session's unit. Text that does not begin with a number, and a
// negative weight or density, are refused.
Result<float> readField(FieldFormat format, std::string_view text,
                        units::DisplayUnits units = units::DisplayUnits::Metric);

// What the user changed on a tab: the boxes with the text they were filled
// with and the text they hold now, and the switches that were changed.
struct FieldEntry {
  FittingsField field;
  std::string shown;
  std::string text;
};
struct FittingsEdit {
  std::vector<FieldEntry> fields;
  units::DisplayUnits units = units::DisplayUnits::Metric;  // the boxes were shown in
  std::optional<bool> inUse;
  std::optional<int> finType;
  std::array<std::optional<bool>, kPatchRows> onBottom{};
};
// A box that could not be taken: its label and the reason.
struct FieldError {
  std::string label;
  Error error;
};

// Writes the edited boxes and the changed switches into the board for the
// tab; a box whose text is still the one shown is left alone. Boxes that
// cannot be read keep their value and are listed.
std::vector<FieldError> applyFittingsEdit(board::BoardRecord& board, FittingsTab tab,
                                          const FittingsEdit& edit);

// The thrusters' toe-in from the point at the nose they should point at,
// given as its distance from the stringer (cm): the angle (degrees) of the
// line from the thrusters to that point, over the foil length from the
// thrusters. No angle when the thrusters stand at the foil length. The
// proposed distance is the one the angle in degrees points at.
std::optional<double> toeInAngle(const board::BoardRecord& board, double distanceFromStringer);
double toeInDistance(const board::BoardRecord& board, double angleDegrees);

}  // namespace kor::designer
