/*
 * Splits a figure into equal overlapping windows, one per sheet. tileFigure fixes the grid once in
 * a Tiling, and the other functions derive sheet windows, labels and marks from it, so
 * neighbouring sheets agree on every shared position. Figure y points up while rows count
 * downwards, so row offsets are subtracted from the top.
 */
#include "core/printing/full_size_layout.h"

#include <algorithm>
#include <cmath>

namespace kor::printing {
namespace {

// The rulers down the left side are 4 in long, plus room for their labels.
constexpr double kMinWindowMm = 110.0;

std::string rowLetters(int row) {
  std::string letters;
  // Letters count without a zero digit, hence the n - 1: row 25 gives Z and row 26 gives AA.
  for (int n = row + 1; n > 0; n = (n - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  }
  return letters;
}

// Windows of `size` that overlap by `overlap` and together cover `extent`.
int tilesFor(double extent, double size, double overlap) {
  if (extent <= size) return 1;
  // The first window covers `size` and each further one adds size - overlap: extent 470, size 200
  // and overlap 10 give 1 + ceil(270 / 190) = 3. The small subtraction stops rounding noise from
  // adding a sheet to an exact fit.
  return 1 + static_cast<int>(std::ceil((extent - size) / (size - overlap) - 1e-9));
}

}  // namespace

Result<Tiling> tileFigure(const FullSizeFigure& figure, SheetArea area,
                          const TileOptions& options) {
  Tiling tiling;
  tiling.calibration = options.calibration;
  tiling.overlap = std::clamp(options.overlapMm, kMinOverlapMm, kMaxOverlapMm);
  const double paperWidth = area.widthMm - kRulerStripMm - 2 * kSheetPadMm;
  const double paperHeight = area.heightMm - kInfoStripMm - 2 * kSheetPadMm;
  // The negated comparisons also reject NaN, which would pass a plain less-than test.
  if (!(paperWidth >= kMinWindowMm) || !(paperHeight >= kMinWindowMm) ||
      !(options.calibration.x > 0) || !(options.calibration.y > 0)) {
    return Error{"The paper is too small for a full-size template: choose a larger sheet.",
                 "Printer Error"};
  }
  tiling.paperLeft = kRulerStripMm + kSheetPadMm;
  tiling.paperTop = kSheetPadMm;
  // Paper size becomes board size here: at a calibration of 1.02, 200 mm of paper shows about 196
  // mm of board.
  tiling.windowWidth = paperWidth / options.calibration.x;
  tiling.windowHeight = paperHeight / options.calibration.y;
  tiling.stepX = tiling.windowWidth - tiling.overlap;
  tiling.stepY = tiling.windowHeight - tiling.overlap;

  const double minX = figure.minX - kFigureMarginMm, maxX = figure.maxX + kFigureMarginMm;
  const double minY = figure.minY - kFigureMarginMm, maxY = figure.maxY + kFigureMarginMm;
  tiling.columns = tilesFor(maxX - minX, tiling.windowWidth, tiling.overlap);
  tiling.rows = tilesFor(maxY - minY, tiling.windowHeight, tiling.overlap);
  // The figure sits in the middle of the sheets' span.
  const double spanX = tiling.windowWidth + (tiling.columns - 1) * tiling.stepX;
  const double spanY = tiling.windowHeight + (tiling.rows - 1) * tiling.stepY;
  tiling.left = (minX + maxX) / 2 - spanX / 2;
  // Spare span is split equally: three windows spanning 580 over an extent of 470 leave 55 beyond
  // each side.
  tiling.top = (minY + maxY) / 2 + spanY / 2;
  return tiling;
}

SheetWindow sheetWindow(const Tiling& tiling, int index) {
  SheetWindow window;
  // With 4 columns, index 6 is row 1, column 2, labelled B3.
  window.row = index / tiling.columns;
  window.column = index % tiling.columns;
  window.left = tiling.left + window.column * tiling.stepX;
  window.right = window.left + tiling.windowWidth;
  window.top = tiling.top - window.row * tiling.stepY;
  window.bottom = window.top - tiling.windowHeight;
  return window;
}

std::string sheetLabel(const Tiling& tiling, int index) {
  const SheetWindow window = sheetWindow(tiling, index);
  return rowLetters(window.row) + std::to_string(window.column + 1) + " of " +
         std::to_string(tiling.rows) + "\u00d7" + std::to_string(tiling.columns);
}

double markHalfSize(const Tiling& tiling) { return std::min(4.0, tiling.overlap / 2 - 0.75); }

std::vector<canvas::Point> alignmentMarks(const Tiling& tiling) {
  std::vector<canvas::Point> marks;
  // Bands between columns: two marks per row, a quarter of the way in.
  for (int c = 1; c < tiling.columns; ++c) {
    // Column c's window starts where the shared band starts, so half the overlap further is the
    // band's centre.
    const double x = tiling.left + c * tiling.stepX + tiling.overlap / 2;
    for (int r = 0; r < tiling.rows; ++r) {
      const double top = tiling.top - r * tiling.stepY;
      marks.push_back({x, top - tiling.windowHeight * 0.25});
      marks.push_back({x, top - tiling.windowHeight * 0.75});
    }
  }
  // Bands between rows: two marks per column.
  for (int r = 1; r < tiling.rows; ++r) {
    const double y = tiling.top - r * tiling.stepY - tiling.overlap / 2;
    for (int c = 0; c < tiling.columns; ++c) {
      const double left = tiling.left + c * tiling.stepX;
      marks.push_back({left + tiling.windowWidth * 0.25, y});
      marks.push_back({left + tiling.windowWidth * 0.75, y});
    }
  }
  return marks;
}

}  // namespace kor::printing
