/*
 * Lays out one sheet around a picture the canvas already holds, for the 3D view or for the chart.
 * view3dPage turns a board record into finished text, so printView3DPage needs neither the board
 * nor the units. Both print functions reset the origins, place the logo and work downwards from
 * the y it returns, giving the picture what height is left. They return the box they used, or an
 * error if no usable box remains, by which time the logo and any heading are already drawn.
 */
#include "core/printing/picture_page.h"

#include <algorithm>

#include "core/board/board_indices.h"
#include "core/printing/board_printouts.h"
#include "core/printing/page_logo.h"

namespace kor::printing {
namespace {

constexpr double kTextSize = 10;
constexpr double kTitleSize = 13;
constexpr double kSideMargin = 10;  // pixels each side of the picture
constexpr double kGap = 10;         // pixels between the words and the picture

// Strips spaces only, not tabs. Text of nothing but spaces must return early, because substr would
// throw on a start of npos.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A centred line in the current font; underlined by a rule under its words.
double centredLine(PageCanvas& canvas, double y, const std::string& text, bool underline) {
  // The width is measured in the current font, so the caller must set the font before this call.
  const double wide = canvas.textWidth(text);
  const double left = (canvas.width() - wide) / 2;
  canvas.text({left, y}, text);
  const double line = canvas.lineHeight();
  if (underline && wide > 0) {
    // The rule scales with the font but never drops below one pixel: a 36-pixel line gets a rule 2
    // pixels thick, a 12-pixel line one of 1.
    canvas.fillRect({left, y + line * 0.9}, wide, std::max(1.0, line / 18), canvas.textColor());
  }
  return y + line;
}

}  // namespace

View3DPage view3dPage(const board::BoardRecord& board, units::DisplayUnits units, double viewWidth,
                      double viewHeight) {
  View3DPage page;
  page.boardName = trimmed(board::getText(board.BoardName));
  page.designerName = board::designerName(board);
  page.length =
      units::FormatLength(units, units::LengthKind::Long, board.FoilPosition[board::kFoilBow]);
  page.width =
      units::FormatLength(units, units::LengthKind::Short, board.PlanWidth[board::kPlanMid]);
  page.thickness = units::FormatLength(units, units::LengthKind::Short, board.FoilThickness[2]);
  page.viewWidth = viewWidth;
  page.viewHeight = viewHeight;
  return page;
}

Result<PageBox> printView3DPage(PageCanvas& canvas, const View3DPage& page) {
  // Written as negated comparisons so that NaN is refused along with zero and negative sizes; the
  // divisions below rely on it.
  if (!(page.viewWidth > 0) || !(page.viewHeight > 0)) {
    return Error{"The 3D view has no size to print."};
  }
  canvas.setWindowOrigin(0, 0);
  canvas.setViewportOrigin(0, 0);
  canvas.setTextColor(canvas::colors::kBlack);
  // The font comes before the logo because lineHeight, which sets the logo's top, depends on the
  // current font.
  setPrintoutFont(canvas, kTextSize, false);
  double y = placeLogo(canvas, 3 * canvas.lineHeight());
  // Each call sets its font, then moves the shared y down by that font's line height, so the order
  // of the calls is the order on the sheet. A single space makes a blank line.
  const auto line = [&](const std::string& text, double size, bool bold, bool underline = false) {
    setPrintoutFont(canvas, size, bold);
    y = centredLine(canvas, y, text, underline);
  };
  line(" ", kTextSize, false);
  line("K.O.R. Designer '98' 3D View", kTitleSize, true);
  line(" ", kTextSize, true);
  line(page.boardName, kTextSize, true, true);
  line("Designed By: " + page.designerName, kTextSize, false);
  line(" ", kTextSize, false);
  line("Length: " + page.length, kTextSize, false);
  line("Width: " + page.width, kTextSize, false);
  line("Thickness: " + page.thickness, kTextSize, false);
  y += kGap;

  // As wide as the sheet allows; no taller than the room left.
  const double roomWidth = canvas.width() - 2 * kSideMargin;
  const double roomHeight = canvas.height() - y;
  // The smaller ratio fits both ways. A 400 by 200 view in a room of 980 by 700 gets min(2.45,
  // 3.5) = 2.45 and prints at 980 by 490.
  const double scale = std::min(roomWidth / page.viewWidth, roomHeight / page.viewHeight);
  // A heading that runs past the foot of the sheet makes roomHeight negative, and so the scale
  // too, which ends here.
  if (!(scale > 0)) return Error{"There is no room left on the sheet for the 3D view."};
  PageBox box{0, y, page.viewWidth * scale, page.viewHeight * scale};
  box.x = (canvas.width() - box.width) / 2;
  canvas.picture(Picture::Figure, {box.x, box.y}, box.width, box.height);
  return box;
}

Result<PageBox> printChartPage(PageCanvas& canvas) {
  canvas.setWindowOrigin(0, 0);
  canvas.setViewportOrigin(0, 0);
  const double top = placeLogo(canvas, kGap) + kGap;
  const PageBox box{0, top, static_cast<double>(canvas.width()), canvas.height() - top};
  if (!(box.width > 0) || !(box.height > 0)) {
    return Error{"There is no room left on the sheet for the chart."};
  }
  canvas.picture(Picture::Figure, {box.x, box.y}, box.width, box.height);
  return box;
}

}  // namespace kor::printing
