#pragma once
// Reading one panel box into a board value.
//
// A box not edited since it was filled from the board stands for the board's
// exact value: its text is only that value rounded for display, and reading the
// text back would move the board a little on every recalculation. A box that
// cannot be read leaves its field as it was; the message goes to `errors`.

#include <optional>
#include <string_view>
#include <vector>

#include "core/designer/panel_values.h"
#include "core/result.h"
#include "core/units/length_parse.h"

namespace kor::designer {

// A length box read in its context (ParseLength); `exact` is the value the
// board holds for it. nullopt when the text cannot be read.
std::optional<float> readLengthBox(const PanelBox& box, float exact, units::ParseContext context,
                                   double planLength, double foilLength,
                                   std::vector<Error>& errors);

// An angle box: Val(text) degrees to radians. `exactRadians` is the board's
// angle. nullopt when the value does not fit a single-precision number.
std::optional<float> readAngleBox(const PanelBox& box, float exactRadians,
                                  std::vector<Error>& errors);

// A plain number box (the roundness): Val(text).
std::optional<float> readNumberBox(const PanelBox& box, float exact, std::vector<Error>& errors);

// A value worked out from boxes that does not fit a single-precision number.
std::optional<float> toSingle(double value, std::vector<Error>& errors);

// The message for a value that cannot be taken from the panels; description
// names the failure ("Overflow").
Error readPanelError(std::string_view description);

}  // namespace kor::designer
