#include "core/printing/board_printouts.h"

#include <algorithm>
#include <cmath>

#include "core/printing/full_details_table.h"
#include "core/printing/program_logo.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"
#include "core/shapelib/draw_style.h"

namespace kor::printing {
namespace {

constexpr const char* kFontFamily = "Verdana";
constexpr double kLogoWidthInches = 3;  // the program's logo above the header text
constexpr double kLogoHeightInches = 0.5233 * 3;
constexpr double kSandwichMinimum = 0.1;  // cm; thinner layers draw no inner lines

// Print columns are counted in widths of a digit from the left edge, 1-based.
double column(const PageCanvas& canvas, int n) { return (n - 1) * canvas.textWidth("0"); }

void drawDimensionLine(PageCanvas& canvas, const DimensionLine& line, double y) {
  canvas.text({0, y}, line.label);
  canvas.text({column(canvas, 15), y}, "= " + line.metric);
  if (!line.imperial.empty()) canvas.text({column(canvas, 27), y}, "=  " + line.imperial);
  if (line.label2.empty()) return;
  canvas.text({column(canvas, 45), y}, line.label2);
  canvas.text({column(canvas, 65), y}, "= " + line.metric2);
  canvas.text({column(canvas, 76), y}, "=  " + line.imperial2);
}

// The seven columns share the printable width, so the last one is on the
// sheet whatever the paper and font.
void drawDetailRow(PageCanvas& canvas, const DetailRow& row, double y) {
  const double step = static_cast<double>(canvas.width()) / kDetailColumns;
  for (int c = 0; c < kDetailColumns; ++c) canvas.text({c * step, y}, row[c]);
}

bool keepGoing(const PrintProgress& progress, const std::string& text) {
  return !progress || progress(text);
}

}  // namespace

Error printerError() {
  return Error{"There has been a printer Error, you will have to try to print the template again!",
               "Printer Error"};
}

Error printStopped() { return Error{"Printing stopped.", "Printing", kPrintStopped}; }

void setPrintoutFont(PageCanvas& canvas, double size, bool bold) {
  canvas::Font font;
  font.family = kFontFamily;
  font.pointSize = size;
  font.bold = bold;
  canvas.setFont(font);
}

int thirdScalePageCount(double lengthCm, double pixelsPerCm, int printableWidth) {
  if (printableWidth <= 0 || !(lengthCm > 0) || !(pixelsPerCm > 0)) return 1;
  const double sheets = lengthCm * pixelsPerCm / 3 / printableWidth;
  // A hair's overlap past a sheet's edge needs no sheet of its own.
  return std::max(1, static_cast<int>(std::ceil(sheets - 1e-6)));
}

double templateLength(PrintoutKind kind, const board::BoardRecord& board) {
  return kind == PrintoutKind::FoilTemplate ? board.FoilPosition[5] : board.PlanPosition[4];
}

double drawPrintoutHeader(PageCanvas& canvas, const PrintoutHeader& header) {
  canvas.setWindowOrigin(0, 0);
  canvas.setTextColor(canvas::colors::kBlack);
  const double logoHeight = kLogoHeightInches * 2.54 * canvas.pixelsPerCmY();
  drawProgramLogo(canvas, {10, 0}, kLogoWidthInches * 2.54 * canvas.pixelsPerCmX(), logoHeight);
  setPrintoutFont(canvas, 14, true);
  double y = logoHeight + 50;
  y += 2 * canvas.lineHeight();
  canvas.text({0, y}, header.title);
  y += canvas.lineHeight();
  setPrintoutFont(canvas, 10, false);
  for (const auto& line : header.lines) {
    canvas.text({0, y}, line);
    y += canvas.lineHeight();
  }
  y += 2 * canvas.lineHeight();
  for (const auto& line : header.dimensions) {
    drawDimensionLine(canvas, line, y);
    y += canvas.lineHeight();
  }
  return y;
}

Status printThirdScaleTemplate(PageCanvas& canvas, board::BoardRecord& board, PrintoutKind kind,
                               const PrintRequest& request, const PrintProgress& progress) {
  const bool plan = kind != PrintoutKind::FoilTemplate;
  if (!keepGoing(progress, "Printing: Header")) return printStopped();
  const double xScale = canvas.pixelsPerCmX() / 3;
  const double yScale = canvas.pixelsPerCmY() / 3;
  const int width = canvas.width(), height = canvas.height();
  const int count = thirdScalePageCount(templateLength(kind, board), canvas.pixelsPerCmX(), width);
  const int last = request.lastPage <= 0 ? count : std::min(request.lastPage, count);
  const int first = std::clamp(request.firstPage, 1, last);
  drawPrintoutHeader(canvas, printoutHeader(kind, board, request.header));

  const board::Integer markers = request.markers ? -1 : 0;
  const auto units = static_cast<board::Integer>(request.header.units);
  for (int page = first; page <= last; ++page) {
    const std::string text = (plan ? "Printing: Full Size Plan Template Page "
                                   : "Printing: Full Size Foil Profile Page ") +
                             std::to_string(page) + " of " + std::to_string(last);
    if (!keepGoing(progress, text)) return printStopped();
    if (page > first && !canvas.newPage()) return printerError();
    // Logical x runs along the board from the stern; this sheet shows the
    // stretch (page - 1) sheet widths on. Logical y = 0 is the sheet's last row.
    const double offset = static_cast<double>(width) * (page - 1);
    canvas.setWindowOrigin(offset, 1.0 - height);
    canvas.setPen({canvas::colors::kBlack, shapelib::kPrinterPenWidth});
    if (plan) {
      // Registration strokes on the base line, to line the sheets up.
      canvas.line({offset, 0}, {offset + 200, 0});
      canvas.line({static_cast<double>(width), 0}, {width - 100.0, 0});
      shapelib::PLANDRAW(canvas, board, xScale, yScale, 0, markers, 0, 50.0, -1, units, 0);
      if (std::abs(board.DeckSandwichThickness) > kSandwichMinimum) {
        shapelib::innerP(canvas, board, xScale, yScale);
      }
    } else {
      shapelib::DECKDRAW(canvas, board, xScale, yScale, markers, 0, 50.0, -1, units, 0);
      shapelib::ROCKERDRAW(canvas, board, xScale, yScale, markers, 0, 50.0, -1, 0);
      if (board.DeckSandwichThickness > kSandwichMinimum ||
          board.BottomSandwichThickness > kSandwichMinimum) {
        shapelib::innerF(canvas, board, xScale, yScale);
      }
    }
  }
  canvas.setWindowOrigin(0, 0);
  return Ok{};
}

Status printFullDetails(PageCanvas& canvas, board::BoardRecord& board, const PrintRequest& request,
                        const PrintProgress& progress) {
  if (!keepGoing(progress, "Printing Data")) return printStopped();
  double y =
      drawPrintoutHeader(canvas, printoutHeader(PrintoutKind::FullDetails, board, request.header));
  const FullDetailsTable table = fullDetailsTable(board, request.header.units);
  int page = 1;
  const auto pageTop = [&] {
    setPrintoutFont(canvas, 8, false);
    y += canvas.lineHeight();
    canvas.text({0, y}, "Page :" + std::to_string(page));
    y += 2 * canvas.lineHeight();
    drawDetailRow(canvas, table.headings, y);
    y += canvas.lineHeight();
  };
  pageTop();
  for (const DetailRow& row : table.rows) {
    if (y + canvas.lineHeight() > canvas.height()) {
      ++page;
      if (!keepGoing(progress, "Printing Data: Page " + std::to_string(page)))
        return printStopped();
      if (!canvas.newPage()) return printerError();
      y = 0;
      setPrintoutFont(canvas, 8, true);
      y += canvas.lineHeight();
      canvas.text({0, y}, printoutTitle(PrintoutKind::FullDetails) + request.header.fileName);
      y += canvas.lineHeight();
      pageTop();
    }
    drawDetailRow(canvas, row, y);
    y += canvas.lineHeight();
  }
  return Ok{};
}

}  // namespace kor::printing
