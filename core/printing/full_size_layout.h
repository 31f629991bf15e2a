#pragma once
// How a full-size figure is tiled over sheets: the window of the figure each
// sheet shows, the overlap band every pair of neighbours shares and the
// alignment marks in those bands. Rows are lettered from the top (A), columns
// numbered from the board's stern (1); sheets are printed row by row.
//
// On the paper each sheet's printable area holds a strip of rulers down its
// left side, the window of the figure, and an information strip along its
// foot. Figure lengths are mm of board; a calibrated printer draws them
// larger or smaller on the page so that they come out true on the paper.

#include <string>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/printing/full_size_figure.h"
#include "core/printing/printer_calibration.h"
#include "core/result.h"

namespace kor::printing {

// Paper set aside inside the printable area, mm.
inline constexpr double kSheetPadMm = 1.5;     // all round: a line's half width stays inside
inline constexpr double kRulerStripMm = 16.0;  // down the left side
inline constexpr double kInfoStripMm = 34.0;   // along the foot
inline constexpr double kDefaultOverlapMm = 10.0;
inline constexpr double kMinOverlapMm = 4.0, kMaxOverlapMm = 50.0;
// Space kept round the figure so that its ticks and labels clear the edges.
inline constexpr double kFigureMarginMm = 8.0;

// The printable area of one sheet, mm of paper.
struct SheetArea {
  double widthMm = 0, heightMm = 0;
};

struct TileOptions {
  double overlapMm = kDefaultOverlapMm;
  PrinterCalibration calibration;
};

struct Tiling {
  int rows = 1, columns = 1;
  double overlap = kDefaultOverlapMm;  // figure mm
  // The window each sheet shows, figure mm, and the step between the
  // windows of neighbouring sheets (the window less the overlap).
  double windowWidth = 0, windowHeight = 0;
  double stepX = 0, stepY = 0;
  // Top-left corner of sheet A1's window, figure mm (y up).
  double left = 0, top = 0;
  // Where the window lies on the sheet: paper mm from the printable area's
  // top-left corner.
  double paperLeft = 0, paperTop = 0;
  PrinterCalibration calibration;
  int count() const { return rows * columns; }
};

// One sheet's window, figure mm.
struct SheetWindow {
  int row = 0, column = 0;  // 0-based
  double left = 0, top = 0, right = 0, bottom = 0;
  bool contains(canvas::Point p) const {
    return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
  }
};

// The tiling of the figure over sheets of that printable area; an error
// when the sheet is too small to hold a window of the figure and the rulers.
Result<Tiling> tileFigure(const FullSizeFigure& figure, SheetArea area, const TileOptions& options);

// Sheet `index` (0-based, row by row).
SheetWindow sheetWindow(const Tiling& tiling, int index);
// "B3 of 2×4": row letter, column number, rows × columns.
std::string sheetLabel(const Tiling& tiling, int index);
// The centres of the alignment marks, figure mm: two in each overlap band
// between neighbours, at the same figure point on both sheets.
std::vector<canvas::Point> alignmentMarks(const Tiling& tiling);
// Half the size of a mark's cross, mm: it stays inside its band.
double markHalfSize(const Tiling& tiling);

}  // namespace kor::printing
