#include "core/units/length_format.h"

#include <cfloat>
#include <charconv>
#include <cmath>

#include "core/text/number_format.h"
#include "core/units/length_parse.h"

namespace kor::units {
namespace {

constexpr double kCmPerInch = 2.54;

// Narrows to single precision; a value beyond its range becomes an infinity
// (a plain conversion of such a double would be undefined).
float toSingle(double value) {
  if (std::isnan(value)) return NAN;
  if (value > FLT_MAX) return INFINITY;
  if (value < -FLT_MAX) return -INFINITY;
  return static_cast<float>(value);
}

// Feet and inches: the inches are rounded to 0.1 first, so that a length just
// under a whole foot reads "8ft 0.0in" rather than "7ft 12.0in".
std::string longImperial(double cm) {
  const float inches = toSingle(cm / kCmPerInch);
  if (!std::isfinite(inches)) return text::formatSingle(inches, "0") + "in";
  // Whole tenths of an inch, read from the rounded decimal text (not from
  // inches * 10, whose binary rounding could land on the wrong side of a half).
  std::string rounded = text::formatSingle(std::fabs(inches), "0.0");
  rounded.erase(rounded.find('.'), 1);
  double tenths = 0;
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), tenths);
  const double feet = std::floor(tenths / 120.0);
  const double rest = tenths - feet * 120.0;
  const bool negative = inches < 0 && tenths > 0;
  std::string feetText = text::formatNumber(feet, "####");
  if (negative && feetText.empty()) feetText = "0";
  return (negative ? "-" : "") + feetText + "ft " + text::formatNumber(rest / 10.0, "#0.0") + "in";
}

}  // namespace

std::string FormatLength(DisplayUnits units, LengthKind kind, double value, double planLength,
                         double foilLength) {
  const bool metric = units == DisplayUnits::Metric;
  switch (kind) {
    case LengthKind::Short:
      return metric ? text::formatSingle(toSingle(value), "####0.00") + "cm"
                    : text::formatSingle(toSingle(value / kCmPerInch), "##0.000") + "in";
    case LengthKind::Long:
      return metric ? text::formatSingle(toSingle(value / 100.0), "##0.00") + "m"
                    : longImperial(value);
    case LengthKind::PlanPercent:
      return text::formatSingle(toSingle(value / planLength), "#0.00%");
    case LengthKind::FoilPercent:
      return text::formatSingle(toSingle(value / foilLength), "#0.00%");
  }
  return {};
}

std::string FormatPanelLength(DisplayUnits units, double value) {
  if (units == DisplayUnits::Metric) {
    return text::formatSingle(toSingle(value / 100.0), "##0.000") + "m";
  }
  return longImperial(value);
}

Result<std::string> tryFormatPanelLength(DisplayUnits units, double value) {
  if (!std::isfinite(toSingle(value))) return Error{"Overflow", "K.O.R. Error", kErrorOverflow};
  return FormatPanelLength(units, value);
}

Result<std::string> tryFormatLength(DisplayUnits units, LengthKind kind, double value,
                                    double planLength, double foilLength) {
  if (!std::isfinite(toSingle(value))) return Error{"Overflow", "K.O.R. Error", kErrorOverflow};
  if ((kind == LengthKind::PlanPercent && planLength == 0) ||
      (kind == LengthKind::FoilPercent && foilLength == 0)) {
    return Error{"Division by zero", "K.O.R. Error", kErrorDivisionByZero};
  }
  const std::string text = FormatLength(units, kind, value, planLength, foilLength);
  if (text.find("NaN") != std::string::npos || text.find("Inf") != std::string::npos) {
    return Error{"Overflow", "K.O.R. Error", kErrorOverflow};
  }
  return text;
}

}  // namespace kor::units
