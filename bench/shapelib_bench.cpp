// Hot paths of the geometry engine on a 6'0" shortboard.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/shapelib/board_integrals.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/fairing_programme.h"
#include "core/shapelib/shape_library.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/test_boards.h"

namespace {

using kor::shapelib::BoardShape;

void BM_CompileBoard(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  record.ScaleMode3D = state.range(0) ? kor::board::kTrue : kor::board::kFalse;
  for (auto _ : state) {
    BoardShape shape(record);
    benchmark::DoNotOptimize(shape);
  }
}
BENCHMARK(BM_CompileBoard)->Arg(1)->Arg(0)->ArgName("scale3D");

// The same board with its curves made by the fairing programme.
void BM_CompileBoardFair(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  record.ScaleMode3D = state.range(0) ? kor::board::kTrue : kor::board::kFalse;
  for (auto _ : state) {
    BoardShape shape(record, kor::shapelib::CurveEngine::Fair);
    benchmark::DoNotOptimize(shape);
  }
}
BENCHMARK(BM_CompileBoardFair)->Arg(1)->Arg(0)->ArgName("scale3D");

// One fairing programme of a six-station rocker.
void BM_FairingProgramme(benchmark::State& state) {
  using kor::shapelib::FairingStation;
  const std::array<FairingStation, 6> stations{{{0, 3.2, false, 0, false, 0},
                                                {30, 1.3, false, 0, false, 0},
                                                {85, 0, true, 0, false, 0},
                                                {130, 1.6, false, 0, false, 0},
                                                {152, 4.5, false, 0, false, 0},
                                                {183, 11.5, false, 0, false, 0}}};
  const std::array<bool, 5> standard{true, true, true, true, true};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kor::shapelib::solveFairing(stations.data(), stations.size(), standard.data(), 1));
  }
}
BENCHMARK(BM_FairingProgramme);

// The board warnings, which measure the curves' fairness when asked.
void BM_ShapeWarnings(benchmark::State& state) {
  const BoardShape shape(kor::testing::shortboard());
  for (auto _ : state) benchmark::DoNotOptimize(shape.warningMessages());
}
BENCHMARK(BM_ShapeWarnings);

void BM_PlanHalfWidth(benchmark::State& state) {
  const BoardShape shape(kor::testing::shortboard());
  double x = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(shape.planHalfWidth(x));
    x += 1.37;
    if (x > 182.0) x -= 182.0;
  }
}
BENCHMARK(BM_PlanHalfWidth);

// The record entry point on an unchanged record (the compiled board is reused).
void BM_PLANFUNC(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  float x = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kor::shapelib::PLANFUNC(record, x));
    x += 1.37f;
    if (x > 182.0f) x -= 182.0f;
  }
}
BENCHMARK(BM_PLANFUNC);

void BM_QuickVolume(benchmark::State& state) {
  const BoardShape shape(kor::testing::shortboard());
  const int samples = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(kor::shapelib::quickVolume(shape, samples));
}
BENCHMARK(BM_QuickVolume)->Arg(150)->Unit(benchmark::kMicrosecond);

// What the analysis charts ask for: the volume table, the three area tables
// with their totals, and the stringer volume, from the record.
void BM_VolumeAreasStringer(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  constexpr int n = 150;
  std::vector<float> xs(n + 1), vols(n + 1), a1(n + 1), a2(n + 1), a3(n + 1);
  std::array<float, 3> areas{};
  for (auto _ : state) {
    record.PlanWidth[2] += 0.0f;  // same record: compiled once, as the charts would
    benchmark::DoNotOptimize(kor::shapelib::Volume(record, xs, vols, n - 1));
    kor::shapelib::SurfArea(record, 0.0f, record.FoilPosition[5], xs, a1, a2, a3, n - 1, areas);
    benchmark::DoNotOptimize(kor::shapelib::StringVol(record));
    benchmark::DoNotOptimize(areas);
  }
}
BENCHMARK(BM_VolumeAreasStringer)->Unit(benchmark::kMicrosecond);

void BM_SectionArea(benchmark::State& state) {
  const BoardShape shape(kor::testing::shortboard());
  double x = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(shape.sectionArea(x));
    x += 1.37;
    if (x > 182.0) x -= 182.0;
  }
}
BENCHMARK(BM_SectionArea);

}  // namespace
