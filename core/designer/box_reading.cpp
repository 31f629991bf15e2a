/*
 * Reads panel boxes into single-precision values; failures are added to the caller's list, so
 * several boxes can be read in turn and their messages shown together.
 */
#include "core/designer/box_reading.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "core/text/val.h"

namespace kor::designer {

Error readPanelError(std::string_view description) {
  return Error{
      "There has been an error getting the values you have input. This error cannot be "
      "corrected, the error was '" +
          std::string(description) + "'.",
      "K.O.R. Error", units::kErrorOverflow};
}

std::optional<float> toSingle(double value, std::vector<Error>& errors) {
  // The comparison is written negated so that NaN is refused as well: any comparison with NaN is
  // false, and a plain "greater than" test would let it through.
  if (!(std::fabs(value) <= FLT_MAX)) {
    errors.push_back(readPanelError("Overflow"));
    return std::nullopt;
  }
  return static_cast<float>(value);
}

std::optional<float> readLengthBox(const PanelBox& box, float exact, units::ParseContext context,
                                   double planLength, double foilLength,
                                   std::vector<Error>& errors) {
  if (!box.edited) return exact;
  auto value = units::ParseLength(box.text, context, planLength, foilLength);
  if (!value) {
    errors.push_back(value.error());
    return std::nullopt;
  }
  return *value;
}

std::optional<float> readAngleBox(const PanelBox& box, float exactRadians,
                                  std::vector<Error>& errors) {
  if (!box.edited) return exactRadians;
  // The range check comes after the conversion, so it is the radians that must fit: "45" becomes
  // about 0.785.
  return toSingle(text::val(box.text) * kRadiansPerDegree, errors);
}

std::optional<float> readNumberBox(const PanelBox& box, float exact, std::vector<Error>& errors) {
  if (!box.edited) return exact;
  return toSingle(text::val(box.text), errors);
}

}  // namespace kor::designer
