/*
 * Puts a board's printouts on a Qt paged device and also makes them into PDF files. The PDF
 * functions hand writePdfDocument two callbacks: the first lays out the paper on the writer, the
 * second opens a PainterPageCanvas on that writer and lets the core draw. The layout goes on
 * before the canvas starts painting. Each drawing step returns a Status, and the target file is
 * written only after drawing has succeeded.
 */
#include "apps/common/board_printout.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>
#include <vector>

#include "apps/common/painter_page_canvas.h"
#include "core/files/safe_file_writer.h"

namespace kor::qt {

using kor::printing::PrintoutKind;

namespace {

// A quarter of an inch, which makes 75 dots at kPdfDpi.
constexpr double kMarginMm = 6.35;
constexpr int kPdfDpi = 300;

// The kind's paper (turned by `orient` when given), then the printout.
Status writePdf(const std::filesystem::path& path, const std::string& title,
                const kor::printing::PrinterSetup& setup,
                const std::function<Status(QPagedPaintDevice&)>& print,
                const std::function<void(QPagedPaintDevice&)>& orient = {}) {
  return writePdfDocument(
      path, title,
      [&](QPagedPaintDevice& device) {
        // This has to come before orient: it sets the orientation from the setup, which would undo
        // a turn, and orient measures the layout it leaves behind.
        applyPageSetup(device, setup);
        if (orient) orient(device);
      },
      print);
}

}  // namespace

Error printerStartError() {
  return Error{"Cannot load the printer information, 'the printer could not be started'.",
               "Printer Error"};
}

Error printerEndError() {
  return Error{"There has been a printer Error, you will have to try to print the template again!",
               "Printer Error"};
}

Status writePdfDocument(const std::filesystem::path& path, const std::string& title,
                        const std::function<void(QPagedPaintDevice&)>& setup,
                        const std::function<Status(QPagedPaintDevice&)>& print) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The block ends the writer's life before the buffer is read, so nothing can still be added to
    // the bytes that go to the file.
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDpi);
    writer.setCreator("K.O.R.");
    writer.setTitle(QString::fromStdString(title));
    setup(writer);
    // Everything so far is in memory, so returning here leaves the file at path untouched.
    if (Status printed = print(writer); !printed) return printed;
  }
  const QByteArray& bytes = buffer.data();
  // The view does not copy the bytes, so buffer must outlive this call. The size is passed along
  // because a PDF may hold zero bytes.
  return files::writeFileSafely(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Every kind other than FullDetails shares the one third-template section.
std::string_view printoutSection(PrintoutKind kind) {
  return kind == PrintoutKind::FullDetails ? kor::printing::kFullDetails
                                           : kor::printing::kThirdTemplate;
}

void applyPageSetup(QPagedPaintDevice& device, const kor::printing::PrinterSetup& setup) {
  QPageLayout layout = device.pageLayout();
  // When no paper is found only the size is skipped; orientation and margins are still applied
  // below.
  if (const auto* paper = kor::printing::findPaperSize(setup.paperSize)) {
    // A size Qt knows (fanfold, A4, ...) is given as that size, so the print
    // dialog lists it as the chosen paper.
    layout.setPageSize(
        QPageSize(QSizeF(paper->widthMm, paper->heightMm), QPageSize::Millimeter,
                  QString::fromUtf8(paper->text.data(), static_cast<qsizetype>(paper->text.size())),
                  QPageSize::FuzzyMatch));
  }
  layout.setOrientation(setup.orientation == kor::printing::kLandscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
  // The units must be set before the margins, which are read in the layout's current units: 6.35
  // taken as points would be only about 2.2 mm.
  layout.setUnits(QPageLayout::Millimeter);
  layout.setMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm));
  device.setPageLayout(layout);
}

// Measures the page both ways and keeps the better one. It starts from the layout already on the
// device, so applyPageSetup must have run. Full details are left as the setup has them.
void orientTemplatePage(QPagedPaintDevice& device, board::BoardRecord& board, PrintoutKind kind) {
  if (kind == PrintoutKind::FullDetails) return;
  QPageLayout layout = device.pageLayout();
  const double length = kor::printing::templateLength(kind, board);
  struct Choice {
    QPageLayout::Orientation orientation;
    int sheets;
    bool fits;
  };
  std::vector<Choice> choices;
  for (const auto orientation : {layout.orientation(), layout.orientation() == QPageLayout::Portrait
                                                           ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait}) {
    layout.setOrientation(orientation);
    // The paint rectangle is the page less its margins. An upright A4 page gives 210 - 12.7 =
    // 197.3 mm, cut to 197 for the sheet count, and a height of 284.3 mm, passed as 28.43 cm.
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    // Millimetres as the pixels: ten to the centimetre.
    choices.push_back(
        {orientation,
         kor::printing::thirdScalePageCount(length, 10, static_cast<int>(paint.width())),
         kor::printing::templateFitsSheet(kind, board, paint.height() / 10)});
  }
  // The loop tries the current orientation first, so index 0 is the page as it was and index 1 the
  // turned one.
  const Choice& kept = choices[0];
  const Choice& turned = choices[1];
  // A turned page that does not fit is never taken. If only the turned page fits, it wins even
  // with more sheets; if both fit, 3 sheets against 2 turns the page and 2 against 2 does not.
  const bool turn = turned.fits && (!kept.fits || turned.sheets < kept.sheets);
  // The loop leaves the layout turned, so the orientation has to be set again even when the page
  // stays as it was.
  layout.setOrientation(turn ? turned.orientation : kept.orientation);
  device.setPageLayout(layout);
}

Status printBoard(QPagedPaintDevice& device, board::BoardRecord& board, PrintoutKind kind,
                  const kor::printing::PrintRequest& request,
                  const kor::printing::PrintProgress& progress) {
  PainterPageCanvas canvas(&device);
  if (!canvas.isActive()) return printerStartError();
  Status printed =
      kind == PrintoutKind::FullDetails
          ? kor::printing::printFullDetails(canvas, board, request, progress)
          : kor::printing::printThirdScaleTemplate(canvas, board, kind, request, progress);
  if (!printed) return printed;
  // Finishing explicitly lets a failure at the end of the job be reported to the caller.
  if (!canvas.finish()) return printerEndError();
  return Ok{};
}

Status printOrderForm(QPagedPaintDevice& device, board::BoardRecord& board,
                      const kor::printing::OrderForm& form, const QImage& shopLogo) {
  PainterPageCanvas canvas(&device);
  if (!canvas.isActive()) return printerStartError();
  // The logo must be on the canvas before printOrderForm, because the form is drawn within that
  // call.
  canvas.setPicture(kor::printing::Picture::ShopLogo, shopLogo);
  if (Status printed = kor::printing::printOrderForm(canvas, board, form); !printed) {
    return printed;
  }
  if (!canvas.finish()) return printerEndError();
  return Ok{};
}

Status writeOrderPdf(const std::filesystem::path& path, board::BoardRecord& board,
                     const kor::printing::OrderForm& form, const QImage& shopLogo,
                     const kor::printing::PrinterSetup& setup) {
  const char* title =
      form.type == kor::printing::OrderFormType::Order ? "Order Form of " : "Board Summary of ";
  // No orient callback is given, so the form keeps the setup's orientation. The lambda may capture
  // by reference because writePdf runs it before returning.
  return writePdf(path, title + form.fileName, setup, [&](QPagedPaintDevice& device) {
    return printOrderForm(device, board, form, shopLogo);
  });
}

Status writeBoardPdf(const std::filesystem::path& path, board::BoardRecord& board,
                     PrintoutKind kind, const kor::printing::PrintRequest& request,
                     const kor::printing::PrinterSetup& setup) {
  return writePdf(
      path, kor::printing::printoutTitle(kind) + request.header.fileName, setup,
      [&](QPagedPaintDevice& device) { return printBoard(device, board, kind, request); },
      [&](QPagedPaintDevice& device) { orientTemplatePage(device, board, kind); });
}

}  // namespace kor::qt
