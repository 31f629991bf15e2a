#pragma once
// The board's printouts, drawn sheet by sheet on a PageCanvas: the 1/3-scale
// plan template, the 1/3-scale deck and rocker template (both tiled along
// the board over as many sheets as the length needs, the board's stern at
// the left edge of the first sheet, every sheet named and numbered, its
// stringer or zero line a band above the sheet's foot with the station
// distances below it, and a cut line where each neighbour joins) and the full data printout (the
// header, then the table of measures at every centimetre, continued over as many sheets as it
// needs).

#include <functional>
#include <string>

#include "core/board/board_record.h"
#include "core/printing/page_canvas.h"
#include "core/printing/printout_header.h"
#include "core/result.h"

namespace kor::printing {

struct PrintRequest {
  HeaderOptions header;
  int firstPage = 1;     // of a template; 1-based
  int lastPage = 0;      // of a template; 0 or beyond the count: the last sheet
  bool markers = false;  // the design view's point markers
};

// Told the progress text before each sheet; returns false to stop the job.
using PrintProgress = std::function<bool(const std::string& text)>;

// The error code of a job stopped by the user: the document is discarded.
inline constexpr int kPrintStopped = 1;

// Neighbouring template sheets show the same strip of this width (paper),
// with the cut line in its middle, so the sheets can be lined up by eye.
inline constexpr double kJoinOverlapCm = 1.0;

// The sheets a 1/3-scale template of `lengthCm` needs on sheets
// `printableWidth` pixels wide at `pixelsPerCm`.
int thirdScalePageCount(double lengthCm, double pixelsPerCm, int printableWidth);
// Where sheet `sheet` (1-based) starts along the drawn board, device pixels
// from the stern.
double sheetStart(int sheet, double pixelsPerCm, int printableWidth);
// Whether the first sheet of a template holds its header and the drawing
// below it on a sheet `printableHeightCm` high.
bool templateFitsSheet(PrintoutKind kind, board::BoardRecord& board, double printableHeightCm);
// Why a sheet range cannot be printed from a template of `count` sheets.
std::string sheetRangeMessage(int first, int last, int count);
// The length a template draws: the outline's for the plan, the foil's for
// the deck and rocker.
double templateLength(PrintoutKind kind, const board::BoardRecord& board);

Status printThirdScaleTemplate(PageCanvas& canvas, board::BoardRecord& board, PrintoutKind kind,
                               const PrintRequest& request, const PrintProgress& progress = {});
Status printFullDetails(PageCanvas& canvas, board::BoardRecord& board, const PrintRequest& request,
                        const PrintProgress& progress = {});

// The errors a printout ends with: stopped by the user (kPrintStopped), the
// printer failed.
Error printStopped();
Error printerError();
// The printouts' font, Verdana (the canvas falls back on a font it has).
void setPrintoutFont(PageCanvas& canvas, double size, bool bold);

// Draws the header from the top of the sheet; returns the y below it.
double drawPrintoutHeader(PageCanvas& canvas, const PrintoutHeader& header);

}  // namespace kor::printing
