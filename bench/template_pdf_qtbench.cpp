// A 1/3-scale plan template of a 9'0" board written as a PDF file: the
// header, the outline over its sheets at 300 dots per inch, and the file
// written through the safe writer.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "apps/common/board_printout.h"
#include "core/board/board_file.h"

namespace {

void BM_ThirdScalePlanTemplatePdf(benchmark::State& state) {
  auto board =
      kor::board::LoadBoardFile(std::string(KOR_SOURCE_DIR) + "/data/blanks/Longboard 9'0.KVB");
  if (!board) {
    state.SkipWithError("cannot read the 9'0\" blank");
    return;
  }
  QTemporaryDir dir;
  const std::filesystem::path out = dir.filePath("plan.pdf").toStdString();
  kor::printing::PrintRequest request;
  request.header.fileName = "Longboard 9'0.KVB";
  const auto setup = kor::printing::defaultPrinterSetup(kor::printing::kThirdTemplate);
  for (auto _ : state) {
    if (!kor::qt::writeBoardPdf(out, *board, kor::printing::PrintoutKind::PlanTemplate, request,
                                setup)) {
      state.SkipWithError("the PDF was not written");
      return;
    }
  }
}
BENCHMARK(BM_ThirdScalePlanTemplatePdf)->Unit(benchmark::kMillisecond);

}  // namespace
