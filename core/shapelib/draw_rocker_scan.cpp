/*
 * Runs a rocker scan and draws what it went through, using the same compiled shape for both so
 * that the ticks match the search. The result is the station found, with -1 standing both for a
 * lift never reached and for a scan that was refused.
 */
#include "core/shapelib/draw_rocker_scan.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/draw_style.h"
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {
namespace {

// Scan ticks stand at least this far apart, device pixels.
constexpr double kMinTickSpacing = 4.0;
constexpr double kFoundRadius = 4.0;

}  // namespace

void drawRockerScan(canvas::Canvas& canvas, const BoardShape& shape, const RockerScan& scan,
                    double lift, double xScale, double yScale) {
  // A zero step would divide by zero in the tick spacing below.
  if (!std::isfinite(lift) || !std::isfinite(scan.step) || scan.step == 0.0) return;
  CanvasStateGuard guard(canvas);
  canvas.setFill(true);
  canvas.setRasterMode(canvas::RasterMode::CopyPen);
  // A scan that found nothing ran to the board's end in its direction, so the dotted line goes
  // that far.
  const double limit = scan.step > 0.0 ? shape.foilLength() : shape.stern();
  const double reached = scan.found ? scan.x : limit;
  const double liftY = -lift * yScale;

  canvas.setPen({draw_colors::kScan, 1.0, canvas::PenStyle::Dot});
  canvas.line({scan.start * xScale, liftY}, {reached * xScale, liftY});

  canvas.setPen({draw_colors::kScan, 1.0, canvas::PenStyle::Solid});
  const double spacing = std::abs(scan.step * xScale);
  // With steps of 0.5 cm at 2 pixels per cm, ticks would be 1 pixel apart, so every fourth is
  // drawn.
  const int every =
      spacing >= kMinTickSpacing ? 1 : static_cast<int>(std::ceil(kMinTickSpacing / spacing));
  for (int k = 0; k <= scan.steps; k += every) {
    double x = scan.start + k * scan.step;
    // The last step may pass the end of the board; the tick is held at the end.
    x = scan.step > 0.0 ? std::min(x, limit) : std::max(x, limit);
    canvas.line({x * xScale, -shape.rocker(x) * yScale}, {x * xScale, liftY});
  }
  if (scan.found) {
    canvas.circle({scan.x * xScale, liftY}, kFoundRadius);
    canvas.line({scan.x * xScale, liftY}, {scan.x * xScale, 0.0});
  }
}

float ScanRocker(canvas::Canvas& canvas, board::BoardRecord& board, float lift,
                 board::Integer forward, float step, double xScale, double yScale) {
  const BoardShape& shape = compiledShape(board);
  const auto scan = scanRocker(shape, lift, flagOn(forward), step);
  if (!scan.ok()) return -1.0f;
  drawRockerScan(canvas, shape, *scan, lift, xScale, yScale);
  return scan->found ? static_cast<float>(scan->x) : -1.0f;
}

}  // namespace kor::shapelib
