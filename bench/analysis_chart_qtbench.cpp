// A chart of ten loaded boards as the analysis mode shows it: the chart data
// computed from the boards, then drawn by Frm_Chart at 1200 x 800 and
// rendered to a picture (the whole path from the kind button to the pixels).
// Run under xvfb-run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <vector>

#include "apps/designer/analysis/frm_chart.h"
#include "core/analysis/chart_data.h"
#include "core/board/board_file.h"

namespace {

using namespace kor;

std::vector<board::BoardRecord> tenBoards() {
  std::vector<board::BoardRecord> blanks;
  for (const auto& entry : std::filesystem::directory_iterator(KOR_SOURCE_DIR "/data/blanks")) {
    if (auto record = board::LoadBoardFile(entry.path())) blanks.push_back(*record);
  }
  std::vector<board::BoardRecord> ten;
  while (ten.size() < 10) ten.push_back(blanks[ten.size() % blanks.size()]);
  return ten;
}

void BM_ChartOfTenBoardsDrawn(benchmark::State& state) {
  const std::vector<board::BoardRecord> boards = tenBoards();
  const auto kind = static_cast<analysis::ChartKind>(state.range(0));
  designer::Frm_Chart form(nullptr);
  form.resize(1200, 800);
  form.show();
  QApplication::processEvents();
  for (auto _ : state) {
    const auto chart = analysis::comparisonChart(kind, boards, 150, units::DisplayUnits::Metric);
    form.showChart(*chart);
    benchmark::DoNotOptimize(form.picture());
  }
}
BENCHMARK(BM_ChartOfTenBoardsDrawn)
    ->DenseRange(0, 3)
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond);

}  // namespace
