/*
 * Lays out the comparison table top down with one cursor, y, which each drawing step advances by a
 * line height measured from the canvas. Column positions are fixed before drawing starts, so
 * headings and rows line up on every sheet. The font is shared state on the canvas: bold is
 * switched on for headings and back to regular afterwards, because rows draw in whatever font is
 * current.
 */
#include "core/printing/compare_page.h"

#include <algorithm>

namespace kor::printing {
namespace {

constexpr double kFontSize = 9;

void setFont(PageCanvas& canvas, bool bold, double size = kFontSize) {
  canvas::Font font;
  font.family = "Arial";
  font.pointSize = size;
  font.bold = bold;
  canvas.setFont(font);
}

}  // namespace

bool printComparePage(PageCanvas& canvas, const ComparePage& page) {
  const double line = [&] {
    // The font has to be set before measuring; the column widths below also rely on this regular 9
    // point setting.
    setFont(canvas, false);
    return canvas.lineHeight() * 1.1;
  }();
  // The label column as wide as its longest label; the three figure columns
  // share the rest, their figures right-aligned.
  double labelWidth = canvas.textWidth("Difference");
  for (const auto& row : page.rows) labelWidth = std::max(labelWidth, canvas.textWidth(row.label));
  const double left = 0;
  const double figures = left + labelWidth + canvas.textWidth("0000");
  const double columnWidth =
      std::max(canvas.textWidth("-000.000in0000"), (canvas.width() - figures) / 3);
  const auto rightAligned = [&](int column, double y, const std::string& text) {
    // Column 0 ends at figures + columnWidth. The text is measured in the current font, so bold
    // headings end at the same edge as regular figures.
    canvas.text({figures + (column + 1) * columnWidth - canvas.textWidth(text), y}, text);
  };
  double y = 0;
  const auto columnHeading = [&] {
    setFont(canvas, true);
    canvas.text({left, y}, "Figure");
    rightAligned(0, y, "This board");
    rightAligned(1, y, "Compared");
    rightAligned(2, y, "Difference");
    y += line;
    canvas.setPen({canvas::colors::kBlack, 1.0});
    canvas.line({left, y - line * 0.1}, {figures + 3 * columnWidth, y - line * 0.1});
    setFont(canvas, false);
  };

  canvas.setWindowOrigin(0, 0);
  canvas.setViewportOrigin(0, 0);
  canvas.setTextColor(canvas::colors::kBlack);
  setFont(canvas, true, 14);
  canvas.text({left, y}, page.boardName + " compared with " + page.comparedName);
  y += canvas.lineHeight() * 1.5;
  setFont(canvas, false);
  canvas.text({left, y}, "The difference is this board minus the compared one.");
  y += line * 1.5;
  columnHeading();
  for (const auto& row : page.rows) {
    // Tested before drawing, so a row that would cross the foot moves whole to the next sheet.
    if (y + line > canvas.height()) {
      if (!canvas.newPage()) return false;
      y = 0;
      columnHeading();
    }
    if (row.heading) {
      y += line * 0.3;
      setFont(canvas, true);
      canvas.text({left, y}, row.label);
      setFont(canvas, false);
    } else {
      canvas.text({left, y}, row.label);
      rightAligned(0, y, row.current);
      rightAligned(1, y, row.compared);
      rightAligned(2, y, row.difference);
    }
    y += line;
  }
  return true;
}

}  // namespace kor::printing
