/*
 * Prepares the V designer's section and slider, and decides whether the typed V may be stored. For
 * the picture, vSectionAt supplies a size above zero and fitVScales shrinks the scales until it
 * fits. For Accept, checkVDesign turns the boxes into a VDesign or the first error met, and
 * storeVDesign copies an accepted one into the board. The board is not changed before that last
 * step.
 */
#include "core/rails/v_design.h"

#include <algorithm>
#include <cmath>

#include "core/text/number_format.h"
#include "core/units/length_parse.h"

namespace kor::rails {
namespace {

Error vWarning(std::string text) { return Error{std::move(text), std::string(kVWarningTitle)}; }

// The fragments must bring their own spaces and comma, since they are joined directly to the fixed
// text.
std::string noSize(std::string_view what, std::string_view temporary, std::string_view affects) {
  return "The Maximum V position that you have selected has no" + std::string(what) +
         std::string(temporary) +
         "has been assigned to this point to make evaluation of the V easier. This will not "
         "affect the actual" +
         std::string(affects);
}

}  // namespace

VSection vSectionAt(const shapelib::BoardShape& shape, double x) {
  VSection s;
  s.halfWidth = shape.halfWidth(x);
  s.thickness = shape.thickness(x);
  if (!(s.halfWidth > 0.0)) {
    s.halfWidth = 10.0;
    s.widthWarning = noSize(" width,", " a temporary width of 20cm ", " width of the board!");
  }
  if (!(s.thickness > 0.0)) {
    s.thickness = 4.0;
    s.thicknessWarning =
        noSize(" thickness,", " a temporary thickness of 4cm ", " thickness of the board!");
  }
  return s;
}

VScales fitVScales(double halfWidth, double thickness, double xScale, double yScale,
                   int pictureWidth, int pictureHeight, double labelWidth, double labelHeight) {
  VScales s{xScale > 0.0 ? xScale : 1.0, yScale > 0.0 ? yScale : 1.0, false};
  int reductions = 0;
  // Both scales shrink together, which keeps their ratio. A half-width of 25 at scale 10 with a 30
  // pixel label needs 305 of the 300 pixels in half a 600 pixel picture; one step to scale 9 needs
  // 280 and fits, if the height does too.
  while (halfWidth * s.x + 25.0 + labelWidth >= pictureWidth / 2.0 ||
         thickness * s.y >= pictureHeight - (labelHeight + 2.0)) {
    // A label too large for the picture would never fit at any scale, so the count is what ends
    // the loop.
    if (++reductions > 1000) {
      s.failed = true;
      break;
    }
    s.x *= 0.9;
    s.y *= 0.9;
  }
  return s;
}

// A stored Single such as 13.7 is 13.69999...: it still shows as 137.
constexpr double kTenthSlack = 1e-4;

int vSliderValue(double angleDegrees) {
  if (!std::isfinite(angleDegrees)) return 0;
  // The floor drops further decimals, so 13.79 also gives 137. Angles above 20 degrees stay at the
  // slider's end, 200.
  return static_cast<int>(std::clamp(std::floor(angleDegrees * 10.0 + kTenthSlack), 0.0,
                                     static_cast<double>(kVSliderMaximum)));
}

std::string vAngleText(double angleDegrees) {
  return text::formatNumber(angleDegrees, "#0.0") + "\u00b0";
}

Result<VDesign> checkVDesign(const VBoxes& boxes, const board::BoardRecord& board) {
  const auto position = [](const std::string& text) {
    return units::ParseLength(text, units::ParseContext::Short);
  };
  // The boxes are read in the order start, maximum, end, and the first that fails to parse decides
  // the message.
  const auto start = position(boxes.start);
  if (!start) return start.error();
  const auto maxPosition = position(boxes.maxPosition);
  if (!maxPosition) return maxPosition.error();
  const auto end = position(boxes.end);
  if (!end) return end.error();
  const double length = board.FoilPosition[5];
  for (const float x : {*start, *maxPosition, *end}) {
    if (x < 0.0f || x > length) {
      return vWarning(
          "The V positions must lie on the board, from the stern (0) to the bow (" +
          units::FormatLength(units::DisplayUnits::Metric, units::LengthKind::Short, length) +
          ").");
    }
  }
  // Equal positions pass here; those that leave no room before the end get their own message
  // further down.
  if (*start > *maxPosition || *maxPosition > *end || *start > *end) {
    return vWarning(
        "Your V positions are in an illegal order they should be positioned so that 'V start' "
        "<= 'V maximum' < 'V end'");
  }
  std::string angleText = boxes.angle;
  // Degree signs go first and spaces second, so "12.5 °" becomes "12.5 " and then "12.5". The sign
  // can take more than one byte, hence the comparison by the tail's size.
  for (const std::string_view tail : {std::string_view("\u00b0"), std::string_view(" ")}) {
    while (angleText.size() >= tail.size() &&
           angleText.compare(angleText.size() - tail.size(), tail.size(), tail) == 0) {
      angleText.resize(angleText.size() - tail.size());
    }
  }
  const auto angle = units::ParseNumber(angleText);
  if (!angle) return units::parseLengthError(angle.error().message, angle.error().code);
  if (*angle < 0.0f) {
    return vWarning(
        "You have specified a V angle less than zero, this will be impossible to shape, you "
        "must alter it before continuing.");
  }
  if (*angle >= 90.0f) {
    return vWarning(
        "You have specified a V angle of 90\u00b0 or more, this will be impossible to shape, "
        "you must alter it before continuing.");
  }
  // The maximum may sit on the start but not on the end, and a V of zero angle is held to this
  // too.
  if (*start == *end || *end == *maxPosition) {
    return vWarning(
        "The vee start and the vee end are at the same position. Please adjust so that the "
        "start position is less that or equal to the maximum position and the end position is "
        "greater than the maximum position. This applies even if the vee angle is zero!");
  }
  // The board's own smoothing is the default and remains when no option was chosen.
  VDesign v{*angle, *start, *maxPosition, *end, board.VSmoothing};
  if (boxes.smoothing) v.smoothing = static_cast<board::Integer>(*boxes.smoothing);
  return v;
}

// Copies without checking, so the V should come from checkVDesign.
void storeVDesign(board::BoardRecord& board, const VDesign& v) {
  board.VMaxAngle = v.angle;
  board.VStart = v.start;
  board.VMaxPosition = v.maxPosition;
  board.VEnd = v.end;
  board.VSmoothing = v.smoothing;
}

}  // namespace kor::rails
