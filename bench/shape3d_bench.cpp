// The 3D model's station tables and the closed mesh built from them.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/shapelib/board_shape.h"
#include "core/shapelib/knot_layout.h"
#include "core/shapelib/shape3d.h"
#include "core/view3d/board_mesh.h"
#include "tests/support/test_boards.h"

namespace {

using namespace kor::shapelib;

// The library call as the 3D window makes it: tables of 1001 entries, the
// record compiled once (unchanged between calls).
void BM_Shape3D2(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  constexpr std::size_t n = kMaxStationIndex + 1;
  std::vector<float> xs(n), rocker(n), plan(n), deck(n), sizes(n);
  std::vector<DeckPart> s56(n);
  std::vector<RailPart> s48(n);
  std::vector<FineHalf> s168a(n), s168b(n);
  const int detail = static_cast<int>(state.range(0));
  int last = 0;
  for (auto _ : state) {
    last = Shape3D2(record, xs, rocker, plan, deck, s56, s48, s168a, s168b, sizes, detail);
    benchmark::DoNotOptimize(last);
  }
  state.counters["stations"] = last + 1;
}
BENCHMARK(BM_Shape3D2)->Arg(1)->Arg(3)->Arg(5)->ArgName("detail")->Unit(benchmark::kMillisecond);

// The most a board can ask for: a board long enough to fill all 1000
// stations at the finest detail.
void BM_Shape3D2ThousandStations(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  for (auto& x : record.PlanPosition) x *= 3.0f;
  for (auto& x : record.FoilPosition) x *= 3.0f;
  placeKnots(record);
  kor::testing::handlesOnKnots(record);
  const BoardShape shape(record);
  for (auto _ : state) {
    const StationTables tables = sampleStations(shape, 5);
    benchmark::DoNotOptimize(tables.xs.data());
    state.counters["stations"] = static_cast<double>(tables.xs.size());
  }
}
BENCHMARK(BM_Shape3D2ThousandStations)->Unit(benchmark::kMillisecond);

void BM_BoardMesh(benchmark::State& state) {
  const BoardShape shape(kor::testing::shortboard());
  const StationTables tables = sampleStations(shape, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const kor::view3d::TriangleMesh mesh = kor::view3d::boardMesh(tables);
    benchmark::DoNotOptimize(mesh.triangles.data());
  }
}
BENCHMARK(BM_BoardMesh)->Arg(5)->ArgName("detail")->Unit(benchmark::kMillisecond);

}  // namespace
