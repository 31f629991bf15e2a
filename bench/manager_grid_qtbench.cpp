// The file manager's grid on a folder of 300 boards: listing the folder into
// the grid and painting it (first time, and again with nothing changed), and
// one page of scrolling in the detail view with its rail pictures, counting
// the pictures drawn per frame. The boards are written once into a temporary
// folder by the core writer.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <filesystem>

#include "apps/manager/catalogue_model.h"
#include "apps/manager/rail_delegate.h"
#include "apps/manager/spreed.h"
#include "core/board/board_file.h"
#include "core/settings/memory_settings_store.h"
#include "tests/support/test_boards.h"

namespace {

namespace fs = std::filesystem;
constexpr int kBoards = 300;

const fs::path& boardFolder() {
  static fs::path folder;
  if (!folder.empty()) return folder;
  folder = fs::temp_directory_path() / "kor_manager_grid_bench";
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (int i = 0; i < kBoards; ++i) {
    kor::board::BoardRecord record = kor::testing::shortboard();
    const float stretch = 1.0f + 0.5f * static_cast<float>(i) / kBoards;
    for (auto& x : record.PlanPosition) x *= stretch;
    for (auto& x : record.FoilPosition) x *= stretch;
    (void)kor::board::WriteBoardFile(folder / ("board" + std::to_string(1000 + i) + ".kv5"),
                                     record);
  }
  return folder;
}

struct Window {
  kor::settings::MemorySettingsStore store;
  kor::qt::ScriptedPrompter prompter;
  kor::qt::Spreed spreed{store, prompter, "/nowhere"};
  Window() {
    spreed.resize(1400, 900);
    spreed.show();
    QApplication::processEvents();
  }
};

void BM_OpenFolderIntoGrid(benchmark::State& state) {
  const fs::path& folder = boardFolder();
  for (auto _ : state) {
    Window window;
    window.spreed.openFolder(folder);
    window.spreed.grid()->viewport()->repaint();
    if (window.spreed.model()->rowCount() != kBoards) state.SkipWithError("lost boards");
  }
}
BENCHMARK(BM_OpenFolderIntoGrid)->Unit(benchmark::kMillisecond);

void BM_RefreshUnchangedGrid(benchmark::State& state) {
  Window window;
  window.spreed.openFolder(boardFolder());
  for (auto _ : state) {
    window.spreed.refresh();
    window.spreed.grid()->viewport()->repaint();
  }
}
BENCHMARK(BM_RefreshUnchangedGrid)->Unit(benchmark::kMillisecond);

void BM_ScrollDetailPage(benchmark::State& state) {
  Window window;
  window.spreed.openFolder(boardFolder());
  window.spreed.action("Detail")->trigger();
  QTableView* grid = window.spreed.grid();
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  QScrollBar* bar = grid->verticalScrollBar();
  long frames = 0;
  const long before = window.spreed.railDelegate()->paintCount();
  for (auto _ : state) {
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
    grid->viewport()->repaint();
    ++frames;
  }
  state.counters["rail_pictures_per_frame"] =
      static_cast<double>(window.spreed.railDelegate()->paintCount() - before) / frames;
}
BENCHMARK(BM_ScrollDetailPage)->Unit(benchmark::kMillisecond);

}  // namespace
