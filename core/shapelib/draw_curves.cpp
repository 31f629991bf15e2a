/*
 * Samples the curves of a compiled board into shared buffers, first as board points in cm and then
 * as pixels, and draws the pixels as polylines. The upper-case functions turn integer flags into
 * CurveDrawOptions, compile the record and pass both on to the lower-case ones. Those refill the
 * same buffers on each call, so a line must be drawn before the next one is sampled. Combs,
 * markers and printed measures come after the line and so lie over it.
 */
#include "core/shapelib/draw_curves.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/draw_sampling.h"
#include "core/shapelib/draw_style.h"
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {
namespace {

canvas::Point mirrored(canvas::Point p) { return {p.x, -p.y}; }

// Skips a point equal to the one before it, so an edge that has shrunk to nothing, such as a bow
// of zero width, adds no zero-length leg. Only neighbours are compared; a closed line may still
// end on its first point.
void pushDistinct(std::vector<canvas::Point>& out, canvas::Point p) {
  if (out.empty() || !(out.back() == p)) out.push_back(p);
}

// Any value other than 1 counts as metric, so an unexpected number does not fail.
units::DisplayUnits unitsOf(board::Integer units) {
  return units == 1 ? units::DisplayUnits::Imperial : units::DisplayUnits::Metric;
}

// A station measure on a printed template: a thin line across the board at
// the station and the value beside it.
void drawMeasure(canvas::Canvas& canvas, double x, double from, double to, double value,
                 units::DisplayUnits units) {
  // Here x, from and to are logical pixels, already scaled and negated by the caller, while value
  // stays in cm for the formatter.
  canvas.setPen(detailPen(draw_colors::kStationLine, true));
  canvas.line({x, from}, {x, to});
  canvas.setTextColor(canvas::colors::kBlack);
  // Pixel y grows downwards, so the smaller of the two ends is the upper one whichever way round
  // they were passed; the text is placed from there.
  canvas.text({x + 3.0, std::min(from, to) - 16.0},
              units::FormatLength(units, units::LengthKind::Short, value));
}

}  // namespace

void drawPlan(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
              const CurveDrawOptions& options) {
  const PiecewiseCurve& curve = shape.planCurve();
  // An empty curve has to leave here: the code below reads the first and last sample, and n - 1
  // would wrap round for n = 0.
  if (curve.size() == 0) return;
  CanvasStateGuard guard(canvas);
  canvas.setAntialias(options.antialias);
  canvas.setFill(true);

  DrawBuffers& buffers = drawBuffers();
  buffers.board.clear();
  sampleCurve(curve, 0, curve.size(), xScale, yScale, buffers.board, 0.0);
  auto& line = buffers.device;
  line.clear();
  const auto upper = [&](std::size_t i) { return toPixels(buffers.board[i], xScale, yScale); };
  const std::size_t n = buffers.board.size();
  // Stern edge, upper half, bow edge, lower half back to the stern.
  pushDistinct(line, options.bothHalves ? mirrored(upper(0)) : canvas::Point{upper(0).x, 0.0});
  // With both halves the line began at the mirrored stern point, so the first leg here is the
  // stern edge: a stern half width of 5 cm at yScale 2 goes from y = 10 to y = -10.
  for (std::size_t i = 0; i < n; ++i) pushDistinct(line, upper(i));
  if (options.bothHalves) {
    // The unsigned index is tested before it is decremented, so it runs from n - 1 down to 0. The
    // first leg is the bow edge, and the last point is the starting point again, which closes the
    // outline.
    for (std::size_t i = n; i-- > 0;) pushDistinct(line, mirrored(upper(i)));
  } else {
    pushDistinct(line, {upper(n - 1).x, 0.0});
  }
  canvas.setPen(curvePen(canvas, draw_colors::kOutline, options.printer));
  canvas.polyline(line);

  if (options.analysis) {
    drawCurvatureComb(canvas, curve, 0, curve.size(), xScale, yScale, options.analysisScale,
                      options.bothHalves ? 2 : 0, options.printer);
  }
  if (options.markers) {
    // Piece ends: stern, winger points (when present), tail, mid, nose, bow.
    const std::size_t wingers = curve.size() > 4 ? curve.size() - 4 : 0;
    // There is one more piece end than there are pieces, so the last x comes from the curve's end.
    // Colours 0 to 4 belong to stern, tail, mid, nose and bow, and winger points follow from 5.
    // With 6 pieces there are 2 wingers: k = 1 and 2 take colours 5 and 6, and k = 3 to 6 take 1
    // to 4.
    for (std::size_t k = 0; k <= curve.size(); ++k) {
      const double x = k < curve.size() ? curve.segment(k).x0() : curve.end();
      std::size_t colour;
      if (k == 0) {
        colour = 0;
      } else if (k <= wingers) {
        colour = 4 + k;
      } else {
        colour = std::min<std::size_t>(k - wingers, 4);
      }
      const canvas::Point at = toPixels({x, shape.planHalfWidth(x)}, xScale, yScale);
      drawPointMarker(canvas, at, kPointColours[colour], options.printer);
      if (options.bothHalves)
        drawPointMarker(canvas, mirrored(at), kPointColours[colour], options.printer);
    }
  }
  if (options.printer) {
    for (int k = 1; k <= 3; ++k) {
      const double x = shape.planStation(k);
      const double half = shape.planHalfWidth(x);
      // The line covers only the halves drawn, but the written value is the full width in either
      // case: a half width of 25 cm writes 50 cm.
      drawMeasure(canvas, x * xScale, options.bothHalves ? half * yScale : 0.0, -half * yScale,
                  2.0 * half, options.units);
    }
  }
}

// What a foil line carries besides itself: the curvature comb when the
// analysis is on and a marker at each of the six stations, at the line's
// height there.
template <class Height>
void drawFoilLineExtras(canvas::Canvas& canvas, const BoardShape& shape,
                        const PiecewiseCurve& curve, double xScale, double yScale,
                        const CurveDrawOptions& options, Height height) {
  if (options.analysis) {
    drawCurvatureComb(canvas, curve, 0, curve.size(), xScale, yScale, options.analysisScale, 0,
                      options.printer);
  }
  // The height comes from the callable rather than from the curve, so the deck and the rocker can
  // share this code and each marker takes its height from the shape's own function.
  if (options.markers) {
    for (int k = 0; k < 6; ++k) {
      const double x = shape.foilStation(k);
      drawPointMarker(canvas, toPixels({x, height(x)}, xScale, yScale), kPointColours[k],
                      options.printer);
    }
  }
}

void drawDeck(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
              const CurveDrawOptions& options) {
  const PiecewiseCurve& curve = shape.deckCurve();
  if (curve.size() == 0) return;
  CanvasStateGuard guard(canvas);
  canvas.setAntialias(options.antialias);
  canvas.setFill(true);

  DrawBuffers& buffers = drawBuffers();
  buffers.board.clear();
  sampleCurve(curve, 0, curve.size(), xScale, yScale, buffers.board);
  auto& line = buffers.device;
  line.clear();
  // The deck never runs below the bottom; the line closes down to the
  // rocker at the stern and the bow.
  const double stern = shape.stern(), bow = shape.foilLength();
  pushDistinct(line, toPixels({stern, shape.rocker(stern)}, xScale, yScale));
  for (Point2 p : buffers.board) {
    // Here p is a copy, so the raised height reaches only the pixels and the samples in
    // buffers.board keep the curve's own values. A deck sample at 1.2 cm over a rocker of 1.5 cm
    // is drawn at 1.5 cm.
    p.y = std::max(p.y, shape.rocker(p.x));
    pushDistinct(line, toPixels(p, xScale, yScale));
  }
  pushDistinct(line, toPixels({bow, shape.rocker(bow)}, xScale, yScale));
  canvas.setPen(curvePen(canvas, draw_colors::kDeck, options.printer));
  // The line is left open along the bottom: it ends on the rocker at the bow and does not return
  // to the stern.
  canvas.polyline(line);

  drawFoilLineExtras(canvas, shape, curve, xScale, yScale, options,
                     [&shape](double x) { return shape.deck(x); });
  if (options.printer) {
    for (int k = 0; k < 6; ++k) {
      const double x = shape.foilStation(k);
      // Both heights are negated because drawMeasure takes pixels; the thickness is passed in cm,
      // unscaled.
      drawMeasure(canvas, x * xScale, -shape.rocker(x) * yScale, -shape.deck(x) * yScale,
                  shape.thickness(x), options.units);
    }
  }
}

void drawRocker(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
                const CurveDrawOptions& options) {
  const PiecewiseCurve& curve = shape.rockerCurve();
  if (curve.size() == 0) return;
  CanvasStateGuard guard(canvas);
  canvas.setAntialias(options.antialias);
  canvas.setFill(true);

  DrawBuffers& buffers = drawBuffers();
  buffers.board.clear();
  sampleCurve(curve, 0, curve.size(), xScale, yScale, buffers.board);
  // The rocker needs no height limit and no end faces, so the samples are converted in one go. No
  // station measures are written for it, even on a printer.
  mapToPixels(buffers.board, xScale, yScale, buffers.device);
  canvas.setPen(curvePen(canvas, draw_colors::kRocker, options.printer));
  canvas.polyline(buffers.device);

  drawFoilLineExtras(canvas, shape, curve, xScale, yScale, options,
                     [&shape](double x) { return shape.rocker(x); });
}

void drawTailCurve(canvas::Canvas& canvas, const BoardShape& shape, double xScale, double yScale,
                   bool bothHalves) {
  const PiecewiseCurve& curve = shape.planCurve();
  if (curve.size() == 0) return;
  CanvasStateGuard guard(canvas);
  canvas.setFill(true);
  DrawBuffers& buffers = drawBuffers();
  buffers.board.clear();
  // Only the first piece is sampled, which starts at the stern and ends at the first joint.
  // Antialiasing is left as the caller set it, since this function takes no options.
  sampleCurve(curve, 0, 1, xScale, yScale, buffers.board, 0.0);
  mapToPixels(buffers.board, xScale, yScale, buffers.device);
  canvas.setPen(curvePen(canvas, draw_colors::kOutline, false));
  canvas.polyline(buffers.device);
  if (bothHalves) {
    // The pixels are mirrored in place, so the upper half has to be drawn before this.
    for (auto& p : buffers.device) p = mirrored(p);
    canvas.polyline(buffers.device);
  }
}

void PLANDRAW(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale,
              board::Integer both, board::Integer markers, board::Integer analysis,
              double analysisScale, board::Integer printer, board::Integer units,
              board::Integer antialias) {
  // The options are filled by position, so this list must follow the field order of
  // CurveDrawOptions; swapped flags would still compile. Antialias is tested directly against
  // zero.
  const CurveDrawOptions options{flagOn(both),    flagOn(markers), flagOn(analysis), analysisScale,
                                 flagOn(printer), unitsOf(units),  antialias != 0};
  drawPlan(canvas, compiledShape(board), xScale, yScale, options);
}

void DECKDRAW(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale,
              board::Integer markers, board::Integer analysis, double analysisScale,
              board::Integer printer, board::Integer units, board::Integer antialias) {
  // The first field, bothHalves, is not read when the deck is drawn, so its value has no effect.
  const CurveDrawOptions options{false,           flagOn(markers), flagOn(analysis), analysisScale,
                                 flagOn(printer), unitsOf(units),  antialias != 0};
  drawDeck(canvas, compiledShape(board), xScale, yScale, options);
}

void ROCKERDRAW(canvas::Canvas& canvas, board::BoardRecord& board, double xScale, double yScale,
                board::Integer markers, board::Integer analysis, double analysisScale,
                board::Integer printer, board::Integer antialias) {
  // Metric only fills the place of the units, which the rocker drawing does not read.
  const CurveDrawOptions options{false,         flagOn(markers), flagOn(analysis),
                                 analysisScale, flagOn(printer), units::DisplayUnits::Metric,
                                 antialias != 0};
  drawRocker(canvas, compiledShape(board), xScale, yScale, options);
}

void eliptical_curve(canvas::Canvas& canvas, board::BoardRecord& board, double xScale,
                     double yScale, board::Integer both) {
  drawTailCurve(canvas, compiledShape(board), xScale, yScale, flagOn(both));
}

}  // namespace kor::shapelib
