// One frame of a flexi-handle drag, the work of one mouse move: the handle's
// new place (a free handle, a constrained one slid along its line, a double
// one turning its partner), the control erased and drawn again, and the
// segment (or both segments) erased where it was and drawn where it is, in
// exclusive-or mode on a 1600 x 600 view picture. Run under xvfb-run or with
// QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "apps/common/image_canvas.h"
#include "core/board/board_file.h"
#include "core/designer/flexi_drag.h"
#include "core/designer/rebuild_knots.h"

namespace {

using kor::board::BoardRecord;
using kor::designer::ViewScale;

BoardRecord blankWithFlexiCurves() {
  const auto board =
      kor::board::LoadBoardFile(std::string(KOR_SOURCE_DIR) + "/data/blanks/Shortboard 6'0.KVB");
  if (!board) std::abort();
  BoardRecord b = *board;
  b.FlexiSegment[0] = kor::board::kTrue;
  b.FlexiSegment[1] = kor::board::kTrue;
  b.FlexiSegment[4] = kor::board::kTrue;
  b.HasWingers = kor::board::kTrue;
  b.WingerCount = 1;
  b.BezierKnot[1] = b.BezierKnot[2] = {20, b.PlanWidth[1] * 0.9f};
  b.BezierHandle[1] = {17, b.PlanWidth[1] * 0.85f};
  b.BezierHandle[2] = {23, b.PlanWidth[1] * 0.95f};
  kor::designer::RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr,
                             kor::units::DisplayUnits::Metric);
  return b;
}

// The view fitted as the designer fits the plan: the board's length across
// 1590 pixels, the centre line through the middle.
ViewScale planView(const BoardRecord& b) {
  ViewScale s;
  s.xScale = 1590.0f / b.PlanPosition[4];
  s.yScale = s.xScale;
  s.marginX = 5;
  s.originY = -300;
  return s;
}

// Drags `handle` of the segment starting at `group` back and forth around its
// place, one move per iteration.
void dragFrame(benchmark::State& state, int group, int handle) {
  BoardRecord board = blankWithFlexiCurves();
  const ViewScale view = planView(board);
  kor::qt::ImageCanvas canvas(QSize(1600, 600));
  canvas.clear();
  canvas.setWindowOrigin(-view.marginX, view.originY);
  const auto& h = board.BezierHandle[static_cast<std::size_t>(handle)];
  const double px = kor::designer::pixelX(h.X, view);
  const double py = kor::designer::pixelY(h.Y / 2, view);
  kor::designer::FlexiDrag drag;
  const auto pressed = drag.press(board, group, px, py, view, 0, false);
  if (!pressed || drag.pickedHandle() != handle) {
    state.SkipWithError("no handle under the pointer");
    return;
  }
  kor::designer::drawFlexiDraws(canvas, *pressed, view);
  int frame = 0;
  for (auto _ : state) {
    const double offset = (frame++ % 20) - 10;
    const auto draws = drag.move(board, px + offset * 2, py + offset);
    kor::designer::drawFlexiDraws(canvas, draws, view);
    benchmark::DoNotOptimize(canvas.image().constBits());
  }
}

void BM_DragFreeHandle(benchmark::State& state) { dragFrame(state, 0, 0); }
void BM_DragConstrainedHandle(benchmark::State& state) { dragFrame(state, 8, 9); }
void BM_DragDoubleHandle(benchmark::State& state) { dragFrame(state, 0, 1); }

BENCHMARK(BM_DragFreeHandle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragConstrainedHandle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragDoubleHandle)->Unit(benchmark::kMillisecond);

}  // namespace
