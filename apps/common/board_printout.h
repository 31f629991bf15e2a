#pragma once
// The board's printouts on a Qt paged device (a printer or a PDF writer):
// the kind's paper and orientation, then the core's drawing on a
// PainterPageCanvas.

#include <QImage>
#include <QPagedPaintDevice>
#include <filesystem>
#include <functional>

#include "core/board/board_record.h"
#include "core/printing/board_printouts.h"
#include "core/printing/order_form.h"
#include "core/printing/printer_setup.h"

namespace kor::qt {

// Puts the setup's paper size and orientation on the device, with a quarter
// inch margin all round. A user-defined or unknown size keeps the device's.
void applyPageSetup(QPagedPaintDevice& device, const kor::printing::PrinterSetup& setup);

// Turns a template's page to the orientation on which it needs fewer
// sheets, as long as the first sheet still holds the header and the
// drawing; on a tie the setup's orientation stays.
void orientTemplatePage(QPagedPaintDevice& device, board::BoardRecord& board,
                        kor::printing::PrintoutKind kind);

// Draws the printout on the device (already set up). A stop or a failure
// ends the job and says why.
Status printBoard(QPagedPaintDevice& device, board::BoardRecord& board,
                  kor::printing::PrintoutKind kind, const kor::printing::PrintRequest& request,
                  const kor::printing::PrintProgress& progress = {});

// Writes the printout as a PDF at 300 dots per inch with the kind's paper.
// The file is replaced only when the whole document was made.
Status writeBoardPdf(const std::filesystem::path& path, board::BoardRecord& board,
                     kor::printing::PrintoutKind kind, const kor::printing::PrintRequest& request,
                     const kor::printing::PrinterSetup& setup);

// Draws the order form or summary on the device (already set up), with the
// shop's logo where the form asks for it (a null image: none).
Status printOrderForm(QPagedPaintDevice& device, board::BoardRecord& board,
                      const kor::printing::OrderForm& form, const QImage& shopLogo);

// Writes the order form or summary as a PDF with the kind's paper.
Status writeOrderPdf(const std::filesystem::path& path, board::BoardRecord& board,
                     const kor::printing::OrderForm& form, const QImage& shopLogo,
                     const kor::printing::PrinterSetup& setup);

// The printer's messages when a job cannot start, or fails as it ends.
Error printerStartError();
Error printerEndError();

// Builds a PDF at 300 dots per inch in memory (`setup` puts the paper on the
// writer, `print` draws) and writes it through the safe writer, so a failed
// job leaves the old file as it was.
Status writePdfDocument(const std::filesystem::path& path, const std::string& title,
                        const std::function<void(QPagedPaintDevice&)>& setup,
                        const std::function<Status(QPagedPaintDevice&)>& print);

// The settings section each printout reads.
std::string_view printoutSection(kor::printing::PrintoutKind kind);

}  // namespace kor::qt
