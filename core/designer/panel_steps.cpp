/*
 * Carries out spinner clicks on the length, angle and roundness boxes. A click finds its box,
 * works out the next value from the text shown there, and writes it back through edit(), so the
 * box then counts as typed. Length steps are handed to units::StepLength with a context and
 * multiplier chosen from the box's panel and index; angles and roundness are stepped here against
 * their own limits. Only the roundness step also writes to the board.
 */
#include "core/designer/panel_steps.h"

#include <cmath>

#include "core/designer/show_board_in_panels.h"
#include "core/text/number_format.h"
#include "core/text/val.h"
#include "core/units/step_length.h"

namespace kor::designer {

using units::ParseContext;

bool isLengthBox(BoxRef ref) {
  switch (ref.panel) {
    case Panel::PlanLengths:
    case Panel::FoilLengths:
    case Panel::Widths:
    case Panel::Wingers:
    case Panel::Lifts:
    case Panel::Thickness:
      return true;
    default:
      return false;
  }
}

units::ParseContext lengthBoxContext(BoxRef ref) {
  if (ref.panel == Panel::PlanLengths) {
    if (ref.index == 4) return ParseContext::Long;
    if (ref.index == 2) return ParseContext::PlanMid;
  }
  if (ref.panel == Panel::FoilLengths) {
    if (ref.index == 5) return ParseContext::Long;
    if (ref.index == 2) return ParseContext::FoilMid;
  }
  return ParseContext::Short;
}

// The multiplier follows the reading context, so the two cannot disagree: a metric click of 0.1 cm
// becomes 1 cm on a board length and 0.2 cm on a mid position.
double lengthStepMultiplier(BoxRef ref) {
  switch (lengthBoxContext(ref)) {
    case ParseContext::Long:
      return 10;
    case ParseContext::PlanMid:
    case ParseContext::FoilMid:
      return 2;
    case ParseContext::Short:
      break;
  }
  return 1;
}

Status stepLengthBox(PanelValues& values, BoxRef ref, int direction,
                     const board::BoardRecord& board, const PanelOptions& options) {
  PanelBox* box = findBox(values, ref);
  if (box == nullptr || !isLengthBox(ref)) return Error{"Invalid procedure call or argument"};
  // While the box shows the distance from the bow, an up click has to shorten that distance. The
  // station then moves towards the bow, just as it does when shown from the stern.
  const bool entryFromBow = ref == BoxRef{Panel::FoilLengths, 3} &&
                            options.entryDisplay == units::EntryPointDisplay::RelativeToBow;
  if (entryFromBow) direction = -direction;
  auto text = units::StepLength(
      direction, lengthBoxContext(ref), box->text, lengthStepMultiplier(ref), options.units,
      options.midDisplay, board.PlanPosition[board::kPlanBow], board.FoilPosition[board::kFoilBow]);
  if (!text) return text.error();
  box->edit(std::move(*text));
  return Ok{};
}

AngleLimits angleLimits(BoxRef ref) {
  if (ref.panel != Panel::PlanAngles) return AngleLimits::None;
  // Index 0 is the tail; nose and bow share one range.
  return ref.index == 0 ? AngleLimits::PlanTail : AngleLimits::PlanNoseOrBow;
}

// The limits test the value before the step. A tail angle of 0.2 may step down to 0, but 0 may not
// step down further; a nose angle of -0.2 may step up to 0 and from there only down. Any direction
// not above 0 counts as down.
std::optional<std::string> stepAngleText(std::string_view text, int direction, AngleLimits limits) {
  const double v = text::val(text);
  const bool up = direction > 0;
  bool allowed = true;
  switch (limits) {
    case AngleLimits::None:
      break;
    case AngleLimits::PlanTail:
      allowed = up ? (v >= 0 && v < 89.7) : (v >= 0.2 && v <= 89.7);
      break;
    case AngleLimits::PlanNoseOrBow:
      allowed = up ? (v >= -89.7 && v <= -0.2) : (v > -89.7 && v <= 0);
      break;
  }
  if (!allowed) return std::nullopt;
  const double next = v + (up ? 0.2 : -0.2);
  return text::formatNumber(next, "#0.000") + std::string(kDegreeSign);
}

bool stepAngleBox(PanelValues& values, BoxRef ref, int direction) {
  PanelBox* box = findBox(values, ref);
  const bool angleBox = ref.panel == Panel::PlanAngles || ref.panel == Panel::DeckAngles ||
                        ref.panel == Panel::KickAngles;
  if (box == nullptr || !angleBox) return false;
  auto text = stepAngleText(box->text, direction, angleLimits(ref));
  if (!text) return false;
  box->edit(std::move(*text));
  return true;
}

// A down step needs at least 1.05, so 1.05 gives 1.000 while 1.02 is refused. Values below 1 do
// not step either way.
std::optional<std::string> stepRoundnessText(std::string_view text, int direction) {
  const double v = text::val(text);
  double next = v;
  if (direction > 0 && v >= 1) next = v + 0.05;
  if (direction < 0 && v >= 1.05) next = v - 0.05;
  // An unchanged value means no step applied, which also covers direction 0.
  if (next == v) return std::nullopt;
  return text::formatNumber(next, "0.000");
}

std::optional<float> stepRoundness(PanelValues& values, int direction, board::BoardRecord& board) {
  PanelBox& box = values.PlanRound.Round;
  auto text = stepRoundnessText(box.text, direction);
  if (!text) return std::nullopt;
  box.edit(std::move(*text));
  // Reading the value back from the box gives the board the rounded number on show: 1.2341 stepped
  // up is displayed as 1.284, and 1.284 is stored.
  board.TailRoundness = static_cast<float>(text::val(box.text));
  return board.TailRoundness;
}

// This is the derivative of c x t^(1/r). With c = 4, r = 2 and t = 25 it gives 4 / 2 x 25^(-0.5) =
// 0.4. The roundness must not be 0, and above 1 the exponent is negative, so t must be above 0 for
// a finite result.
double tailMarkerAngle(const board::BoardRecord& board) {
  const double r = board.TailRoundness;
  const double t = board.PlanPosition[board::kPlanTail];
  return board.TailCurveFactor / r * std::pow(t, 1 / r - 1);
}

}  // namespace kor::designer
