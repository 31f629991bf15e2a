// A full-size plan template of a 9'6" board written as a PDF file on A4:
// the figure, its tiling, every sheet with its marks, rulers and map at 300
// dots per inch, and the file written through the safe writer.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "apps/common/full_size_print.h"
#include "core/board/board_file.h"
#include "core/shapelib/knot_layout.h"

namespace {

void BM_FullSizePlanTemplatePdf(benchmark::State& state) {
  auto board =
      kor::board::LoadBoardFile(std::string(KOR_SOURCE_DIR) + "/data/blanks/Longboard 9'0.KVB");
  if (!board) {
    state.SkipWithError("cannot read the 9'0\" blank");
    return;
  }
  // Stretched to 9'6" along its length.
  const double k = 289.56 / board->PlanPosition[4];
  for (auto& x : board->PlanPosition) x = static_cast<float>(x * k);
  for (auto& x : board->FoilPosition) x = static_cast<float>(x * k);
  kor::shapelib::placeKnots(*board);
  board->BezierHandle = board->BezierKnot;
  QTemporaryDir dir;
  const std::filesystem::path out = dir.filePath("plan.pdf").toStdString();
  kor::printing::FullSizeRequest request;
  request.fileName = "Longboard 9'6.KVB";
  const kor::printing::FullSizePaper a4;
  int sheets = 0;
  for (auto _ : state) {
    const auto tiling = kor::qt::writeFullSizePdf(out, *board, request, a4);
    if (!tiling) {
      state.SkipWithError("the PDF was not written");
      return;
    }
    sheets = tiling->count();
  }
  state.counters["sheets"] = sheets;
}
BENCHMARK(BM_FullSizePlanTemplatePdf)->Unit(benchmark::kMillisecond);

}  // namespace
