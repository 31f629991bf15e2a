/*
 * Puts a picture onto a sheet by registering it with a PainterPageCanvas as the Figure and letting
 * the core lay out the page, which then draws the Figure through the canvas. The print functions
 * work on a device that is already set up; the PDF functions set the paper and run the same print
 * functions on the PDF device.
 */
#include "apps/common/picture_printout.h"

#include "apps/common/board_printout.h"

namespace kor::qt {
namespace {

// Starts the canvas, lets `compose` lay out the sheet and ends the job.
Status printOn(PainterPageCanvas& canvas,
               const std::function<Result<kor::printing::PageBox>()>& compose) {
  if (!canvas.isActive()) return printerStartError();
  // A layout error is returned without finish(); the canvas's destructor then ends the painter.
  if (const auto placed = compose(); !placed) return placed.error();
  // Ending the job can fail too, so success is reported only after finish().
  if (!canvas.finish()) return printerEndError();
  return Ok{};
}

Status writeOnPaper(const std::filesystem::path& path, const std::string& title,
                    const kor::printing::PrinterSetup& setup,
                    const std::function<Status(QPagedPaintDevice&)>& print) {
  // The page setup and the printing are handed over as two separate callbacks, so `print` needs no
  // knowledge of the paper.
  return writePdfDocument(
      path, title, [&](QPagedPaintDevice& device) { applyPageSetup(device, setup); }, print);
}

}  // namespace

Status printView3D(QPagedPaintDevice& device, const kor::printing::View3DPage& page,
                   const QImage& view) {
  // Tested before a canvas opens the device. setPicture() would take a null image as a removal and
  // the sheet would come out without its figure.
  if (view.isNull()) return Error{"The 3D view could not be drawn for the printout."};
  PainterPageCanvas canvas(&device);
  canvas.setPicture(kor::printing::Picture::Figure, view);
  return printOn(canvas, [&] { return kor::printing::printView3DPage(canvas, page); });
}

Status printChart(QPagedPaintDevice& device, const PainterPageCanvas::Drawing& chart) {
  PainterPageCanvas canvas(&device);
  // The chart is registered as a drawing, so it is painted at the device's resolution instead of
  // being scaled from pixels.
  canvas.setDrawing(kor::printing::Picture::Figure, chart);
  return printOn(canvas, [&] { return kor::printing::printChartPage(canvas); });
}

Status writeView3DPdf(const std::filesystem::path& path, const kor::printing::View3DPage& page,
                      const QImage& view, const kor::printing::PrinterSetup& setup) {
  return writeOnPaper(path, "3D View of " + page.boardName, setup,
                      [&](QPagedPaintDevice& device) { return printView3D(device, page, view); });
}

Status writeChartPdf(const std::filesystem::path& path, const std::string& title,
                     const PainterPageCanvas::Drawing& chart,
                     const kor::printing::PrinterSetup& setup) {
  return writeOnPaper(path, title, setup,
                      [&](QPagedPaintDevice& device) { return printChart(device, chart); });
}

}  // namespace kor::qt
