#include "core/printing/board_printouts.h"

#include <algorithm>
#include <cmath>

#include "core/printing/full_details_table.h"
#include "core/printing/page_logo.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"
#include "core/shapelib/draw_style.h"

namespace kor::printing {
namespace {

constexpr const char* kFontFamily = "Verdana";
constexpr double kSandwichMinimum = 0.1;  // cm; thinner layers draw no inner lines

// Print columns are counted in widths of a digit from the left edge, 1-based.
double column(const PageCanvas& canvas, int n) { return (n - 1) * canvas.textWidth("0"); }

// Columns are measured in the current font, so the caller must set it first. A line without a
// second label ends after its left half.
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
  // Kept as a fraction so that rounding does not add up across the row. With seven columns on 2100
  // pixels the step is 300 and the last column starts at 1800.
  const double step = static_cast<double>(canvas.width()) / kDetailColumns;
  for (int c = 0; c < kDetailColumns; ++c) canvas.text({c * step, y}, row[c]);
}

std::string trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Without a callback the job runs on; calling an empty std::function would throw.
bool keepGoing(const PrintProgress& progress, const std::string& text) {
  return !progress || progress(text);
}

constexpr double kMarkFontSize = 8;
constexpr int kBandLines = 3;          // text lines below the stringer line for the distances
constexpr double kTickCm = 0.3;        // paper; half the length of a station tick
constexpr double kTitleFontSize = 10;  // the line that names each sheet

// What every sheet of a template carries besides the drawing.
struct SheetMarks {
  bool plan = true;
  std::string boardName, fileName;
  units::DisplayUnits units = units::DisplayUnits::Metric;
  double drawnLength = 0;  // the board's length on paper, device pixels
  int count = 1;
};

// "Sheet 2 of 3", the printout and the board, at the top right of every
// sheet, so loose sheets can be put back in order.
void drawSheetTitle(PageCanvas& canvas, const SheetMarks& marks, int sheet, bool first) {
  canvas.setWindowOrigin(0, 0);
  setPrintoutFont(canvas, kTitleFontSize, true);
  std::string text =
      printoutTitle(marks.plan ? PrintoutKind::PlanTemplate : PrintoutKind::FoilTemplate) +
      marks.fileName;
  if (!marks.boardName.empty()) text += " (" + marks.boardName + ")";
  if (first) text.clear();  // the header below names them already
  const std::string number =
      "Sheet " + std::to_string(sheet) + " of " + std::to_string(marks.count);
  text = text.empty() ? number : text + "   " + number;
  canvas.text({std::max(0.0, canvas.width() - canvas.textWidth(text)), 0}, text);
}

// The station distances: every 30 cm (a foot in imperial units) from the tail.
double stationStep(units::DisplayUnits units) {
  return units == units::DisplayUnits::Imperial ? 30.48 : 30.0;
}

std::string stationText(units::DisplayUnits units, int k) {
  return units == units::DisplayUnits::Imperial ? std::to_string(k) + " ft"
                                                : std::to_string(30 * k) + " cm";
}

// Text centred on x, kept inside the sheet [left, right].
void textInside(PageCanvas& canvas, double x, double y, double left, double right,
                const std::string& text) {
  const double w = canvas.textWidth(text);
  canvas.text({std::clamp(x - w / 2, left, std::max(left, right - w)), y}, text);
}

// The stringer (plan) or zero (foil) line along the board, the station ticks
// with their distances from the tail, and a dashed cut line where each
// neighbour joins: both sheets draw it at the same place on the board, so
// cutting each on it and butting them gives the board with no step.
void drawSheetMarks(PageCanvas& canvas, const SheetMarks& marks, int sheet, double offset,
                    int width, double top) {
  const double left = offset, right = offset + width;
  const double tick = kTickCm * canvas.pixelsPerCmY();
  const double line = canvas.lineHeight();
  const double from = std::max(left, 0.0), to = std::min(right, marks.drawnLength);
  if (to > from) canvas.line({from, 0}, {to, 0});
  setPrintoutFont(canvas, kMarkFontSize, false);
  const std::string name = marks.plan ? "Stringer line" : "Zero line";
  textInside(canvas, (from + to) / 2, -line * 1.2, left, right, name);

  const double perCmBoard = canvas.pixelsPerCmX() / 3;
  const double step = stationStep(marks.units) * perCmBoard;
  for (int k = 1; k * step < marks.drawnLength - 1e-6; ++k) {
    const double x = k * step;
    if (x < left || x > right) continue;
    canvas.line({x, -tick}, {x, tick});
    textInside(canvas, x, tick + line * 0.2, left, right, stationText(marks.units, k));
  }
  for (const double x : {0.0, marks.drawnLength}) {
    if (x < left || x > right) continue;
    canvas.line({x, -tick}, {x, tick});
    const std::string text =
        x == 0 ? "Tail"
               : (marks.plan ? "Nose " : "Bow ") +
                     units::FormatLength(marks.units, units::LengthKind::Long, x / perCmBoard);
    textInside(canvas, x, tick + line * 1.2, left, right, text);
  }

  // The join with each neighbour, in the middle of the strip both show.
  const double overlap = kJoinOverlapCm * canvas.pixelsPerCmX();
  canvas.setPen({canvas::colors::kBlack, shapelib::kPrinterPenWidth, canvas::PenStyle::Dash});
  const auto join = [&](double x, int other, bool onRight) {
    canvas.line({x, tick * 2 + line * 2}, {x, top});
    const std::string text = "Cut here: sheet " + std::to_string(other) + " joins";
    const double w = canvas.textWidth(text);
    const double gap = canvas.textWidth("0");
    canvas.text({onRight ? x - gap - w : x + gap, top}, text);
  };
  if (sheet > 1) join(offset + overlap / 2, sheet - 1, false);
  if (sheet < marks.count) join(offset + width - overlap / 2, sheet + 1, true);
}

// The height above the stringer or zero line that the drawing reaches, in
// device pixels (negative: up the sheet), with room for its labels.
double templateTop(PrintoutKind kind, board::BoardRecord& board, double yScale, double perCmPaper) {
  const shapelib::BoardShape shape(board);
  double highest = 0;
  const double length = templateLength(kind, board);
  for (int i = 0; i <= 200; ++i) {
    const double x = length * i / 200;
    highest =
        std::max(highest, kind == PrintoutKind::FoilTemplate ? shape.deck(x) : shape.halfWidth(x));
  }
  return -(highest * yScale) - perCmPaper;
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
  const double drawn = lengthCm * pixelsPerCm / 3;
  const double step = printableWidth - kJoinOverlapCm * pixelsPerCm;
  // A hair's overlap past a sheet's edge needs no sheet of its own.
  if (drawn <= printableWidth + 1e-6 || !(step > 0)) return 1;
  return 1 + static_cast<int>(std::ceil((drawn - printableWidth) / step - 1e-6));
}

double sheetStart(int sheet, double pixelsPerCm, int printableWidth) {
  return (sheet - 1) * (printableWidth - kJoinOverlapCm * pixelsPerCm);
}

double templateLength(PrintoutKind kind, const board::BoardRecord& board) {
  return kind == PrintoutKind::FoilTemplate ? board.FoilPosition[5] : board.PlanPosition[4];
}

double drawPrintoutHeader(PageCanvas& canvas, const PrintoutHeader& header) {
  canvas.setWindowOrigin(0, 0);
  canvas.setTextColor(canvas::colors::kBlack);
  setPrintoutFont(canvas, 14, true);
  double y = placeLogo(canvas, 0, LogoPlacement::Banner) + 50;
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
  const double perCm = canvas.pixelsPerCmX();
  const int width = canvas.width(), height = canvas.height();
  const double length = templateLength(kind, board);
  const int count = thirdScalePageCount(length, perCm, width);
  if (request.firstPage > count || (request.lastPage > 0 && request.lastPage < request.firstPage)) {
    return Error{sheetRangeMessage(request.firstPage, request.lastPage, count), "Printer Error"};
  }
  if (!keepGoing(progress, "Printing: Header")) return printStopped();
  const double xScale = perCm / 3;
  const double yScale = canvas.pixelsPerCmY() / 3;
  const int last = request.lastPage <= 0 ? count : std::min(request.lastPage, count);
  const int first = std::max(request.firstPage, 1);
  const SheetMarks marks{plan,
                         trimmed(board::getText(board.BoardName)),
                         request.header.fileName,
                         request.header.units,
                         length * xScale,
                         count};

  const board::Integer markers = request.markers ? -1 : 0;
  const auto units = static_cast<board::Integer>(request.header.units);
  for (int page = first; page <= last; ++page) {
    const std::string text = (plan ? "Printing: Full Size Plan Template Page "
                                   : "Printing: Full Size Foil Profile Page ") +
                             std::to_string(page) + " of " + std::to_string(last);
    if (!keepGoing(progress, text)) return printStopped();
    if (page > first && !canvas.newPage()) return printerError();
    if (page == first) drawPrintoutHeader(canvas, printoutHeader(kind, board, request.header));
    drawSheetTitle(canvas, marks, page, page == first);
    // Logical x runs along the board from the stern; this sheet shows the
    // stretch from its start, each sheet sharing a strip with the next.
    // Logical y = 0 is the stringer (or zero) line, a band above the
    // sheet's last row so the station distances print below it.
    const double offset = sheetStart(page, perCm, width);
    setPrintoutFont(canvas, kMarkFontSize, false);
    const double band = kBandLines * canvas.lineHeight();
    canvas.setWindowOrigin(offset, 1.0 + band - height);
    canvas.setPen({canvas::colors::kBlack, shapelib::kPrinterPenWidth});
    const double top = templateTop(kind, board, yScale, canvas.pixelsPerCmY());
    drawSheetMarks(canvas, marks, page, offset, width, top);
    canvas.setPen({canvas::colors::kBlack, shapelib::kPrinterPenWidth});
    if (plan) {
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

bool templateFitsSheet(PrintoutKind kind, board::BoardRecord& board, double printableHeightCm) {
  // The header takes about ten centimetres; the distances below the line one more.
  constexpr double kHeaderCm = 10.5, kBandCm = 1.2;
  const double drawing = -templateTop(kind, board, 1.0 / 3, 1.0);
  return drawing + kHeaderCm + kBandCm <= printableHeightCm;
}

std::string sheetRangeMessage(int first, int last, int count) {
  const std::string sheets = std::to_string(count) + (count == 1 ? " sheet" : " sheets");
  if (last > 0 && last < first) {
    return "The last sheet (" + std::to_string(last) + ") comes before the first (" +
           std::to_string(first) + ").";
  }
  return "Sheet " + std::to_string(first) + " is beyond the template: it has " + sheets + ".";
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
