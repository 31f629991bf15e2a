/*
 * Turns the choices and typed text of a resize into a change in percent for one dimension. The
 * constructor copies the station values and sets up wording and options; setPoint then picks the
 * station, setMethod reads the text, and problem tells whether the choice can go ahead. A
 * measurement is converted against the value at the chosen station, so the point has to be set
 * before setMethod. The description and box texts are formatted from the same point and
 * percentage.
 */
#include "core/scaling/scale_info.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/scaling/scaling_texts.h"
#include "core/units/length_parse.h"

namespace kor::scaling {

namespace {

// The option number indexes these captions, the visible and enabled flags and the station values
// alike, so the order must be that of dimensionValues.
constexpr std::array<std::string_view, kPointOptions> kWidthHeadings = {"Stern", "Tail", "Mid",
                                                                        "Nose",  "Bow",  ""};
constexpr std::array<std::string_view, kPointOptions> kFoilHeadings = {"Stern", "Tail", "Mid",
                                                                       "Entry", "Nose", "Bow"};

std::string lower(std::string_view text) {
  std::string s(text);
  // The cast to unsigned char is required, as tolower is undefined for negative values other than
  // EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

ScaleInfo::ScaleInfo(ScaleDimension dimension, const board::BoardRecord& board)
    : m_dimension(dimension) {
  const auto values = dimensionValues(board, dimension);
  // Copied out of the span, which only points into the board; later changes to the board do not
  // reach this object.
  m_values.assign(values.begin(), values.end());
  const std::string name(dimension == ScaleDimension::Rocker ? "rocker lift"
                                                             : dimensionName(dimension));
  m_before = "The current " + name + " of the board ";
  switch (dimension) {
    case ScaleDimension::Length:
      m_point = board::kFoilBow;
      m_before = "The current length of the board is ";
      m_after = ". Please enter the new length for the board";
      // Returns early, leaving the question empty, because the length has no point page.
      return;
    case ScaleDimension::Width:
      m_headings = kWidthHeadings;
      m_visible[5] = m_enabled[5] = false;
      break;
    case ScaleDimension::Thickness:
      m_headings = kFoilHeadings;
      break;
    case ScaleDimension::Rocker:
      m_headings = kFoilHeadings;
      m_enabled[board::kFoilMid] = false;
      break;
  }
  m_question = "Please select which point on the board you would like to scale the " + name +
               " relative to.";
  m_before = "The current " + name + " of the board at the ";
  m_after = ". Please enter the new " + name + " for the board at this point.";
}

units::LengthKind ScaleInfo::formatKind() const {
  return m_dimension == ScaleDimension::Length ? units::LengthKind::Long : units::LengthKind::Short;
}

std::string_view ScaleInfo::heading(int option) const {
  return option >= 0 && option < kPointOptions ? m_headings[static_cast<std::size_t>(option)] : "";
}

bool ScaleInfo::optionVisible(int option) const {
  // The range test comes first to protect the array access. The size test hides options that have
  // no station value behind them.
  return option >= 0 && option < kPointOptions && m_visible[static_cast<std::size_t>(option)] &&
         static_cast<std::size_t>(option) < m_values.size();
}

bool ScaleInfo::optionEnabled(int option) const {
  // The station value later divides the typed measurement, so one close to zero is refused. The
  // absolute value lets negative lifts through: -3 can be chosen, -0.05 cannot.
  return optionVisible(option) && m_enabled[static_cast<std::size_t>(option)] &&
         std::abs(m_values[static_cast<std::size_t>(option)]) > 0.1;
}

bool ScaleInfo::setPoint(int option) {
  // For the length this refuses every option, so the point stays at the bow.
  if (!hasPointPage() || !optionEnabled(option)) return false;
  // A measurement belongs to its station: 55 is 110 % of a station at 50 but 137.5 % of one at 40.
  // Moving the point therefore drops the method, while a percentage holds at any station and is
  // kept.
  if (option != m_point && m_method == kMethodMeasurement) m_method = -1;
  m_point = option;
  return true;
}

double ScaleInfo::present() const {
  return pointSet() ? m_values[static_cast<std::size_t>(m_point)] : 0.0;
}

void ScaleInfo::setMethod(int m, std::string_view text) {
  m_method = m;
  m_text = std::string(text);
  // Cleared before parsing, so text that does not read cannot leave an earlier percentage in
  // force.
  m_value = 0;
  m_readable = false;
  if (m == kMethodPercentage) {
    std::string t(text);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
    // One percent sign is removed after the trailing spaces, so "110 % " is parsed as "110 ".
    if (!t.empty() && t.back() == '%') t.pop_back();
    const auto number = units::ParseNumber(t);
    // Blank text, or a lone percent sign, counts as unreadable whatever the parser returns.
    if (number && t.find_first_not_of(" \t") != std::string::npos) {
      m_value = *number;
      m_readable = true;
    }
  } else if (m == kMethodMeasurement) {
    const auto length = units::ParseLength(text, units::ParseContext::Short);
    if (length && pointSet()) {
      const double reference = present();
      // A typed 55 at a station of 50 gives 110. A reference too close to zero gives 0, which
      // problem() then refuses.
      m_value = std::abs(reference) > 0.1 ? *length / reference * 100.0 : 0.0;
      m_readable = true;
    }
  }
}

// The checks run in the order the choices are made and the first that fails is reported. With a
// point but no method yet there is nothing to refuse.
std::optional<Error> ScaleInfo::problem() const {
  const auto refused = [](std::string message) {
    return Error{std::move(message), std::string(kScalingWarningTitle)};
  };
  if (!pointSet()) return refused(std::string(kNoReference));
  if (!methodSet()) return std::nullopt;
  if (!m_readable) return refused("\"" + m_text + "\"" + std::string(kNotAScale));
  if (!(m_value > 0) || !std::isfinite(m_value)) return refused(std::string(kPercentageAboveZero));
  return std::nullopt;
}

std::string ScaleInfo::description(units::DisplayUnits units) const {
  if (!pointSet()) return {};
  const std::string value = units::FormatLength(units, formatKind(), present());
  if (m_dimension == ScaleDimension::Length) return m_before + value + m_after;
  return m_before + lower(heading(m_point)) + " point is " + value + m_after;
}

std::string ScaleInfo::presentText(units::DisplayUnits units) const {
  return units::FormatLength(units, formatKind(), present());
}

std::string ScaleInfo::measurementText(units::DisplayUnits units) const {
  // Applies the percentage back to the station value: 50 at 110 % shows 55.
  return units::FormatLength(units, formatKind(), present() * m_value / 100.0);
}

std::string ScaleInfo::percentageText() const {
  char buffer[32];
  // %g gives up to six significant digits and drops trailing zeros, so 100 shows as "100" and
  // 137.5 as "137.5".
  std::snprintf(buffer, sizeof buffer, "%g", m_value);
  return buffer;
}

}  // namespace kor::scaling
