// The volume fit on every bundled blank by each dimension to a target 7 %
// above its volume, within 0.01 litre: the scaling and the volume of every
// try, with no drawing in the loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "core/board/board_file.h"
#include "core/scaling/volume_fit.h"
#include "core/shapelib/volume_library.h"

namespace {

using kor::scaling::ScaleDimension;

std::vector<kor::board::BoardRecord> blanks() {
  std::vector<kor::board::BoardRecord> boards;
  const auto folder = std::filesystem::path(KOR_SOURCE_DIR) / "data" / "blanks";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".KVB") continue;
    if (auto record = kor::board::LoadBoardFile(entry.path())) boards.push_back(*record);
  }
  return boards;
}

void BM_VolumeFit(benchmark::State& state) {
  const auto dimension = static_cast<ScaleDimension>(state.range(0));
  auto boards = blanks();
  std::vector<double> targets;
  for (auto& b : boards) targets.push_back(kor::shapelib::QuickVolume(b) * 1.07);
  kor::scaling::VolumeFitOptions options;
  options.tolerance = 0.01;
  std::size_t k = 0;
  long tries = 0;
  for (auto _ : state) {
    const auto fit = kor::scaling::fitVolume(boards[k], targets[k], dimension, options);
    if (!fit.ok()) state.SkipWithError("the fit failed");
    tries += static_cast<long>(fit.steps.size());
    k = (k + 1) % boards.size();
  }
  state.counters["tries"] =
      benchmark::Counter(static_cast<double>(tries), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_VolumeFit)
    ->Arg(static_cast<int>(ScaleDimension::Length))
    ->Arg(static_cast<int>(ScaleDimension::Width))
    ->Arg(static_cast<int>(ScaleDimension::Thickness))
    ->ArgName("dimension")
    ->Unit(benchmark::kMillisecond);

}  // namespace
