#pragma once
// The printouts of a window's picture: the 3D view and the shape analysis
// chart. The window renders its picture and hands it in as Picture::Figure;
// the page around it (the logo, the heading, where the picture goes and at
// what size) is laid out here, the same on a printer, in a PDF and in a test.

#include <string>

#include "core/board/board_record.h"
#include "core/printing/page_canvas.h"
#include "core/result.h"
#include "core/units/length_format.h"

namespace kor::printing {

// The 3D view's heading, centred under the logo, and the view's shape.
struct View3DPage {
  std::string boardName;                 // trimmed
  std::string designerName;              // up to its first NUL
  std::string length, width, thickness;  // as the panels show them
  double viewWidth = 0, viewHeight = 0;  // the shape of the view, any unit
};

// The heading's lines from the board: the foil's length, the widest width
// and the mid thickness in the display units.
View3DPage view3dPage(const board::BoardRecord& board, units::DisplayUnits units, double viewWidth,
                      double viewHeight);

// A box in device pixels.
struct PageBox {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PageBox&) const = default;
};

// The 3D view's sheet: the logo three text lines down, the heading, then the
// view keeping its shape, as wide as the sheet less 10 pixels each side and
// no taller than the room left, centred across. Returns where the picture
// went; an error when the view has no size or no room is left.
Result<PageBox> printView3DPage(PageCanvas& canvas, const View3DPage& page);

// The chart's sheet: the logo near the top, and the chart filling the rest
// of the sheet below it (the chart is laid out afresh for that box, so it
// keeps no shape of its own). Returns the box the chart was given.
Result<PageBox> printChartPage(PageCanvas& canvas);

}  // namespace kor::printing
