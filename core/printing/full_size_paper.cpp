/*
 * Reads a paper choice from text and works out the page size that choice gives a template. Cut
 * sheet names are tried first and the roll prefix after them, and text that fits neither comes
 * back as an Error. The page size comes from the paper table for a cut sheet, and from the
 * figure's own extent for a roll.
 */
#include "core/printing/full_size_paper.h"

#include <charconv>
#include <utility>

#include "core/printing/full_size_layout.h"
#include "core/printing/printer_setup.h"

namespace kor::printing {
namespace {

constexpr double kMinRollMm = 200, kMaxRollMm = 2000;

struct NamedPaper {
  std::string_view name;
  int code;
};
constexpr NamedPaper kSheets[] = {{"A4", 9}, {"Letter", 1}, {"A3", 8}, {"Legal", 5}};

bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

Result<FullSizePaper> parseFullSizePaper(std::string_view text, bool landscape) {
  FullSizePaper paper;
  paper.landscape = landscape;
  for (const NamedPaper& sheet : kSheets) {
    if (sameLetters(text, sheet.name)) {
      paper.paperCode = sheet.code;
      return paper;
    }
  }
  constexpr std::string_view kRoll = "roll:";
  // The bare prefix "roll:" with no width after it fails the size test and gets the general
  // message at the end.
  if (text.size() > kRoll.size() && sameLetters(text.substr(0, kRoll.size()), kRoll)) {
    const std::string_view width = text.substr(kRoll.size());
    double mm = 0;
    const auto [end, ec] = std::from_chars(width.data(), width.data() + width.size(), mm);
    // The number must use up the whole text, so "914mm" is refused. Both comparisons are false for
    // a "nan", which from_chars accepts.
    if (ec == std::errc{} && end == width.data() + width.size() && mm >= kMinRollMm &&
        mm <= kMaxRollMm) {
      paper.rollWidthMm = mm;
      // Clearing the flag makes two rolls of one width compare equal whatever orientation was
      // asked for.
      paper.landscape = false;
      return paper;
    }
    return Error{"A roll's width is given in millimetres, from 200 to 2000 (roll:914)."};
  }
  return Error{"The paper must be A4, Letter, A3, Legal or roll:WIDTH in millimetres."};
}

PageSizeMm fullSizePageSize(const FullSizePaper& paper, const FullSizeFigure& figure,
                            double marginMm, const PrinterCalibration& calibration) {
  if (paper.roll()) {
    // Only the figure's part is scaled, since the strip, pads and margins are plain paper
    // millimetres.
    const double along = (figure.maxX - figure.minX + 2 * kFigureMarginMm) * calibration.x;
    // One millimetre spare, so rounding never asks for a second column.
    return {along + kRulerStripMm + 2 * kSheetPadMm + 2 * marginMm + 1, paper.rollWidthMm};
  }
  const PaperSize* size = findPaperSize(paper.paperCode);
  // A code the table doesn't know falls back to 210 by 297, A4 upright.
  PageSizeMm page{size != nullptr ? size->widthMm : 210, size != nullptr ? size->heightMm : 297};
  if (paper.landscape) std::swap(page.width, page.height);
  return page;
}

}  // namespace kor::printing
