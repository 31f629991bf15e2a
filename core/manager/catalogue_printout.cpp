/*
 * Builds the printed text of each board and draws the blocks down the pages of a canvas.
 * printCatalogue takes the boards in the order given, has layOut wrap and measure each one, and
 * starts a new page when the block does not fit below the current y. That y is shared between the
 * page header and the block drawing, and each drawing step moves it on by the line height.
 * Measuring and drawing both use the font last set on the canvas, so the font has to be set before
 * either.
 */
#include "core/manager/catalogue_printout.h"

#include <cstdio>

#include "core/manager/catalogue_columns.h"
#include "core/printing/page_logo.h"
#include "core/printing/printed_time.h"
#include "core/printing/text_wrap.h"

namespace kor::manager {

// Takes the texts from the board record itself, so descriptions or comments edited in the grid but
// not saved do not appear in print.
PrintBlock printBlock(const BoardFile& file, units::DisplayUnits units) {
  const board::BoardRecord& b = file.board;
  PrintBlock block;
  block.fileName = file.fileName();
  block.lines.push_back("Designed By: " + board::designerName(b) +
                        ", Description: " + board::getText(b.BoardName));
  block.lines.push_back("Last Saved: " + lastSavedText(file.stamp));
  block.lines.push_back("Comments: " + board::getText(b.CommentText));
  block.lengthLine =
      "Length: =" + units::FormatLength(units, units::LengthKind::Long, b.PlanPosition[4]);
  const auto value = [units](float cm) {
    return units::FormatLength(units, units::LengthKind::Short, cm);
  };
  const auto& w = b.PlanWidth;
  const auto& l = b.FoilLift;
  const auto& t = b.FoilThickness;
  block.table[0] = {"Measurement", "Stern", "Tail", "Mid", "Entry", "Nose", "Bow"};
  // There are five stored widths for six stations: none at the entry, so index 3 belongs under
  // Nose and index 4 under Bow. Lift and thickness have six entries each, and the lift row puts a
  // dash in place of index 2.
  block.table[1] = {"Width", value(w[0]), value(w[1]), value(w[2]), "-", value(w[3]), value(w[4])};
  block.table[2] = {"Lift", value(l[0]), value(l[1]), "-", value(l[3]), value(l[4]), value(l[5])};
  block.table[3] = {"Thickness", value(t[0]), value(t[1]), value(t[2]),
                    value(t[3]), value(t[4]), value(t[5])};
  return block;
}

std::string printTitle(const std::string& folder) {
  return "K.O.R. Designer '98' file listing for: " + folder;
}

std::string printDate(const std::tm& now) { return "Date: " + printing::printedTime(now); }

namespace {

constexpr double kFontSize = 10;

void setFont(printing::PageCanvas& canvas, bool bold) {
  canvas::Font font;
  font.family = "Verdana";
  font.pointSize = kFontSize;
  font.bold = bold;
  canvas.setFont(font);
}

// The width is measured in the font set at the moment, so setFont must come first. A text wider
// than the page would start left of its edge; the title is wrapped beforehand for that reason.
void centred(printing::PageCanvas& canvas, double y, const std::string& text) {
  canvas.text({(canvas.width() - canvas.textWidth(text)) / 2, y}, text);
}

// One board's block laid out for the page: its lines wrapped to the width.
struct LaidOutBlock {
  PrintBlock block;
  std::vector<std::string> lines;  // designer, last saved and comments, wrapped
  double height = 0;
};

LaidOutBlock layOut(printing::PageCanvas& canvas, const BoardFile& file, units::DisplayUnits units,
                    double width) {
  LaidOutBlock laid{printBlock(file, units), {}, 0};
  // The wrapped lines are printed in the regular weight, so they must be measured in it too; bold
  // widths would break them elsewhere.
  setFont(canvas, false);
  for (const std::string& line : laid.block.lines) {
    for (std::string& part : printing::wrapped(canvas, line, width)) {
      laid.lines.push_back(std::move(part));
    }
  }
  // The name, the lines, the length, the four table rows and a gap.
  const auto rows = 1 + laid.lines.size() + 1 + laid.block.table.size() + 1;
  // A board whose texts wrap to 5 lines takes 1 + 5 + 1 + 4 + 1 = 12 rows. This count must stay in
  // step with how far printCatalogue moves y for one block, or blocks would run over the page end.
  laid.height = static_cast<double>(rows) * canvas.lineHeight();
  return laid;
}

}  // namespace

Status printCatalogue(printing::PageCanvas& canvas, const std::vector<const BoardFile*>& boards,
                      const CatalogueListing& listing, const printing::PrintProgress& progress) {
  setFont(canvas, false);
  const double line = canvas.lineHeight();
  const double indent = 0.25 * 2.54 * canvas.pixelsPerCmX();  // a quarter inch
  const double width = canvas.width() - 2 * indent;
  int page = 1;
  double y = 0;
  // Progress is asked before anything is drawn on the page, so a stopped job leaves no
  // half-printed header. On success y stands where the first block begins and the font is regular
  // again.
  const auto header = [&]() -> bool {
    if (progress && !progress("Printing Page " + std::to_string(page))) return false;
    y = printing::placeLogo(canvas, line) + line;
    setFont(canvas, true);
    for (const std::string& part :
         printing::wrapped(canvas, printTitle(listing.folder), canvas.width())) {
      centred(canvas, y, part);
      y += line;
    }
    setFont(canvas, false);
    centred(canvas, y, "Date: " + listing.printedAt);
    y += line;
    canvas.text({indent, y}, "Page: " + std::to_string(page));
    y += 2 * line;
    return true;
  };
  // The code sets a stop by the user apart from a printer failure, which is returned without one.
  const auto stop = [] { return Error{"Printing stopped.", "Printing", printing::kPrintStopped}; };
  if (!header()) return stop();
  for (const BoardFile* file : boards) {
    // Null entries are skipped and take no room on the page.
    if (file == nullptr) continue;
    const LaidOutBlock laid = layOut(canvas, *file, listing.units, width);
    // A block that does not fit starts the next page (a block taller than a
    // page runs on: starting again would not help).
    const double top = printing::logoBox(canvas, line).bottom();
    if (y + laid.height > canvas.height() && y > top + 4 * line) {
      // Raised before header() runs, since the header prints the number and reports it to
      // `progress`.
      ++page;
      if (!canvas.newPage()) {
        return Error{"There has been a printer Error, the listing could not be finished.",
                     "Printing"};
      }
      if (!header()) return stop();
    }
    // The rule is two pixels thick, and the name is drawn two pixels lower to clear it.
    canvas.fillRect({indent, y}, width, 2, canvas::colors::kBlack);
    setFont(canvas, true);
    centred(canvas, y + 2, laid.block.fileName);
    y += line;
    setFont(canvas, false);
    for (const std::string& text : laid.lines) {
      canvas.text({indent, y}, text);
      y += line;
    }
    setFont(canvas, true);
    canvas.text({indent, y}, laid.block.lengthLine);
    y += line;
    // The row title and six stations share the width equally. Cells are neither wrapped nor
    // clipped here.
    const double column = width / 7;
    setFont(canvas, false);
    for (std::size_t r = 0; r < laid.block.table.size(); ++r) {
      for (std::size_t c = 0; c < laid.block.table[r].size(); ++c) {
        canvas.text({indent + static_cast<double>(c) * column, y}, laid.block.table[r][c]);
      }
      // The heading row is underlined.
      if (r == 0) canvas.fillRect({indent, y + line * 0.9}, width, 1, canvas::colors::kBlack);
      y += line;
    }
    // The gap row that layOut counted at the end of the block.
    y += line;
  }
  return Ok{};
}

}  // namespace kor::manager
