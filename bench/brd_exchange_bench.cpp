// The .brd exchange: writing a bundled blank's file text (sampling the curves
// and sections), reading it, and the import's fit of a board to it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/board/board_file.h"
#include "core/interop/brd_export.h"
#include "core/interop/brd_import.h"
#include "core/interop/brd_measures.h"
#include "core/interop/brd_reader.h"
#include "core/interop/brd_writer.h"
#include "tests/support/test_boards.h"

namespace {

using namespace kor;

const char* const kBlanks[] = {"Shortboard 6'0.KVB", "Longboard 9'0.KVB", "Fish 5'8.KVB",
                               "Slalom 250.KVB", "Wave 235.KVB"};

board::BoardRecord blank(std::int64_t i) {
  const auto loaded =
      board::LoadBoardFile(std::filesystem::path(KOR_SOURCE_DIR) / "data/blanks" / kBlanks[i]);
  return loaded ? *loaded : board::BoardRecord{};
}

// What an export does before the safe writer: the document, its text, and
// the read-back check.
void BM_ExportBrd(benchmark::State& state) {
  const board::BoardRecord record = blank(state.range(0));
  for (auto _ : state) {
    const std::string text = interop::writeBrd(interop::brdFromBoard(record));
    const auto back = interop::readBrd(text);
    benchmark::DoNotOptimize(interop::measureBrd(*back).volume);
  }
  state.SetLabel(kBlanks[state.range(0)]);
}
BENCHMARK(BM_ExportBrd)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_ImportBrd(benchmark::State& state) {
  const std::string text = interop::writeBrd(interop::brdFromBoard(blank(state.range(0))));
  for (auto _ : state) {
    const auto document = interop::readBrd(text);
    const auto imported = interop::importBrd(*document);
    benchmark::DoNotOptimize(imported->report.boardVolume);
  }
  state.SetLabel(kBlanks[state.range(0)]);
}
BENCHMARK(BM_ImportBrd)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A board with one or two wingers: the import tries the plans with wingers.
void BM_ImportBrdWithWingers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string text =
      interop::writeBrd(interop::brdFromBoard(testing::waveBoardWithWingers(count)));
  for (auto _ : state) {
    const auto document = interop::readBrd(text);
    const auto imported = interop::importBrd(*document);
    benchmark::DoNotOptimize(imported->report.boardVolume);
  }
}
BENCHMARK(BM_ImportBrdWithWingers)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);

}  // namespace
