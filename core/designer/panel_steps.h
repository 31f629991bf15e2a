#pragma once
// The spinners beside the panel boxes: one click changes the box's text by one
// step without recalculating the board.

#include <optional>
#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/designer/panel_values.h"
#include "core/result.h"
#include "core/units/length_parse.h"

namespace kor::designer {

// --- Lengths -------------------------------------------------------------
// A click is 0.1 cm in metric and 0.3175 cm in imperial, times the box's
// multiplier: 10 for the board lengths, 2 for the mid positions, 1 otherwise.

// The boxes of PlanLengths, FoilLengths, Widths, Wingers, Lifts and Thickness.
bool isLengthBox(BoxRef ref);
// The context a length box is read in: board lengths Long, mids PlanMid and
// FoilMid, everything else Short.
units::ParseContext lengthBoxContext(BoxRef ref);
double lengthStepMultiplier(BoxRef ref);

// One click on a length box: direction +1 up, -1 down. The entry box steps the
// other way while it shows the distance from the bow. The mid boxes are read
// against the board's lengths. On success the box holds the new text and counts
// as edited; an error (the text cannot be read or the new value shown) leaves
// the box as it was.
Status stepLengthBox(PanelValues& values, BoxRef ref, int direction,
                     const board::BoardRecord& board, const PanelOptions& options);

// --- Angles --------------------------------------------------------------
// 0.2 degree a click, shown "#0.000" with a degree sign. The plan tail angle
// steps up only from [0, 89.7) and down only from [0.2, 89.7]; the nose and bow
// angles up only from [-89.7, -0.2] and down only from (-89.7, 0]. Deck and
// kick angles have no limits.

enum class AngleLimits { None, PlanTail, PlanNoseOrBow };
AngleLimits angleLimits(BoxRef ref);

// The new text, or nullopt when the value may not step that way.
std::optional<std::string> stepAngleText(std::string_view text, int direction, AngleLimits limits);

// One click on an angle box; false when nothing changed.
bool stepAngleBox(PanelValues& values, BoxRef ref, int direction);

// --- Roundness -----------------------------------------------------------
// +0.05 from values of at least 1, -0.05 from values of at least 1.05, so it
// never goes below 1; shown "0.000".

std::optional<std::string> stepRoundnessText(std::string_view text, int direction);

// One click on the roundness box. The new roundness goes into the board at once
// (the tail curve is redrawn from it); nullopt when nothing changed.
std::optional<float> stepRoundness(PanelValues& values, int direction, board::BoardRecord& board);

// The angle of the marker drawn at the tail point after a roundness step, the
// elliptical curve's slope there: (c / r) x t^(1/r - 1), r the roundness, t the
// tail position and c the curve coefficient the shape library left in the board.
double tailMarkerAngle(const board::BoardRecord& board);

}  // namespace kor::designer
