/*
 * Draws one design mode's picture: modeCurves turns the mode number into switches, fitModeView
 * gives the scale, and drawModeCurves then runs either the plan view or the rocker and deck steps
 * with that scale. In the modes with both foil lines the rocker must come before the deck, because
 * it brings the frame, the curve pen and the controls for the two. Pen, font, fill and origin live
 * on the canvas and pass from step to step, so the order of calls decides how a curve looks. An
 * exception from a drawing call ends its step as an Error, and whatever was already drawn stays on
 * the canvas.
 */
#include "core/designer/board_picture.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "core/designer/design_mode.h"
#include "core/shapelib/curve_control.h"
#include "core/shapelib/draw_bezier.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"
#include "core/shapelib/rulers.h"

namespace kor::designer {
namespace {

constexpr board::Integer flag(bool on) { return on ? board::kTrue : board::kFalse; }

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
long whole(double v) { return std::lround(v); }

// The margin is negated so that the tail stands inside the picture: with marginX 20 the origin is
// at -20, and with the viewport origin at 0 the point x = 0 falls 20 units from the left edge.
void setWindowOrigin(canvas::Canvas& canvas, const ViewScale& scale) {
  canvas.setWindowOrigin(-scale.marginX, scale.originY);
}

// Rulers (which also set the window origin) or the origin alone, then the
// base line from the tail to the plan length.
void drawFrame(canvas::Canvas& canvas, const board::BoardRecord& board, const ViewScale& scale,
               const PictureOptions& options) {
  if (options.rulers) {
    // The rulers take the vertical scale as a ratio to the horizontal one: xScale 4 and yScale 6
    // give 1.5, and square pixels give 1.
    shapelib::PlotRulers(canvas, scale.xScale, options.units, scale.yScale / scale.xScale,
                         whole(-scale.marginX), whole(scale.originY), canvas.width(),
                         canvas.height(), 0);
  } else {
    setWindowOrigin(canvas, scale);
  }
  // The pen is saved and put back, so the base line's colour does not leak into the next thing
  // drawn.
  const canvas::Pen pen = canvas.pen();
  canvas.setPen({canvas::colors::kBaseLine, 1.0, canvas::PenStyle::Solid});
  canvas.line({0, 0}, {board.PlanPosition[board::kPlanBow] * scale.xScale, 0});
  canvas.setPen(pen);
}

// The counter belongs to the caller and outlives the call, which lets repeated drawings of the
// same curve carry on through the pen styles.
void curvePen(canvas::Canvas& canvas, int& counter, const PictureOptions& options) {
  canvas.setPen({canvas::colors::kBlack, 1.0, nextPenStyle(counter, options.patternedLines)});
}

void showControls(canvas::Canvas& canvas, const board::BoardRecord& board, int mode,
                  const ViewScale& scale, const PictureOptions& options) {
  // Group 0 is a real group, so the test is for a negative number and not for zero.
  if (options.selectedSegment >= 0) {
    drawSegmentControls(canvas, board, options.selectedSegment, mode, scale);
  }
}

}  // namespace

// A mode not listed leaves all switches off, so drawModeCurves draws nothing for it and reports no
// error. Modes 6, 7 and 8 leave foilDatum off, so they show no foil datum line even when datum
// lines are switched on.
ModeCurves modeCurves(int mode) {
  ModeCurves c;
  switch (mode) {
    case 0:  // Plan Shape
      c.outline = true;
      break;
    case 1:  // Foil Shape
      c.rocker = c.deck = c.foilDatum = true;
      break;
    case 4:  // Plan + Flat Areas
      c.outline = c.planFlatAreas = true;
      break;
    case 5:  // Foil + Rails + V
      c.rocker = c.deck = c.foilFlatAreas = c.foilDatum = true;
      break;
    case 6:  // Deck Line Only
      c.deck = true;
      break;
    case 7:  // Rocker Line Only
      c.rocker = true;
      break;
    case 8:  // Expanded Foil View
      c.rocker = c.deck = c.foilFlatAreas = c.expanded = true;
      break;
    default:  // the 3D viewer, the analysis
      break;
  }
  return c;
}

Result<ViewFit> fitModeView(const ViewScale& current, const ViewFrame& frame,
                            const board::BoardRecord& board, int mode) {
  // The plan fit does not look at the curve table. In the foil fit only mode 8 asks for the
  // stretched vertical scale.
  if (isPlanDrawingMode(mode)) return fitPlanScales(current, frame, board);
  return fitFoilScales(current, frame, board, modeCurves(mode).expanded);
}

std::optional<Error> drawPlanView(canvas::Canvas& canvas, board::BoardRecord& board, int mode,
                                  const ViewScale& scale, const PictureOptions& options,
                                  PenCounters& pens) {
  canvas.setAntialias(options.antialias);
  // The name is changed before each later step starts, so the handler at the end can tell which
  // one threw.
  std::string step = options.rulers ? "Plotting Rulers" : "Setting Window Origin";
  try {
    drawFrame(canvas, board, scale, options);
    if (options.datumLines) {
      canvas.setPen({canvas::colors::kGrey, 1.0, canvas::PenStyle::Solid});
      const double top = -scale.originY - canvas.height();
      const double bottom = -scale.originY + canvas.height();
      // Both positions are in cm from the tail: on a board with a plan length of 300 and the
      // default 30.48 at either end, the lines stand at 30.48 and 269.52.
      for (double x :
           {static_cast<double>(options.planDatumFromTail),
            static_cast<double>(board.PlanPosition[board::kPlanBow]) - options.planDatumFromNose}) {
        canvas.line({x * scale.xScale, top}, {x * scale.xScale, bottom});
      }
    }
    // PLANDRAW is given no pen, so the curve's pen has to be on the canvas beforehand, and after
    // the datum lines, whose grey would otherwise stay. The controls drawn in between put the pen
    // back.
    curvePen(canvas, pens.outline, options);
    step = "Showing Bezier Controls";
    showControls(canvas, board, mode, scale, options);
    step = "Drawing Plan Bevels";
    if (modeCurves(mode).planFlatAreas) {
      shapelib::PLANBev(canvas, board, scale.xScale, scale.yScale, board::kTrue);
    }
    step = "Drawing Plan Shape";
    shapelib::PLANDRAW(canvas, board, scale.xScale, scale.yScale, board::kTrue,
                       flag(options.markers), flag(options.analysis), options.analysisScale, 0,
                       options.units, flag(options.antialias));
  } catch (const std::exception& e) {
    return planDrawError(e.what(), step);
  }
  return std::nullopt;
}

std::optional<Error> drawRockerLine(canvas::Canvas& canvas, board::BoardRecord& board, int mode,
                                    const ViewScale& scale, const PictureOptions& options,
                                    PenCounters& pens) {
  const ModeCurves curves = modeCurves(mode);
  canvas.setAntialias(options.antialias);
  try {
    drawFrame(canvas, board, scale, options);
    if (curves.foilDatum && options.datumLines) {
      canvas.setPen({canvas::colors::kGrey, 1.0, canvas::PenStyle::Solid});
      // Heights are negated because y grows downwards on the canvas: 2 cm above zero at a yScale
      // of 3 gives y = -6.
      const double y = -options.foilDatumAboveZero * scale.yScale;
      canvas.line({0, y}, {board.PlanPosition[board::kPlanBow] * scale.xScale, y});
    }
    // Set after the datum line for the same reason as in the plan view: ROCKERDRAW gets no pen as
    // an argument.
    curvePen(canvas, pens.rocker, options);
    if (curves.foilFlatAreas) shapelib::FOILBev(canvas, board, scale.xScale, scale.yScale);
    showControls(canvas, board, mode, scale, options);
    shapelib::ROCKERDRAW(canvas, board, scale.xScale, scale.yScale, flag(options.markers),
                         flag(options.analysis), options.analysisScale, 0, flag(options.antialias));
    if (!options.analysis) {
      // When V starts at its maximum the two labels would be printed over each other, so only "V
      // Max." is drawn there.
      if (board.VStart != board.VMaxPosition) drawVMarker(canvas, board.VStart, 0, scale);
      drawVMarker(canvas, board.VMaxPosition, 1, scale);
      drawVMarker(canvas, board.VEnd, 2, scale);
    }
  } catch (const std::exception& e) {
    // The rocker's errors reach the foil's handler, which speaks of the deck.
    return deckDrawError(e.what());
  }
  return std::nullopt;
}

std::optional<Error> drawDeckLine(canvas::Canvas& canvas, board::BoardRecord& board, int mode,
                                  const ViewScale& scale, const PictureOptions& options,
                                  PenCounters& pens) {
  canvas.setAntialias(options.antialias);
  // The origin is set again here because the deck can be drawn without a frame of its own, and its
  // curve must still be placed by the given scale.
  setWindowOrigin(canvas, scale);
  try {
    // Of the modes with a deck only mode 6 goes in here. In the others the deck sets no pen of its
    // own and leaves pens.deck untouched, which is why it has to follow the rocker.
    if (!modeCurves(mode).rocker) {
      // The rocker has not been drawn: the deck brings its own frame.
      drawFrame(canvas, board, scale, options);
      curvePen(canvas, pens.deck, options);
      showControls(canvas, board, mode, scale, options);
    }
    shapelib::DECKDRAW(canvas, board, scale.xScale, scale.yScale, flag(options.markers),
                       flag(options.analysis), options.analysisScale, 0, options.units,
                       flag(options.antialias));
  } catch (const std::exception& e) {
    return deckDrawError(e.what());
  }
  return std::nullopt;
}

std::optional<Error> drawModeCurves(canvas::Canvas& canvas, board::BoardRecord& board, int mode,
                                    const ViewScale& scale, const PictureOptions& options,
                                    PenCounters& pens) {
  const ModeCurves curves = modeCurves(mode);
  // No mode sets the outline together with a foil line, so the plan view is the whole picture and
  // its error is the result.
  if (curves.outline) return drawPlanView(canvas, board, mode, scale, options, pens);
  // A failed rocker still leaves the deck to be drawn; the first error is told.
  std::optional<Error> error;
  if (curves.rocker) error = drawRockerLine(canvas, board, mode, scale, options, pens);
  if (curves.deck) {
    auto deck = drawDeckLine(canvas, board, mode, scale, options, pens);
    if (!error) error = std::move(deck);
  }
  return error;
}

void drawSegmentControls(canvas::Canvas& canvas, const board::BoardRecord& board, int group,
                         int mode, const ViewScale& scale) {
  // Pen and fill are kept and restored at the end, since the callers set the curve's pen before
  // showing the controls and draw the curve with it afterwards.
  const canvas::Pen pen = canvas.pen();
  const bool fillTransparent = canvas.fillTransparent();
  const canvas::Color fill = canvas.fillColor();
  canvas.setFill(true);
  // The halving applies to Y alone: in a plan mode a Y of 50 at yScale 4 lands at -(50 / 2) * 4 =
  // -100, in a foil mode at -200.
  const double divisor = isPlanDrawingMode(mode) ? 2 : 1;
  // Both slots start at -1, so one that bez_numbers leaves unfilled is passed over by the range
  // check in the loop.
  shapelib::PointPair points{-1, -1};
  shapelib::bez_numbers(group, board.FlexiSegment[board::kSegSternTail], board.HasWingers,
                        board.WingerCount, points);
  // Here a PointPair holds an x and a y in canvas units, whereas in points above it holds two
  // point numbers.
  const auto device = [&](const board::CurvePoint& p) {
    return shapelib::PointPair{
        static_cast<std::int32_t>(std::lround(p.X * scale.xScale)),
        static_cast<std::int32_t>(std::lround(-(p.Y / divisor) * scale.yScale))};
  };
  for (int index : points) {
    // The same number indexes the knots and the handles, so this one check guards both reads.
    if (index < 0 || index >= board::kPointCount) continue;
    const auto i = static_cast<std::size_t>(index);
    shapelib::bez_control(canvas, device(board.BezierKnot[i]), device(board.BezierHandle[i]));
  }
  canvas.setPen(pen);
  canvas.setFill(fillTransparent, fill);
}

void drawVMarker(canvas::Canvas& canvas, double x, int kind, const ViewScale& scale) {
  static const char* const kLabels[] = {"V Start", "V Max.", "V End"};
  // The kind indexes the three labels, so any other number must be turned away before that read.
  if (kind < 0 || kind > 2) return;
  const canvas::Pen pen = canvas.pen();
  const canvas::Font font = canvas.font();
  canvas.setPen({canvas::colors::kBlack, 1.0, canvas::PenStyle::Solid});
  canvas::Font plain = font;
  plain.italic = false;
  plain.bold = false;
  plain.pointSize = 8.25;
  canvas.setFont(plain);
  // The position is rounded once and shared by the three lines, so the arrow's tip and its stem
  // meet in the same column. The arrow's size is in canvas units and does not grow with the scale.
  const double px = std::round(x * scale.xScale);
  canvas.line({px - 3, 4}, {px, 1});
  canvas.line({px + 3, 4}, {px, 1});
  canvas.line({px, 1}, {px, 10});
  const double half = canvas.textWidth(kLabels[kind]) / 2;
  // The label is centred under the stem unless that would start it left of zero: at px 100 a text
  // 30 wide starts at 85, but at px 10 it would start at -5 and so starts at 10.
  canvas.text({px - half >= 0 ? px - half : px, 10}, kLabels[kind]);
  plain.italic = true;
  canvas.setFont(plain);
  canvas.setPen(pen);
}

std::optional<Error> composeBoardPicture(canvas::Canvas& canvas, board::BoardRecord& board,
                                         int mode, const PictureOptions& options) {
  // The drawing steps take the canvas as they find it, so origins, raster mode, pen and fill are
  // reset first, and an earlier use of the canvas cannot show through.
  canvas.setWindowOrigin(0, 0);
  canvas.setViewportOrigin(0, 0);
  canvas.setRasterMode(canvas::RasterMode::CopyPen);
  canvas.setPen({});
  canvas.setFill(true);
  canvas.clear(canvas::colors::kWhite);
  ViewFrame frame;
  frame.width = canvas.width();
  frame.height = canvas.height();
  frame.maxHeight = frame.height;
  // The fit starts from a default scale, so no zoom or margin of another view enters. If it fails,
  // the canvas is already cleared and stays white.
  const auto fit = fitModeView(ViewScale{}, frame, board, mode);
  if (!fit) return fit.error();
  setWindowOrigin(canvas, fit->scale);
  // Fresh counters make the pen styles start anew for each picture, so the same board and options
  // do not change style from one call to the next.
  PenCounters pens;
  return drawModeCurves(canvas, board, mode, fit->scale, options, pens);
}

}  // namespace kor::designer
