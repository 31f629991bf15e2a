#pragma once
// The full-size templates and the printer calibration sheet on a Qt paged
// device (a printer or a PDF writer), and as PDF files.

#include <QPagedPaintDevice>
#include <filesystem>
#include <functional>
#include <string>

#include "core/board/board_record.h"
#include "core/printing/full_size_paper.h"
#include "core/printing/full_size_printout.h"

namespace kor::qt {

// The unprintable margin a PDF of a full-size template keeps all round, mm.
inline constexpr double kFullSizePdfMarginMm = 6.35;

// Puts the paper on the device with the margin all round; a roll gets a
// sheet as long as the board's figure needs.
void applyFullSizePaper(QPagedPaintDevice& device, const printing::FullSizePaper& paper,
                        const board::BoardRecord& board, const printing::FullSizeRequest& request,
                        double marginMm = kFullSizePdfMarginMm);

// Draws the template on the device (already set up); the tiling it used.
// When the job stops or fails, `discard` runs while the job is still open
// (a printer's abort), before the painter ends it.
Result<printing::Tiling> printFullSize(QPagedPaintDevice& device, const board::BoardRecord& board,
                                       const printing::FullSizeRequest& request,
                                       const printing::PrintProgress& progress = {},
                                       const std::function<void()>& discard = {});
Status printCalibration(QPagedPaintDevice& device, const std::string& printerName);

// Writes the template or the ruler sheet as a PDF; the file is replaced
// only when the whole document was made.
Result<printing::Tiling> writeFullSizePdf(const std::filesystem::path& path,
                                          const board::BoardRecord& board,
                                          const printing::FullSizeRequest& request,
                                          const printing::FullSizePaper& paper);
Status writeCalibrationPdf(const std::filesystem::path& path, const printing::FullSizePaper& paper);

}  // namespace kor::qt
