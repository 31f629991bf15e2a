#pragma once
// The rail designer's pictures, drawn on a canvas: a section (whole or half,
// with its numbers), the small plan view beside it, the values table, the
// flow chart of one rail parameter along the board, and the library's
// preview of a rail. None of them clears the canvas: the window clears it to
// white or to the picture it holds.

#include <array>
#include <string_view>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/rails/rail_sections.h"
#include "core/shapelib/board_shape.h"
#include "core/units/length_format.h"

namespace kor::rails {

enum class RailView { Whole, Half };

// Pixels per cm, and the device point where the bottom at the stringer lies.
struct RailFrame {
  double scale = 1.0;
  double originX = 0.0, originY = 0.0;
};

// Whole: the full width fills 1/1.1 of the picture, the stringer in the
// middle; Half: the half width does, the stringer on the right edge. Either
// way the bottom sits 30 pixels above the lower edge, and a section too thick
// for the height left below the four lines of numbers is fitted to 1/1.05 of
// it. A section of no size keeps the scale 1.
RailFrame fitRailFrame(double width, double thickness, RailView view, int pictureWidth,
                       int pictureHeight);

// The section's outline in the frame (when it has width and thickness), and
// the heading (the section's name or where the slice is) with its plan width,
// thickness and V angle in the top left corner.
void drawRailSection(canvas::Canvas& canvas, const RailSection& section,
                     const board::RailShape& rail, const RailFrame& frame, std::string_view heading,
                     units::DisplayUnits units, bool antialias);
// A small plan view of the board in the top right corner with a line across
// it at x.
void drawSmallPlan(canvas::Canvas& canvas, const shapelib::BoardShape& shape, double x);
// The values table of the five section rails, from the top left corner.
void drawValuesTable(canvas::Canvas& canvas,
                     const std::array<board::RailShape, kSectionCount>& rails);
// The parameter of slider `slider` (rail_sliders.h) from the stern to the bow
// every 5 cm, the five sections marked and labelled with their values.
void drawFlowChart(canvas::Canvas& canvas, const shapelib::BoardShape& shape, int slider);
// A rail's preview at a section's size, fitted to the whole canvas.
void drawRailPreview(canvas::Canvas& canvas, const RailSection& section,
                     const board::RailShape& rail, bool antialias);

}  // namespace kor::rails
