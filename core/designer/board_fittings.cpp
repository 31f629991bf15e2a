/*
 * Describes the fittings window's tabs as tables of fields, and turns record values into text and
 * typed text back into record values. Each field joins a label and a format to an accessor that
 * finds its float in whichever board it is given. showField and readField choose units by that
 * format, and applyFittingsEdit runs the changed entries through readField before writing them.
 * The toe-in functions at the end convert between an angle and a distance from the stringer.
 */
#include "core/designer/board_fittings.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "core/text/number_format.h"
#include "core/text/val.h"
#include "core/units/length_parse.h"

namespace kor::designer {
namespace {

using board::BoardRecord;
using F = FieldFormat;

// The record keeps angles in radians; showField multiplies by this and readField divides by it.
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr std::string_view kDegreeSign = "\xC2\xB0";  // UTF-8

// The member text is pasted after "b.", so nested paths such as Patches[5].Weight work. The lambda
// captures nothing and returns a reference into the board passed to it, so one field serves for
// reading and writing and is tied to no particular board.
#define KOR_FIELD(label, format, member)                             \
  FittingsField {                                                    \
    label, format, [](BoardRecord& b) -> float& { return b.member; } \
  }

// Returns a view into the caller's text, not a copy.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Whether the text begins with a number Val can read: digits after an
// optional sign, or a decimal point followed by a digit.
bool beginsWithNumber(std::string_view text) {
  // Looks only at the start: "-.5" and "12 kg" pass, while "abc", "-" and "." do not. Leading
  // blanks would fail, so callers trim first.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

bool isWeight(FieldFormat format) {
  return format == F::FittingWeight || format == F::LaminateWeight || format == F::ExtraWeight;
}

// Whether a typed laminate weight is in oz/yd²: its unit says so, or it has
// none and the session is imperial.
bool inOunces(std::string_view typed, units::DisplayUnits units) {
  std::string lower;
  // The cast matters because the UTF-8 bytes of "²" are negative where char is signed, and tolower
  // must not be given those.
  for (const char c : typed)
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A typed unit outranks the session's: "6 OZ" counts as ounces in a metric session, and "0.2kg"
  // stays metric in an imperial one.
  if (lower.find("oz") != std::string::npos) return true;
  if (lower.find("kg") != std::string::npos || lower.find("g/m") != std::string::npos) return false;
  return units == units::DisplayUnits::Imperial;
}

}  // namespace

std::string_view fittingsTabName(FittingsTab tab) {
  // Indexed by the enumerator's value, so the names must stay in the order of FittingsTab.
  static constexpr std::array<std::string_view, kFittingsTabCount> kNames = {
      "Back Footstrap", "Front Footstrap",  "Fin Box",     "Thrusters",
      "Deck Box",       "Glassing Details", "Foam Details"};
  return kNames[static_cast<std::size_t>(tab)];
}

std::vector<FittingsField> fittingsFields(FittingsTab tab) {
  switch (tab) {
    case FittingsTab::BackStrap:
      return {KOR_FIELD("Strap Length", F::Length, BackStrap.StrapLength),
              KOR_FIELD("Strap Width", F::Length, BackStrap.StrapWidth),
              KOR_FIELD("From Tail", F::Length, BackStrap.FromTail),
              KOR_FIELD("Weight", F::FittingWeight, BackStrap.Weight)};
    case FittingsTab::FrontStraps:
      return {KOR_FIELD("Strap Length", F::Length, FrontStraps.StrapLength),
              KOR_FIELD("Strap Width", F::Length, FrontStraps.StrapWidth),
              KOR_FIELD("From Stringer", F::Length, FrontStraps.FromStringer),
              KOR_FIELD("From Tail", F::Length, FrontStraps.FromTail),
              KOR_FIELD("Angle", F::Angle, FrontStraps.Angle),
              KOR_FIELD("Weight", F::FittingWeight, FrontStraps.Weight)};
    case FittingsTab::FinBox:
      return {KOR_FIELD("Box Length", F::Length, FinBox.BoxLength),
              KOR_FIELD("Box Width", F::Length, FinBox.BoxWidth),
              KOR_FIELD("Box Depth", F::Length, FinBox.BoxDepth),
              KOR_FIELD("From Tail", F::Length, FinBox.FromTail),
              KOR_FIELD("Weight", F::FittingWeight, FinBox.Weight)};
    case FittingsTab::Thrusters:
      return {KOR_FIELD("Box Length", F::Length, Thrusters.BoxLength),
              KOR_FIELD("Box Width", F::Length, Thrusters.BoxWidth),
              KOR_FIELD("Box Depth", F::Length, Thrusters.BoxDepth),
              KOR_FIELD("From Tail", F::Length, Thrusters.FromTail),
              KOR_FIELD("From Stringer", F::Length, Thrusters.FromStringer),
              KOR_FIELD("Toe in Angle", F::Angle, Thrusters.ToeInAngle),
              KOR_FIELD("Weight", F::FittingWeight, Thrusters.Weight)};
    case FittingsTab::DeckBox:
      return {KOR_FIELD("Box Length", F::Length, DeckBox.BoxLength),
              KOR_FIELD("Box Width", F::Length, DeckBox.BoxWidth),
              KOR_FIELD("Box Depth", F::Length, DeckBox.BoxDepth),
              KOR_FIELD("From Tail", F::Length, DeckBox.FromTail),
              KOR_FIELD("Weight", F::FittingWeight, DeckBox.Weight)};
    case FittingsTab::Glassing:
      return {KOR_FIELD("Deck Weight", F::LaminateWeight, DeckGlassWeight),
              KOR_FIELD("Bottom Weight", F::LaminateWeight, BottomGlassWeight),
              KOR_FIELD("Sandwich Layer Laminate Weight", F::LaminateWeight, Patches[5].Weight),
              KOR_FIELD("Filler Coat Weight", F::LaminateWeight, Patches[4].Weight)};
    case FittingsTab::Foam:
      return {
          KOR_FIELD("Core Foam Density (Kg/m\xC2\xB3)", F::Density, CoreFoamDensity),
          KOR_FIELD("Stringer Thickness", F::Length, StringerThickness),
          KOR_FIELD("Stringer Density (Kg/m\xC2\xB3)", F::Density, StringerDensity),
          KOR_FIELD("Deck Sandwich Foam Density (Kg/m\xC2\xB3)", F::Density, DeckSandwichDensity),
          KOR_FIELD("Deck Sandwich Foam Thickness", F::Length, DeckSandwichThickness),
          KOR_FIELD("Bottom Sandwich Foam Density (Kg/m\xC2\xB3)", F::Density,
                    BottomSandwichDensity),
          KOR_FIELD("Bottom Sandwich Foam Thickness", F::Length, BottomSandwichThickness),
          KOR_FIELD("Miscellaneous Additional Weight (Kg)", F::ExtraWeight, ExtraWeight)};
  }
  return {};
}

// The rows are spelled out because the accessors cannot capture k; the index has to be a literal
// inside each lambda. A k other than 0, 1 or 2 gets the row of patch 3.
std::array<FittingsField, 3> patchFields(int k) {
  switch (k) {
    case 0:
      return {KOR_FIELD("From", F::Length, Patches[0].FromPos),
              KOR_FIELD("To", F::Length, Patches[0].ToPos),
              KOR_FIELD("Weight", F::LaminateWeight, Patches[0].Weight)};
    case 1:
      return {KOR_FIELD("From", F::Length, Patches[1].FromPos),
              KOR_FIELD("To", F::Length, Patches[1].ToPos),
              KOR_FIELD("Weight", F::LaminateWeight, Patches[1].Weight)};
    case 2:
      return {KOR_FIELD("From", F::Length, Patches[2].FromPos),
              KOR_FIELD("To", F::Length, Patches[2].ToPos),
              KOR_FIELD("Weight", F::LaminateWeight, Patches[2].Weight)};
    default:
      return {KOR_FIELD("From", F::Length, Patches[3].FromPos),
              KOR_FIELD("To", F::Length, Patches[3].ToPos),
              KOR_FIELD("Weight", F::LaminateWeight, Patches[3].Weight)};
  }
}

#undef KOR_FIELD

// The side is kept as a float: applyFittingsEdit stores -1 for the bottom and 0 otherwise. k is
// not range-checked.
float& patchOnBottom(BoardRecord& board, int k) {
  return board.Patches[static_cast<std::size_t>(k)].OnBottom;
}

// Points into the given board, so it is valid only as long as that record. The glassing and foam
// tabs have no such flag and give null, which callers must test for.
board::Integer* inUseFlag(BoardRecord& board, FittingsTab tab) {
  switch (tab) {
    case FittingsTab::BackStrap:
      return &board.BackStrap.InUse;
    case FittingsTab::FrontStraps:
      return &board.FrontStraps.InUse;
    case FittingsTab::FinBox:
      return &board.FinBox.InUse;
    case FittingsTab::Thrusters:
      return &board.Thrusters.InUse;
    case FittingsTab::DeckBox:
      return &board.DeckBox.InUse;
    default:
      return nullptr;
  }
}

std::string_view inUseCaption(FittingsTab tab) {
  switch (tab) {
    case FittingsTab::BackStrap:
      return "Back strap in use on this board";
    case FittingsTab::FrontStraps:
      return "Front straps in use on this board";
    case FittingsTab::FinBox:
      return "Fin Box/Fin in use on this board";
    case FittingsTab::Thrusters:
      return "Thrusters in use on this board";
    case FittingsTab::DeckBox:
      return "Deck Box in use on this board";
    // The same tabs for which inUseFlag gives null have an empty caption.
    default:
      return {};
  }
}

// Only the fin box and the thrusters carry a fin type; null for the other tabs.
board::Integer* finTypeFlag(BoardRecord& board, FittingsTab tab) {
  if (tab == FittingsTab::FinBox) return &board.FinBox.FinType;
  if (tab == FittingsTab::Thrusters) return &board.Thrusters.FinType;
  return nullptr;
}

std::string showField(FieldFormat format, float value, units::DisplayUnits units) {
  switch (format) {
    case F::Length:
      return units::FormatLength(units, units::LengthKind::Short, value);
    case F::FittingWeight:
      return text::formatSingle(value, "##0.000") + "Kg";
    case F::LaminateWeight:
      if (units == units::DisplayUnits::Imperial) {
        // The stored weight stays in kg/m² whatever the session; only the shown text is converted.
        return text::formatNumber(value * kOuncesPerSquareYardPerKgPerSquareMetre, "###0.00") +
               "oz/yd\xC2\xB2";
      }
      return text::formatSingle(value, "###0.000") + "kg/m\xC2\xB2";
    case F::ExtraWeight:
      return text::formatSingle(value, "######0.00") + "Kg";
    case F::Density:
      // No unit is added, because the density labels already carry it.
      return text::formatSingle(value, "######0.00");
    case F::Angle:
      // A stored 0.0872665 is shown as "5.000°".
      return text::formatNumber(value * kDegreesPerRadian, "##0.000") + std::string(kDegreeSign);
  }
  return {};
}

Result<float> readField(FieldFormat format, std::string_view text, units::DisplayUnits units) {
  // Lengths leave here at once: ParseLength has its own unit handling and errors, so none of the
  // checks below apply to them.
  if (format == F::Length) return units::ParseLength(text, units::ParseContext::Short);
  const std::string_view typed = trimmed(text);
  // Blank text is not refused here but goes on to val like a number.
  if (!typed.empty() && !beginsWithNumber(typed)) {
    return Error{"'" + std::string(typed) + "' is not a number. Please type the value as a number" +
                 (format == F::Angle ? " of degrees." : ".")};
  }
  const double value = text::val(typed);
  // The sign is checked on the typed value, before any conversion. Angles are left out of both
  // checks, so a negative angle is accepted.
  if (value < 0 && isWeight(format)) return Error{"A weight cannot be negative."};
  if (value < 0 && format == F::Density) return Error{"A density cannot be negative."};
  // 90 typed for an angle is stored as about 1.5708.
  double stored = format == F::Angle ? value / kDegreesPerRadian : value;
  if (format == F::LaminateWeight && inOunces(typed, units)) {
    stored = value / kOuncesPerSquareYardPerKgPerSquareMetre;
  }
  // Tested after narrowing, since 1e39 is finite as a double but beyond the float range of about
  // 3.4e38.
  if (!std::isfinite(static_cast<float>(stored))) return Error{"Overflow"};
  return static_cast<float>(stored);
}

std::vector<FieldError> applyFittingsEdit(BoardRecord& board, FittingsTab tab,
                                          const FittingsEdit& edit) {
  std::vector<FieldError> errors;
  for (const FieldEntry& entry : edit.fields) {
    // Shown texts are rounded, so an untouched field must not be read back: a weight of 1.23456
    // shows as "1.235Kg", and parsing that would overwrite the stored value with 1.235.
    if (entry.text == entry.shown) continue;
    const Result<float> value = readField(entry.field.format, entry.text, edit.units);
    if (!value) {
      // A refused entry keeps its old value in the board while the remaining entries are still
      // applied, so a returned error does not mean the board is unchanged.
      errors.push_back({std::string(entry.field.label), value.error()});
      continue;
    }
    entry.field.value(board) = *value;
  }
  // An empty optional leaves the flag as it is; so do the fin type and the patch sides below. The
  // pointer test skips tabs without the flag.
  if (edit.inUse) {
    if (board::Integer* flag = inUseFlag(board, tab)) *flag = board::flag(*edit.inUse);
  }
  if (edit.finType) {
    // Any choice other than 0 is stored as 1.
    if (board::Integer* type = finTypeFlag(board, tab)) *type = *edit.finType == 0 ? 0 : 1;
  }
  if (tab == FittingsTab::Glassing) {
    for (int k = 0; k < kPatchRows; ++k) {
      if (const auto bottom = edit.onBottom[static_cast<std::size_t>(k)]) {
        patchOnBottom(board, k) = *bottom ? -1.0f : 0.0f;
      }
    }
  }
  return errors;
}

// The angle at the thruster whose line, carried on to the bow foil position, passes the given
// distance from the stringer. With FromStringer 12, a distance of 2 and a run of 150 it is atan(10
// / 150), about 3.81 degrees. The result is in degrees, unlike the record's own ToeInAngle.
std::optional<double> toeInAngle(const BoardRecord& board, double distanceFromStringer) {
  const double run = board.FoilPosition[board::kFoilBow] - board.Thrusters.FromTail;
  // With the thrusters level with the bow position there is nothing to divide by, hence no angle.
  if (run == 0) return std::nullopt;
  return std::atan((board.Thrusters.FromStringer - distanceFromStringer) / run) * kDegreesPerRadian;
}

// The inverse of toeInAngle: 12 - 150 * tan(3.81 degrees) comes back to about 2. It does not
// divide by the run, so a run of 0 simply gives FromStringer.
double toeInDistance(const BoardRecord& board, double angleDegrees) {
  const double run = board.FoilPosition[board::kFoilBow] - board.Thrusters.FromTail;
  return board.Thrusters.FromStringer - run * std::tan(angleDegrees / kDegreesPerRadian);
}

}  // namespace kor::designer
