// Drawing a 6'0" shortboard across a 1600-pixel view, as the design view
// does after every change, into a recording canvas that is reused.
#include <benchmark/benchmark.h>

#include "core/canvas/recording_canvas.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_flat_areas.h"
#include "core/shapelib/draw_rail.h"
#include "core/shapelib/rulers.h"
#include "tests/support/test_boards.h"

namespace {

using kor::canvas::RecordingCanvas;
namespace shapelib = kor::shapelib;
namespace board = kor::board;

// Shared by the plan, foil, flat-area and ruler benchmarks; BM_RDraw sets up its own smaller
// canvas.
constexpr int kViewWidth = 1600, kViewHeight = 600;

// Pixels per centimetre that fit the board's length into the width less 10 pixels. A 182.88 cm
// board gives 1590 / 182.88, about 8.69. The length is the divisor, so the record must have a
// nonzero last plan position.
double viewScale(const board::BoardRecord& record) {
  return (kViewWidth - 10.0) / record.PlanPosition[4];
}

// The origin puts the nose-to-tail axis at mid height (600 / 2 = 300) and leaves 5 pixels before x
// = 0, half of the 10 that viewScale holds back. Change the two margins together or the board is
// no longer centred.
RecordingCanvas viewCanvas() {
  RecordingCanvas canvas(kViewWidth, kViewHeight);
  canvas.setWindowOrigin(-5.0, -kViewHeight / 2.0);
  return canvas;
}

// The record entry point, as the view calls it: markers on, both halves.
// Arguments: markers, curve analysis.
void BM_PLANDRAW(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  const double scale = viewScale(record);
  RecordingCanvas canvas = viewCanvas();
  const board::Integer markers = state.range(0) ? board::kTrue : board::kFalse;
  const board::Integer analysis = state.range(1) ? board::kTrue : board::kFalse;
  std::size_t points = 0;
  for (auto _ : state) {
    // Starts each pass with an empty recording, so the figures of earlier passes neither pile up
    // nor skew the time.
    canvas.reset();
    shapelib::PLANDRAW(canvas, record, scale, scale, board::kTrue, markers, analysis, 100.0f, 0, 0,
                       1);
    // Takes the first recorded figure as the outline, so PLANDRAW must have recorded at least one;
    // the counter reports the value from the last pass.
    points = canvas.figures().front().points.size();
    benchmark::DoNotOptimize(canvas.figures().data());
  }
  state.counters["outlinePoints"] = static_cast<double>(points);
}
// Analysis is timed only with markers on; the pair {0, 1} is not run.
BENCHMARK(BM_PLANDRAW)->Args({1, 0})->Args({0, 0})->Args({1, 1})->ArgNames({"markers", "analysis"});

// The compiled board drawn directly (no record comparison).
void BM_DrawPlanCompiled(benchmark::State& state) {
  const auto record = kor::testing::shortboard();
  // Compiled once outside the loop, so the timing covers drawing alone. Markers are on, as in the
  // {1, 0} run of BM_PLANDRAW, which makes the two comparable.
  const shapelib::BoardShape shape(record);
  const double scale = viewScale(record);
  RecordingCanvas canvas = viewCanvas();
  shapelib::CurveDrawOptions options;
  options.markers = true;
  for (auto _ : state) {
    canvas.reset();
    shapelib::drawPlan(canvas, shape, scale, scale, options);
    benchmark::DoNotOptimize(canvas.figures().data());
  }
}
BENCHMARK(BM_DrawPlanCompiled);

// One iteration is both curves, rocker then deck, recorded into the same canvas after a single
// reset.
void BM_FoilLines(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  const double scale = viewScale(record);
  RecordingCanvas canvas = viewCanvas();
  for (auto _ : state) {
    canvas.reset();
    shapelib::ROCKERDRAW(canvas, record, scale, scale, board::kTrue, 0, 100.0f, 0, 1);
    shapelib::DECKDRAW(canvas, record, scale, scale, board::kTrue, 0, 100.0f, 0, 0, 1);
    benchmark::DoNotOptimize(canvas.figures().data());
  }
}
BENCHMARK(BM_FoilLines);

void BM_FlatAreas(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  const double scale = viewScale(record);
  RecordingCanvas canvas = viewCanvas();
  for (auto _ : state) {
    canvas.reset();
    shapelib::PLANBev(canvas, record, scale, scale, board::kTrue);
    benchmark::DoNotOptimize(canvas.figures().data());
  }
}
BENCHMARK(BM_FlatAreas);

void BM_PlotRulers(benchmark::State& state) {
  const auto record = kor::testing::shortboard();
  RecordingCanvas canvas(kViewWidth, kViewHeight);
  for (auto _ : state) {
    canvas.reset();
    // This canvas has no window origin set; the same offsets as in viewCanvas, -5 and -300, go in
    // as arguments instead.
    shapelib::PlotRulers(canvas, viewScale(record), 0, 1.0, -5.0, -300.0, kViewWidth, kViewHeight,
                         0);
    benchmark::DoNotOptimize(canvas.figures().data());
  }
}
BENCHMARK(BM_PlotRulers);

void BM_RDraw(benchmark::State& state) {
  const auto record = kor::testing::shortboard();
  RecordingCanvas canvas(550, 300);
  // Places the origin at the middle of the 550-pixel width and 30 pixels above the bottom edge.
  canvas.setViewportOrigin(275, 270);
  for (auto _ : state) {
    canvas.reset();
    shapelib::RDraw(canvas, 6.3, 49.5, 0.05, 10.0, 10.0, record.SectionRails[2], 1);
    benchmark::DoNotOptimize(canvas.figures().data());
  }
}
BENCHMARK(BM_RDraw);

}  // namespace
