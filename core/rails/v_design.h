#pragma once
// The V designer's logic: the section at the deepest point of the V, the
// scales that fit it into the picture, the slider's angle, and the checks a
// V must pass before it is stored in the board.

#include <optional>
#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/shapelib/board_shape.h"
#include "core/units/length_format.h"

namespace kor::rails {

inline constexpr std::string_view kVWarningTitle = "V Warning";
inline constexpr int kVSliderMaximum = 200;  // tenths of a degree

// The half-width and thickness at the maximum V position. A section with no
// width is drawn 20 cm wide, one with no thickness 4 cm thick, and the
// warning says so; either warning is empty when not needed.
struct VSection {
  double halfWidth = 0;
  double thickness = 0;
  std::string widthWarning;
  std::string thicknessWarning;
};
VSection vSectionAt(const shapelib::BoardShape& shape, double x);

// Scales (pixels per cm) that fit the section into a picture: both shrink by
// 0.9 while the half-width plus 25 pixels and the label for 10 cm reach half
// the picture's width, or the thickness reaches its height less a label's
// height and 2. After 1000 reductions `failed` is set and they stop.
struct VScales {
  double x = 1, y = 1;
  bool failed = false;
};
VScales fitVScales(double halfWidth, double thickness, double xScale, double yScale,
                   int pictureWidth, int pictureHeight, double labelWidth, double labelHeight);
inline constexpr std::string_view kVScalingProblem =
    "There has been a problem scaling this section to the window.";

// The slider's place for an angle: tenths of a degree, held to the slider's
// range (the angle itself is kept as it is).
int vSliderValue(double angleDegrees);
// The angle box's text: one decimal (a whole angle shows ".0") and a degree sign.
std::string vAngleText(double angleDegrees);

// What the window's boxes hold when Accept is pressed.
struct VBoxes {
  std::string angle, start, maxPosition, end;
  std::optional<int> smoothing;  // the option chosen, none when none is
};
struct VDesign {
  float angle = 0, start = 0, maxPosition = 0, end = 0;
  board::Integer smoothing = 0;
  bool operator==(const VDesign&) const = default;
};
// Reads and checks the boxes: each position a length on the board (0 to the
// foil length), start <= maximum < end, the angle a number from 0 to below
// 90 degrees (a degree sign after it is allowed). The error is the message
// to show, titled "V Warning" or, for text that does not read, the parser's.
Result<VDesign> checkVDesign(const VBoxes& boxes, const board::BoardRecord& board);
// Stores an accepted V in the board.
void storeVDesign(board::BoardRecord& board, const VDesign& v);

}  // namespace kor::rails
