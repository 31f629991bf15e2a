#pragma once
// The full-size templates printed sheet by sheet on a PageCanvas: the figure
// at 1:1 (times the printer's calibration) tiled over the sheets' printable
// areas, and on every sheet its label, the board, the template kind, a map
// of the sheets with this one shaded, rulers of 100 mm and 4 in across and
// down, the calibration in use, the overlap bands and their alignment marks.
// Nothing is drawn outside the canvas's printable area. Also the ruler sheet
// the user measures to calibrate a printer.

#include <string>

#include "core/board/board_record.h"
#include "core/printing/board_printouts.h"
#include "core/printing/full_size_figure.h"
#include "core/printing/full_size_layout.h"
#include "core/printing/page_canvas.h"
#include "core/result.h"

namespace kor::printing {

// Drawing lines trace well at this weight, mm of paper.
inline constexpr double kTemplateLineMm = 0.35;
inline constexpr double kMarkLineMm = 0.15;
inline constexpr double kRulerLineMm = 0.2;
// The bars of the ruler sheet: 100 mm, and 10 in where the sheet holds it.
inline constexpr double kCalibrationBarMm = 100.0;
inline constexpr double kCalibrationLongBarMm = 254.0;

struct FullSizeRequest {
  FullSizeKind kind = FullSizeKind::Plan;
  std::string fileName;  // the board's file name, shown on every sheet
  units::DisplayUnits units = units::DisplayUnits::Metric;
  TileOptions tiles;
  int firstPage = 1;  // 1-based
  int lastPage = 0;   // 0 or beyond the count: the last sheet
};

// The printable area of the canvas's sheets, mm.
SheetArea printableArea(const PageCanvas& canvas);
// The tiling of the board's template on sheets of that printable area; its
// count() is the "sheets needed" figure.
Result<Tiling> fullSizeTiling(const board::BoardRecord& board, const FullSizeRequest& request,
                              SheetArea area);

// Returns the tiling the sheets were printed with.
Result<Tiling> printFullSizeTemplate(PageCanvas& canvas, const board::BoardRecord& board,
                                     const FullSizeRequest& request,
                                     const PrintProgress& progress = {});

// One sheet of bars to measure, drawn without any calibration.
Status printCalibrationSheet(PageCanvas& canvas, const std::string& printerName);

}  // namespace kor::printing
