// The 3D view's model: sampling the board and building every vertex list,
// strip, normal and texture coordinate at the highest detail, as entering the
// 3D view does before the display lists are compiled.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/view3d/board_model.h"
#include "core/view3d/sample_board.h"
#include "core/view3d/vrml_file.h"
#include "tests/support/test_boards.h"

namespace {

using namespace kor;

std::vector<view3d::OpenGLTexture> oneTexture() {
  view3d::OpenGLTexture t;
  t.n = 64;
  t.pixels.assign(64 * 64 * 4, 200);
  t.mappingCentre = 20.0f;
  return {t};
}

void BM_SampleAndBuildModel(benchmark::State& state) {
  const board::BoardRecord record = testing::shortboard();
  const auto textures = oneTexture();
  std::size_t vertices = 0;
  for (auto _ : state) {
    const auto tables = view3d::SampleBoard3D(record, static_cast<int>(state.range(0)));
    const view3d::BoardModel model = view3d::buildBoardModel(*tables, textures);
    vertices = model.vertices.size();
    benchmark::DoNotOptimize(vertices);
  }
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_SampleAndBuildModel)->Arg(1)->Arg(5)->ArgName("detail")->Unit(benchmark::kMillisecond);

void BM_VrmlText(benchmark::State& state) {
  const auto tables = view3d::SampleBoard3D(testing::shortboard(), 5);
  for (auto _ : state) benchmark::DoNotOptimize(view3d::encodeVrml(*tables, "Designer").size());
}
BENCHMARK(BM_VrmlText)->Unit(benchmark::kMillisecond);

}  // namespace
