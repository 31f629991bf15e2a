// The exchange exports of kor export and File > Export: the STEP solid (the
// surfaces fitted, sewn and written as text; and with the file written and
// read back for the check line), and the DXF cut drawing drawn, encoded and
// read back, on the bundled 9'0" longboard (the longest blank) and the 6'0".
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/board/board_file.h"
#include "core/interop/dxf_board_drawing.h"
#include "core/interop/dxf_file.h"
#include "core/interop/step_solid.h"

namespace {

using namespace kor;

const char* const kBlanks[] = {KOR_SOURCE_DIR "/data/blanks/Longboard 9'0.KVB",
                               KOR_SOURCE_DIR "/data/blanks/Shortboard 6'0.KVB"};

board::BoardRecord blank(const benchmark::State& state) {
  return *board::LoadBoardFile(kBlanks[state.range(0)]);
}

void BM_StepText(benchmark::State& state) {
  const board::BoardRecord record = blank(state);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto text = interop::encodeStepFile(record);
    bytes = text->size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StepText)->Arg(0)->Arg(1)->ArgName("blank")->Unit(benchmark::kMillisecond);

void BM_StepFileWrittenAndReadBack(benchmark::State& state) {
  const board::BoardRecord record = blank(state);
  const auto path = std::filesystem::temp_directory_path() / "kor_bench_board.step";
  for (auto _ : state) {
    const auto summary = interop::writeStepFile(path, record);
    benchmark::DoNotOptimize(summary->volumeLitres);
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_StepFileWrittenAndReadBack)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("blank")
    ->Unit(benchmark::kMillisecond);

void BM_DxfCutDrawingReadBack(benchmark::State& state) {
  const board::BoardRecord record = blank(state);
  for (auto _ : state) {
    const std::string text = interop::encodeDxf(interop::boardCutDrawing(record));
    const auto summary = interop::readDxfSummary(text);
    benchmark::DoNotOptimize(summary->closedContours);
  }
}
BENCHMARK(BM_DxfCutDrawingReadBack)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("blank")
    ->Unit(benchmark::kMillisecond);

}  // namespace
