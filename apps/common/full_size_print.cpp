/*
 * Prints full-size templates and the calibration sheet on a Qt paged device, or into a PDF through
 * writePdfDocument. Both go through one helper that opens the canvas, runs the core's drawing and
 * turns start and end failures into printer errors. A caller with its own device puts the paper on
 * first with applyFullSizePaper and then prints. The tiling used travels out of the callbacks
 * through a captured local.
 */
#include "apps/common/full_size_print.h"

#include <QPageLayout>
#include <functional>

#include "apps/common/board_printout.h"
#include "apps/common/painter_page_canvas.h"

namespace kor::qt {
namespace {

void setPage(QPagedPaintDevice& device, printing::PageSizeMm page, double marginMm) {
  // A custom size given upright, turned when it is wider than tall, so the
  // print dialog and the PDF reader see its orientation.
  const bool wide = page.width > page.height;
  // A page 900 wide and 300 high becomes a 300 by 900 size with Landscape, which Qt turns back to
  // 900 wide. A square page counts as upright.
  const QSizeF upright = wide ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
  QPageLayout layout(QPageSize(upright, QPageSize::Millimeter, {}, QPageSize::FuzzyMatch),
                     wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
  device.setPageLayout(layout);
}

// Runs one whole job on a canvas. The discard callback is called only when print fails, not when
// the canvas cannot start or finish. It must run before the return, which destroys the canvas.
Status onCanvas(QPagedPaintDevice& device,
                const std::function<Status(printing::PageCanvas&)>& print,
                const std::function<void()>& discard = {}) {
  PainterPageCanvas canvas(&device);
  if (!canvas.isActive()) return printerStartError();
  if (Status printed = print(canvas); !printed) {
    // A stopped or failed job is discarded while it is still open, so the
    // printer never finishes its sheets.
    if (discard) discard();
    return printed;
  }
  if (!canvas.finish()) return printerEndError();
  return Ok{};
}

}  // namespace

void applyFullSizePaper(QPagedPaintDevice& device, const printing::FullSizePaper& paper,
                        const board::BoardRecord& board, const printing::FullSizeRequest& request,
                        double marginMm) {
  // Only a roll's length depends on the board, so for cut sheets the figure is left empty and the
  // board is not measured.
  const printing::FullSizeFigure figure =
      paper.roll() ? printing::fullSizeFigure(request.kind, board, request.units)
                   : printing::FullSizeFigure{};
  setPage(device, printing::fullSizePageSize(paper, figure, marginMm, request.tiles.calibration),
          marginMm);
}

Result<printing::Tiling> printFullSize(QPagedPaintDevice& device, const board::BoardRecord& board,
                                       const printing::FullSizeRequest& request,
                                       const printing::PrintProgress& progress,
                                       const std::function<void()>& discard) {
  printing::Tiling used;
  // The helper returns only a Status, so the lambda leaves the tiling in used, which is read only
  // after success.
  const Status printed = onCanvas(
      device,
      [&](printing::PageCanvas& canvas) -> Status {
        auto tiling = printing::printFullSizeTemplate(canvas, board, request, progress);
        if (!tiling) return tiling.error();
        used = *tiling;
        return Ok{};
      },
      discard);
  if (!printed) return printed.error();
  return used;
}

Status printCalibration(QPagedPaintDevice& device, const std::string& printerName) {
  return onCanvas(device, [&](printing::PageCanvas& canvas) {
    return printing::printCalibrationSheet(canvas, printerName);
  });
}

Result<printing::Tiling> writeFullSizePdf(const std::filesystem::path& path,
                                          const board::BoardRecord& board,
                                          const printing::FullSizeRequest& request,
                                          const printing::FullSizePaper& paper) {
  printing::Tiling used;
  // The tiling is set while drawing but returned only once the file is written too, so a failed
  // write gives the error instead. Paper and drawing use the same request, which keeps page size
  // and tiling on the same units and calibration.
  const Status written = writePdfDocument(
      path, printing::fullSizeKindName(request.kind) + " of " + request.fileName,
      [&](QPagedPaintDevice& device) { applyFullSizePaper(device, paper, board, request); },
      [&](QPagedPaintDevice& device) -> Status {
        auto tiling = printFullSize(device, board, request);
        if (!tiling) return tiling.error();
        used = *tiling;
        return Ok{};
      });
  if (!written) return written.error();
  return used;
}

Status writeCalibrationPdf(const std::filesystem::path& path,
                           const printing::FullSizePaper& paper) {
  return writePdfDocument(
      path, "Printer Calibration",
      [&](QPagedPaintDevice& device) {
        // This sheet shows no board, so the figure and the calibration are passed as defaults. The
        // same margin goes into the page size and the layout, so the two agree.
        setPage(device, printing::fullSizePageSize(paper, {}, kFullSizePdfMarginMm, {}),
                kFullSizePdfMarginMm);
      },
      [&](QPagedPaintDevice& device) { return printCalibration(device, "PDF"); });
}

}  // namespace kor::qt
