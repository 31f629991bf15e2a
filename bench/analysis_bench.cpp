// The shape analysis: the datasheet of each bundled blank, the charts of ten
// loaded boards (the comparison data the chart window draws), and two boards
// compared (the compare table and kor diff).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "core/analysis/board_comparison.h"
#include "core/analysis/board_datasheet.h"
#include "core/analysis/chart_data.h"
#include "core/board/board_file.h"
#include "core/shapelib/board_shape.h"

namespace {

std::vector<kor::board::BoardRecord> blanks() {
  std::vector<kor::board::BoardRecord> records;
  for (const auto& entry : std::filesystem::directory_iterator(KOR_SOURCE_DIR "/data/blanks")) {
    if (entry.path().extension() != ".KVB") continue;
    if (auto record = kor::board::LoadBoardFile(entry.path())) records.push_back(*record);
  }
  return records;
}

// The sheet of a compiled board (range 0) and with its compile (range 1),
// one blank after another.
void BM_BoardDatasheet(benchmark::State& state) {
  const std::vector<kor::board::BoardRecord> records = blanks();
  std::vector<kor::shapelib::BoardShape> shapes(records.begin(), records.end());
  const bool compile = state.range(0) != 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& record = records[i];
    if (compile) {
      benchmark::DoNotOptimize(kor::analysis::boardDatasheet(record));
    } else {
      benchmark::DoNotOptimize(kor::analysis::boardDatasheet(shapes[i], record));
    }
    i = (i + 1) % records.size();
  }
}
BENCHMARK(BM_BoardDatasheet)->Arg(0)->Arg(1)->ArgName("compile")->Unit(benchmark::kMicrosecond);

// The comparison chart of ten boards, each kind.
void BM_ChartOfTenBoards(benchmark::State& state) {
  const std::vector<kor::board::BoardRecord> some = blanks();
  std::vector<kor::board::BoardRecord> ten;
  while (ten.size() < 10) ten.push_back(some[ten.size() % some.size()]);
  const auto kind = static_cast<kor::analysis::ChartKind>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kor::analysis::comparisonChart(kind, ten, 150, kor::units::DisplayUnits::Metric));
  }
}
BENCHMARK(BM_ChartOfTenBoards)->DenseRange(0, 3)->ArgName("kind")->Unit(benchmark::kMillisecond);

// Each blank against the next, both compiled and sheeted, every figure and
// distance.
void BM_CompareBoards(benchmark::State& state) {
  const std::vector<kor::board::BoardRecord> records = blanks();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        kor::analysis::compareBoards(records[i], records[(i + 1) % records.size()]));
    i = (i + 1) % records.size();
  }
}
BENCHMARK(BM_CompareBoards)->Unit(benchmark::kMillisecond);

}  // namespace
