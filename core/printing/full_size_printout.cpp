/*
 * Draws a board's template over as many sheets as its tiling has, and a separate sheet of bars for
 * calibrating the printer. printFullSizeTemplate builds the figure and the tiling once and draws
 * the requested pages from those two. For each page a SheetMap turns figure millimetres into
 * device pixels, and the sheet's window decides which lines, marks and labels appear. Rulers, map
 * and text lines bypass the SheetMap and are placed in paper millimetres from the printable area's
 * corner. Pen, font and text colour are state of the canvas, so they must be set before the step
 * that draws or measures with them.
 */
#include "core/printing/full_size_printout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kor::printing {
namespace {

using canvas::Point;

constexpr double kInchMm = 25.4;
constexpr canvas::Color kShade{200, 200, 200};
constexpr canvas::Color kBandLine{150, 150, 150};
constexpr double kMapWidthMm = 40, kMapHeightMm = 26;
constexpr double kMapLineMm = 0.1;

// Where one sheet's window of the figure lands on the page, device pixels.
class SheetMap {
 public:
  // The canvas gives pixels per centimetre, hence the division by 10. Calibration stretches
  // distances inside the window but not the window's own offset on the paper.
  SheetMap(const PageCanvas& canvas, const Tiling& tiling, const SheetWindow& window)
      : m_window(window),
        m_x0(tiling.paperLeft * canvas.pixelsPerCmX() / 10),
        m_y0(tiling.paperTop * canvas.pixelsPerCmY() / 10),
        m_sx(canvas.pixelsPerCmX() / 10 * tiling.calibration.x),
        m_sy(canvas.pixelsPerCmY() / 10 * tiling.calibration.y) {}
  // Figure y grows upwards and page y downwards, so y is measured from the window's top and x from
  // its left.
  Point toDevice(Point figure) const {
    return {m_x0 + (figure.x - m_window.left) * m_sx, m_y0 + (m_window.top - figure.y) * m_sy};
  }
  const SheetWindow& window() const { return m_window; }

 private:
  // Held by value, because drawSheet passes in a temporary.
  SheetWindow m_window;
  double m_x0, m_y0, m_sx, m_sy;
};

// The part of the segment a-b inside the window (Liang-Barsky), or none.
std::optional<std::pair<Point, Point>> clip(Point a, Point b, const SheetWindow& w) {
  // t0 and t1 bound the part of the segment still inside, as fractions of the way from a to b. For
  // x running from -10 to 30 in a window from 0 to 20, the left edge raises t0 to 10/40 = 0.25 and
  // the right edge lowers t1 to 30/40 = 0.75, which leaves x from 0 to 20.
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - w.left, w.right - a.x, a.y - w.bottom, w.top - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is wholly outside when q is negative, otherwise
    // the edge doesn't limit it. This also keeps the division below from a zero divisor.
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment is entering across this edge, a positive one that it is
    // leaving.
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return std::pair{Point{a.x + t0 * dx, a.y + t0 * dy}, Point{a.x + t1 * dx, a.y + t1 * dy}};
}

// Draws the pieces of the polyline that lie in the sheet's window.
void drawClipped(PageCanvas& canvas, const SheetMap& map, const std::vector<Point>& line) {
  // Joined pieces are gathered into one run, so that a curve goes to the canvas as a single
  // polyline and not as separate segments.
  std::vector<Point> run;
  const auto flush = [&] {
    if (run.size() >= 2) canvas.polyline(run);
    run.clear();
  };
  for (std::size_t i = 1; i < line.size(); ++i) {
    const auto piece = clip(line[i - 1], line[i], map.window());
    if (!piece) {
      flush();
      continue;
    }
    const Point a = map.toDevice(piece->first), b = map.toDevice(piece->second);
    // A piece that begins where the run ended carries it on; any other start closes the run and
    // opens a new one.
    if (run.empty() || run.back() != a) {
      flush();
      run.push_back(a);
    }
    run.push_back(b);
    // The segment left the window: the next one starts a new run.
    if (piece->second != line[i]) flush();
  }
  // Draws the run that was still open when the line ended inside the window.
  flush();
}

// The two axes convert separately, as a device may have different resolutions across and down.
double pxX(const PageCanvas& canvas, double mm) { return mm * canvas.pixelsPerCmX() / 10; }
double pxY(const PageCanvas& canvas, double mm) { return mm * canvas.pixelsPerCmY() / 10; }

// The pen has one width for both directions, taken from the resolution across.
void setPenMm(PageCanvas& canvas, double mm, canvas::Color color = canvas::colors::kBlack,
              canvas::PenStyle style = canvas::PenStyle::Solid) {
  canvas.setPen({color, pxX(canvas, mm), style});
}

// A label is drawn by the one sheet whose own part (its window less the
// band it shares with the next sheet) holds its corner, moved in so that
// the whole text lies in the window.
void drawLabel(PageCanvas& canvas, const SheetMap& map, const Tiling& tiling,
               const FigureLabel& label) {
  const SheetWindow& w = map.window();
  const bool lastColumn = w.column == tiling.columns - 1, lastRow = w.row == tiling.rows - 1;
  // The range is half open, so a label in the shared band is drawn once. With windows 0 to 200 and
  // 180 to 380 and a step of 180, a label at 185 is left to the second sheet. The last column has
  // no next sheet and so takes its labels up to the right edge.
  const bool ownX = label.at.x >= w.left && (label.at.x < w.left + tiling.stepX || lastColumn) &&
                    label.at.x <= w.right;
  // The same rule for rows, which are counted from the top down, so the step is taken off the top.
  const bool ownY = label.at.y <= w.top && (label.at.y > w.top - tiling.stepY || lastRow) &&
                    label.at.y >= w.bottom;
  if (!ownX || !ownY) return;
  const Point topLeft = map.toDevice({w.left, w.top});
  const Point bottomRight = map.toDevice({w.right, w.bottom});
  const double width = canvas.textWidth(label.text), height = canvas.lineHeight();
  // Text larger than the window is left out. The test must come before the clamps below, as
  // std::clamp needs its lower bound not to be above its upper one.
  if (width > bottomRight.x - topLeft.x || height > bottomRight.y - topLeft.y) return;
  Point at = map.toDevice(label.at);
  // Text is placed by its top left corner, so this lifts it to stand on the label's point. A label
  // with endsAt set finishes at the point instead of starting there.
  at.y -= height;
  if (label.endsAt) at.x -= width;
  at.x = std::clamp(at.x, topLeft.x, bottomRight.x - width);
  at.y = std::clamp(at.y, topLeft.y, bottomRight.y - height);
  canvas.text(at, label.text);
}

void drawMark(PageCanvas& canvas, const SheetMap& map, Point centre, double half) {
  const SheetWindow& w = map.window();
  // A mark that doesn't fit whole in the window is left out, circle and arms together.
  if (centre.x - half < w.left || centre.x + half > w.right || centre.y - half < w.bottom ||
      centre.y + half > w.top) {
    return;
  }
  canvas.line(map.toDevice({centre.x - half, centre.y}), map.toDevice({centre.x + half, centre.y}));
  canvas.line(map.toDevice({centre.x, centre.y - half}), map.toDevice({centre.x, centre.y + half}));
  const Point c = map.toDevice(centre);
  // The radius is 0.6 of the arm, measured in pixels after mapping so that it follows the
  // calibration across.
  canvas.circle(c, (map.toDevice({centre.x + half * 0.6, centre.y}).x - c.x));
}

// The dashed lines where the neighbours' windows begin, so the user sees
// the bands to lay over each other.
void drawBands(PageCanvas& canvas, const SheetMap& map, const Tiling& tiling) {
  const SheetWindow& w = map.window();
  setPenMm(canvas, 0.1, kBandLine, canvas::PenStyle::Dash);
  const auto vertical = [&](double x) {
    canvas.line(map.toDevice({x, w.top}), map.toDevice({x, w.bottom}));
  };
  const auto horizontal = [&](double y) {
    canvas.line(map.toDevice({w.left, y}), map.toDevice({w.right, y}));
  };
  // With windows 0 to 200 and 180 to 380 and an overlap of 20, the first sheet gets its line at
  // 180, where the second begins, and the second gets its line at 200, where the first ends. Outer
  // edges have no neighbour and get none.
  if (w.column > 0) vertical(w.left + tiling.overlap);
  if (w.column < tiling.columns - 1) vertical(w.right - tiling.overlap);
  if (w.row > 0) horizontal(w.top - tiling.overlap);
  if (w.row < tiling.rows - 1) horizontal(w.bottom + tiling.overlap);
}

// A ruler of 100 mm on one side of its line and 4 in on the other, from
// `origin` along x (across) or down y, paper mm times the calibration.
void drawRuler(PageCanvas& canvas, Point origin, bool across, const PrinterCalibration& cal) {
  setPenMm(canvas, kRulerLineMm);
  // The calibration scales only distances along the ruler; tick lengths and the origin stay plain
  // paper millimetres.
  const double scale = across ? cal.x : cal.y;
  // Maps a distance along the ruler and one to its side onto the page, so the same loops serve
  // both rulers. A positive side is below the ruler across and to the right of the ruler down,
  // which is why the tick signs below depend on the direction.
  const auto at = [&](double along, double side) {
    return across ? Point{pxX(canvas, origin.x + along * scale), pxY(canvas, origin.y + side)}
                  : Point{pxX(canvas, origin.x + side), pxY(canvas, origin.y + along * scale)};
  };
  // Four inches are 101.6 mm, so this one line carries both scales.
  canvas.line(at(0, 0), at(4 * kInchMm, 0));
  // Millimetres on one side (up or right), inches on the other.
  for (int mm = 0; mm <= 100; mm += 5) {
    // The longest ticks stand at 0, 50 and 100 mm, middle ones at the other tens and short ones at
    // the fives, such as 35.
    const double tick = mm % 50 == 0 ? 3.5 : (mm % 10 == 0 ? 2.5 : 1.5);
    canvas.line(at(mm, 0), at(mm, across ? -tick : tick));
  }
  for (int quarter = 0; quarter <= 16; ++quarter) {
    // Whole inches get the longest tick, halves the middle one and quarters the short one: quarter
    // 6 is 1.5 in and gets 2.5 mm.
    const double tick = quarter % 4 == 0 ? 3.5 : (quarter % 2 == 0 ? 2.5 : 1.5);
    canvas.line(at(quarter * kInchMm / 4, 0), at(quarter * kInchMm / 4, across ? tick : -tick));
  }
  setPrintoutFont(canvas, 6, false);
  if (across) {
    canvas.text({at(100, 0).x + pxX(canvas, 3), at(0, -3.5).y - canvas.lineHeight() / 3}, "100 mm");
    canvas.text({at(4 * kInchMm, 0).x + pxX(canvas, 3), at(0, 1).y}, "4 in");
  } else {
    canvas.text({pxX(canvas, origin.x - 7), at(4 * kInchMm, 0).y + pxY(canvas, 2)}, "100 mm");
    canvas.text(
        {pxX(canvas, origin.x - 7), at(4 * kInchMm, 0).y + pxY(canvas, 2) + canvas.lineHeight()},
        "4 in");
  }
}

// The map of the sheets, this one shaded, right-aligned at the strip's top.
void drawMap(PageCanvas& canvas, const Tiling& tiling, int index, double right, double top) {
  // A cell has the shape of one sheet's step, so the map keeps the template's proportions. The
  // width is the smaller of what the columns and the rows allow: 4 columns and 1 row with steps of
  // 180 by 240 give min(40 / 4, 26 * 0.75) = 10 mm wide and 13.3 mm high.
  const double aspect = tiling.stepX / tiling.stepY;
  double cellW = std::min(kMapWidthMm / tiling.columns, kMapHeightMm / tiling.rows * aspect);
  const double cellH = cellW / aspect;
  const double left = right - cellW * tiling.columns;
  const SheetWindow here = sheetWindow(tiling, index);
  // The shade goes down before the grid, so the lines around this cell stay visible on top of it.
  canvas.fillRect({pxX(canvas, left + here.column * cellW), pxY(canvas, top + here.row * cellH)},
                  pxX(canvas, cellW), pxY(canvas, cellH), kShade);
  setPenMm(canvas, kMapLineMm);
  for (int c = 0; c <= tiling.columns; ++c) {
    canvas.line({pxX(canvas, left + c * cellW), pxY(canvas, top)},
                {pxX(canvas, left + c * cellW), pxY(canvas, top + tiling.rows * cellH)});
  }
  for (int r = 0; r <= tiling.rows; ++r) {
    canvas.line({pxX(canvas, left), pxY(canvas, top + r * cellH)},
                {pxX(canvas, right), pxY(canvas, top + r * cellH)});
  }
}

void drawInformation(PageCanvas& canvas, const board::BoardRecord& board,
                     const FullSizeRequest& request, const Tiling& tiling, int index) {
  const SheetArea area = printableArea(canvas);
  // The strip is measured up from the bottom of the printable area, so it stays at the foot of the
  // sheet whatever the paper's height.
  const double stripTop = area.heightMm - kInfoStripMm - kSheetPadMm + 2;
  const double left = kRulerStripMm + kSheetPadMm;
  drawRuler(canvas, {left, stripTop + 5}, true, tiling.calibration);
  drawRuler(canvas, {kSheetPadMm + 8, kSheetPadMm + 1}, false, tiling.calibration);
  drawMap(canvas, tiling, index, area.widthMm - kSheetPadMm, stripTop);

  // This is 6 mm below the line of the ruler across, clear of its 3.5 mm ticks.
  double y = pxY(canvas, stripTop + 11);
  setPrintoutFont(canvas, 11, true);
  canvas.text({pxX(canvas, left), y}, sheetLabel(tiling, index));
  // The line height depends on the current font, so y must move on before the next setPrintoutFont
  // call.
  y += canvas.lineHeight();
  setPrintoutFont(canvas, 8, false);
  canvas.text({pxX(canvas, left), y}, request.fileName + " - " + fullSizeKindName(request.kind));
  y += canvas.lineHeight();
  const std::string description = board::getText(board.BoardName);
  // A name that is empty or only spaces gets no line, and the calibration note moves up into its
  // place.
  if (description.find_first_not_of(' ') != std::string::npos) {
    canvas.text({pxX(canvas, left), y}, "Description: " + description);
    y += canvas.lineHeight();
  }
  setPrintoutFont(canvas, 7, false);
  canvas.text({pxX(canvas, left), y}, calibrationNote(tiling.calibration));
}

void drawSheet(PageCanvas& canvas, const FullSizeFigure& figure, const board::BoardRecord& board,
               const FullSizeRequest& request, const Tiling& tiling, int index) {
  canvas.setWindowOrigin(0, 0);
  canvas.setTextColor(canvas::colors::kBlack);
  canvas.setFill(true);
  const SheetMap map(canvas, tiling, sheetWindow(tiling, index));
  // Bands and marks are drawn first, so that the template's lines lie over them.
  drawBands(canvas, map, tiling);
  setPenMm(canvas, kMarkLineMm);
  for (const Point& mark : alignmentMarks(tiling))
    drawMark(canvas, map, mark, markHalfSize(tiling));
  setPenMm(canvas, kTemplateLineMm);
  for (const auto& line : figure.lines) drawClipped(canvas, map, line);
  for (const auto& tick : figure.ticks) drawClipped(canvas, map, tick);
  // drawLabel measures its text with the current font, so the font must be set before the loop.
  setPrintoutFont(canvas, 7, false);
  for (const FigureLabel& label : figure.labels) drawLabel(canvas, map, tiling, label);
  drawInformation(canvas, board, request, tiling, index);
}

}  // namespace

// Pixels over pixels per centimetre, times 10: 2100 pixels at 100 per centimetre are 210 mm.
SheetArea printableArea(const PageCanvas& canvas) {
  return {canvas.width() / canvas.pixelsPerCmX() * 10,
          canvas.height() / canvas.pixelsPerCmY() * 10};
}

// Uses the same figure and tiling calls as the printing, so the count agrees with the printout as
// long as the area is that of the canvas printed on.
Result<Tiling> fullSizeTiling(const board::BoardRecord& board, const FullSizeRequest& request,
                              SheetArea area) {
  return tileFigure(fullSizeFigure(request.kind, board, request.units), area, request.tiles);
}

Result<Tiling> printFullSizeTemplate(PageCanvas& canvas, const board::BoardRecord& board,
                                     const FullSizeRequest& request,
                                     const PrintProgress& progress) {
  const FullSizeFigure figure = fullSizeFigure(request.kind, board, request.units);
  const auto tiling = tileFigure(figure, printableArea(canvas), request.tiles);
  if (!tiling) return tiling.error();
  const int count = tiling->count();
  // A range outside the tiling is pulled in, not refused. With 6 sheets, a first page of 9 and a
  // last page of 4 print sheet 4 alone. The clamp needs a count of at least 1.
  const int last = request.lastPage <= 0 ? count : std::min(request.lastPage, count);
  const int first = std::clamp(request.firstPage, 1, last);
  for (int page = first; page <= last; ++page) {
    const std::string text = "Printing: " + fullSizeKindName(request.kind) + " Page " +
                             std::to_string(page) + " of " + std::to_string(last);
    // Progress is asked before a sheet is started, so a stop never leaves one half drawn, but the
    // sheets before it are already on the canvas.
    if (progress && !progress(text)) return printStopped();
    // The canvas is expected to stand on a fresh page at the start, so a new one is requested only
    // between sheets.
    if (page > first && !canvas.newPage()) return printerError();
    drawSheet(canvas, figure, board, request, *tiling, page - 1);
  }
  return tiling;
}

Status printCalibrationSheet(PageCanvas& canvas, const std::string& printerName) {
  canvas.setWindowOrigin(0, 0);
  canvas.setTextColor(canvas::colors::kBlack);
  const SheetArea area = printableArea(canvas);
  double y = pxY(canvas, 4);
  const double left = pxX(canvas, 30);
  setPrintoutFont(canvas, 14, true);
  canvas.text({left, y}, "Printer Calibration");
  y += canvas.lineHeight();
  setPrintoutFont(canvas, 9, false);
  canvas.text({left, y},
              "Printer: " + (printerName.empty() ? std::string("(default)") : printerName));
  y += canvas.lineHeight();
  for (const char* line :
       {"Measure each bar between the centres of its end ticks with a steel rule,",
        "then type the lengths in Calibrate Printer. This sheet is printed "
        "without any calibration:",
        "print it at 100%, with no scaling or fitting to the page."}) {
    canvas.text({left, y}, line);
    y += canvas.lineHeight();
  }
  // Turns the text's end from pixels back into millimetres, since the bars are laid out in those,
  // and adds 12 mm for the end ticks and the name above the first bar.
  const double top = y / (canvas.pixelsPerCmY() / 10) + 12;
  setPenMm(canvas, kTemplateLineMm);
  // The bar's length runs between the centres of its end ticks, which is how the printed text
  // tells the user to measure it. No calibration enters here, because the lengths measured are
  // what it is worked out from.
  const auto across = [&](double x0, double y0, double length, const std::string& name) {
    canvas.line({pxX(canvas, x0), pxY(canvas, y0)}, {pxX(canvas, x0 + length), pxY(canvas, y0)});
    for (double x : {x0, x0 + length}) {
      canvas.line({pxX(canvas, x), pxY(canvas, y0 - 4)}, {pxX(canvas, x), pxY(canvas, y0 + 4)});
    }
    canvas.text({pxX(canvas, x0 + 3), pxY(canvas, y0 - 4) - canvas.lineHeight()}, name);
  };
  const auto down = [&](double x0, double y0, double length, const std::string& name) {
    canvas.line({pxX(canvas, x0), pxY(canvas, y0)}, {pxX(canvas, x0), pxY(canvas, y0 + length)});
    for (double yy : {y0, y0 + length}) {
      canvas.line({pxX(canvas, x0 - 4), pxY(canvas, yy)}, {pxX(canvas, x0 + 4), pxY(canvas, yy)});
    }
    canvas.text({pxX(canvas, x0 + 6), pxY(canvas, y0 + length / 2)}, name);
  };
  across(20, top, kCalibrationBarMm, "100 mm across");
  // The long bar needs 20 + 254 + 5 = 279 mm of printable width and is left out on narrower
  // sheets.
  if (area.widthMm >= 20 + kCalibrationLongBarMm + 5) {
    across(20, top + 20, kCalibrationLongBarMm, "10 in across");
  }
  down(8, top, kCalibrationBarMm, "100 mm down");
  if (area.heightMm >= top + kCalibrationLongBarMm + 5) {
    down(60, top + 30, kCalibrationLongBarMm, "10 in down");
  }
  return Ok{};
}

}  // namespace kor::printing
