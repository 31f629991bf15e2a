// kor-print view3d's picture: the board's 3D model shaded without OpenGL at
// the printout's 1600 x 1000 pixels (each sampled 2 x 2), top view and the
// default view, at the lowest and highest detail.
#include <benchmark/benchmark.h>

#include "core/view3d/sample_board.h"
#include "core/view3d/shaded_view.h"
#include "tests/support/test_boards.h"

namespace {

using namespace kor;

void BM_ShadedView(benchmark::State& state) {
  const auto tables =
      view3d::SampleBoard3D(testing::shortboard(), static_cast<int>(state.range(0)));
  const view3d::BoardModel model = view3d::buildBoardModel(*tables);
  view3d::ViewCamera camera;
  view3d::namedView(state.range(1) != 0 ? "top" : "default", camera);
  for (auto _ : state) {
    const view3d::RgbaImage image = view3d::shadedView(model, camera, 1600, 1000);
    benchmark::DoNotOptimize(image.pixels.data());
  }
}
BENCHMARK(BM_ShadedView)
    ->ArgsProduct({{1, 5}, {0, 1}})
    ->ArgNames({"detail", "top"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
