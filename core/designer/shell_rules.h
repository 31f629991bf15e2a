#pragma once
// The designer shell's rules as plain data logic, kept apart from the widgets
// so they can be tested without a window: the enabled state of
// the file commands and of the flexi-curve segment buttons, resetting a flexi
// curve, the standard view height and the twips the stored places are kept in.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/designer/design_mode.h"

namespace kor::designer {

// Stored window places and heights are in twips, 15 to a screen pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int pixelsFromTwips(int twips) { return twips / kTwipsPerPixel; }
constexpr int twipsFromPixels(int pixels) { return pixels * kTwipsPerPixel; }

// The view's standard height in twips for a main window of the given height
// in twips: 0.4362139917695 of the whole window, raised to a multiple of 30.
int standardViewHeight(int windowHeightTwips);

// Coming back to the plan shape, the 3D viewer or the analysis from a mode
// that showed the foil panels recalculates a 2D-scale board's plan length
// along its rocker line, since the foil may have changed there.
bool recalculatesPlanLength(int mode, int previousMode, bool scaleMode3D, bool fromButton);

// Flexi-curve segments: keys of their ToolbarBez buttons, in segment order.
inline constexpr int kSegmentCount = board::kSegmentCount;
using board::kSegmentKeys;

// A segment button is enabled when its segment is a flexi curve (±1), belongs
// to the mode (plan 0-5 in modes 0 and 4; deck and rocker 6-15 in modes 1, 5
// and 8; deck 6-10 in mode 6; rocker 11-15 in mode 7) and, for the winger
// segments, when that winger is on.
bool segmentButtonEnabled(int segment, int mode, const board::BoardRecord& record);

// The two point indices whose handles a reset of the segment moves back onto
// their knots; nothing when the board's winger fields leave the plan's first
// segments undefined.
std::optional<std::array<int, 2>> segmentResetPoints(int segment, const board::BoardRecord& record);
// Sets both handles of the segment back onto their own knots; false when
// there was nothing to reset.
bool resetFlexiSegment(board::BoardRecord& record, int segment);

// The enabled state of the File commands for a number of loaded boards (0 to
// 10) in a design mode.
struct FileCommandState {
  bool open = false;
  bool close = false;
  bool save = false;  // also Save As, Save Picture and Export VRML
  bool preservePicture = false;
  bool operator==(const FileCommandState&) const = default;
};
FileCommandState fileCommandState(int boardCount, int mode);

// The Scales menu's fixed lengths: 5 to 13 feet.
inline constexpr int kFirstScaleFeet = 5;
inline constexpr int kLastScaleFeet = 13;
constexpr double userScaleLength(int feet) { return feet * 30.48; }
// "5ft or 152cm".
std::string userScaleEntryText(int feet);

// CaptionTexts: the words the panels label their rows with and the main
// caption, by key: "Stern", "Winger1", "Winger2", "Tail", "Mid", "Entry",
// "Nose", "Bow", "Board", "Main" and "Cancel"; empty for another key.
std::string_view captionText(std::string_view key);

// PointColours: the colours of the station markers and the panels' swatches,
// by plan point (stern, tail, mid, nose, bow, winger 1, winger 2).
inline constexpr std::array<canvas::Color, 7> kPointColours = {
    {{0, 0, 255}, {255, 0, 0}, {255, 255, 0}, {0, 128, 0}, {0, 0, 0}, {0, 0, 128}, {255, 0, 255}}};

}  // namespace kor::designer
