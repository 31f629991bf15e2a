#pragma once
// The printouts of a window's picture on a Qt paged device (a printer or a
// PDF writer): the 3D view's rendering copied onto its sheet, the chart
// painted into its box, the sheet around them laid out by the core.

#include <QImage>
#include <QPagedPaintDevice>
#include <filesystem>
#include <string>

#include "apps/common/painter_page_canvas.h"
#include "core/printing/picture_page.h"
#include "core/printing/printer_setup.h"
#include "core/result.h"

namespace kor::qt {

// The 3D view's sheet on the device (already set up), the view's rendering
// handed in.
Status printView3D(QPagedPaintDevice& device, const kor::printing::View3DPage& page,
                   const QImage& view);
// The chart's sheet on the device: `chart` paints the chart into its box.
Status printChart(QPagedPaintDevice& device, const PainterPageCanvas::Drawing& chart);

// The same as PDF files with the kind's paper ("3D Printout", "Shape
// Analysis"); the file is replaced only when the whole document was made.
Status writeView3DPdf(const std::filesystem::path& path, const kor::printing::View3DPage& page,
                      const QImage& view, const kor::printing::PrinterSetup& setup);
Status writeChartPdf(const std::filesystem::path& path, const std::string& title,
                     const PainterPageCanvas::Drawing& chart,
                     const kor::printing::PrinterSetup& setup);

}  // namespace kor::qt
