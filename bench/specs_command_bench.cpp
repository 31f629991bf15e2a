// kor specs over a folder of 10,000 board files, written once by the board
// file writer into a temporary folder (copies of the bundled blanks with
// their widths stepped, so no two are alike): reading, compiling, the
// datasheet and the printed table, in-process; and the same folder named as
// a folder, in the batch forms (each board on its own, text, CSV, JSON lines).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "tools/kor/batch_command.h"
#include "tools/kor/specs_command.h"

namespace {

namespace fs = std::filesystem;

struct BoardFolder {
  fs::path folder;
  std::vector<std::string> files;

  explicit BoardFolder(int count) {
    folder = fs::temp_directory_path() / ("kor_specs_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::vector<kor::board::BoardRecord> blanks;
    for (const auto& entry : fs::directory_iterator(KOR_SOURCE_DIR "/data/blanks")) {
      if (auto record = kor::board::LoadBoardFile(entry.path())) blanks.push_back(*record);
    }
    for (int i = 0; i < count; ++i) {
      kor::board::BoardRecord record = blanks[static_cast<std::size_t>(i) % blanks.size()];
      for (auto& width : record.PlanWidth) width *= 1.0f + 0.00001f * static_cast<float>(i);
      const fs::path file = folder / ("board" + std::to_string(i) + ".KV5");
      if (kor::board::WriteBoardFile(file, record)) files.push_back(file.string());
    }
  }
  ~BoardFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

void BM_KorSpecs(benchmark::State& state) {
  const BoardFolder boards(static_cast<int>(state.range(0)));
  std::vector<std::string> args = boards.files;
  if (state.range(1)) args.push_back("--json");
  for (auto _ : state) {
    std::ostringstream out, err;
    benchmark::DoNotOptimize(kor::tool::runSpecsCommand(args, out, err));
  }
}
BENCHMARK(BM_KorSpecs)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->ArgNames({"files", "json"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_KorSpecsFolder(benchmark::State& state) {
  const BoardFolder boards(static_cast<int>(state.range(0)));
  static constexpr const char* kFormats[] = {"text", "csv", "json"};
  const std::vector<std::string> args{boards.folder.string(), "--format", kFormats[state.range(1)]};
  for (auto _ : state) {
    std::ostringstream out, err;
    benchmark::DoNotOptimize(
        kor::tool::runBatch("specs", kor::tool::runSpecsCommand, args, out, err, false));
  }
}
BENCHMARK(BM_KorSpecsFolder)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->ArgNames({"files", "format"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
