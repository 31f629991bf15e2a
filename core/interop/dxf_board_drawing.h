#pragma once
// The board drawn flat at full size in millimetres, for a CNC, laser or
// hot-wire shop and for a plotter or template cutter.
//
// The cut drawing has one layer per operation, every contour closed:
//   OUTLINE      the whole outline, both halves, x along the board from the
//                stern (plan positions), y across, the stringer on y = 0;
//   PROFILE      the side view, the rocker from stern to bow and the deck
//                back, above the outline;
//   SECTION_1..5 the cross-sections at the five rail stations (stern to
//                bow), both halves, side by side below the outline, each on
//                its own bottom centre;
//   FINS         the fin box, the thrusters (both sides) and the deck box
//                where the board has them in use, as rectangles on the plan.
//
// The template drawing is what a shaper cuts a template from: the half
// outline closed along the stringer line and the profile, each with station
// ticks across the line (tail, mid, nose, the widest point, one foot in from
// each end), the stringer line extended past both ends for lining up, and the
// texts (board name, each station's position and measure) on a layer of
// their own.

#include "core/board/board_record.h"
#include "core/interop/dxf_drawing.h"

namespace kor::interop {

inline constexpr const char* kOutlineLayer = "OUTLINE";
inline constexpr const char* kProfileLayer = "PROFILE";
inline constexpr const char* kFinsLayer = "FINS";
inline constexpr const char* kStringerLayer = "STRINGER";
inline constexpr const char* kStationsLayer = "STATIONS";
inline constexpr const char* kTextLayer = "TEXT";
// "SECTION_1" ... "SECTION_5", stern to bow.
std::string sectionLayer(int n);

DxfDrawing boardCutDrawing(const board::BoardRecord& record);
DxfDrawing boardTemplateDrawing(const board::BoardRecord& record);

}  // namespace kor::interop
