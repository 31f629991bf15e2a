// Listing a folder of board files in the file manager's catalogue: the first
// listing reads every file and works out its volume and rail stations; a
// refresh with nothing changed only looks at each file's size and time.
// The boards are written once per size into a temporary folder, each a
// little longer than the last so no two are the same.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/board/board_file.h"
#include "core/manager/catalogue.h"
#include "tests/support/test_boards.h"

namespace {

namespace fs = std::filesystem;

const fs::path& boardFolder(int count) {
  static std::map<int, fs::path> folders;
  auto& folder = folders[count];
  if (!folder.empty()) return folder;
  folder = fs::temp_directory_path() / ("kor_catalogue_bench_" + std::to_string(count));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    kor::board::BoardRecord record = kor::testing::shortboard();
    const float stretch = 1.0f + 0.5f * static_cast<float>(i) / static_cast<float>(count);
    for (auto& x : record.PlanPosition) x *= stretch;
    for (auto& x : record.FoilPosition) x *= stretch;
    (void)kor::board::WriteBoardFile(folder / ("board" + std::to_string(10000 + i) + ".kv5"),
                                     record);
  }
  return folder;
}

void BM_FirstListing(benchmark::State& state) {
  const fs::path& folder = boardFolder(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    kor::manager::Catalogue catalogue;
    const auto count = catalogue.refresh(folder, "*.kv5");
    benchmark::DoNotOptimize(count);
    if (catalogue.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("lost");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FirstListing)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RefreshUnchanged(benchmark::State& state) {
  const fs::path& folder = boardFolder(static_cast<int>(state.range(0)));
  kor::manager::Catalogue catalogue;
  (void)catalogue.refresh(folder, "*.kv5");
  for (auto _ : state) {
    const auto count = catalogue.refresh(folder, "*.kv5");
    if (!count || count->read != 0) state.SkipWithError("read again");
  }
}
BENCHMARK(BM_RefreshUnchanged)->Arg(300)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
