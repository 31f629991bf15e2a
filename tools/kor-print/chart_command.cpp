/*
 * Prints one analysis chart of a board by borrowing the designer's chart window. The chart name is
 * settled before the board is loaded, so a mistyped name costs no file access. The board's record
 * is turned into chart data, the data goes to a window that is laid out but not displayed, and
 * that window paints into the PDF.
 */
#include "tools/kor-print/chart_command.h"

#include <filesystem>
#include <optional>

#include "apps/common/picture_printout.h"
#include "apps/designer/analysis/frm_chart.h"
#include "core/analysis/chart_data.h"
#include "tools/kor-print/print_verb.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage =
    "usage: kor-print chart FILE OUT.pdf [--chart volume|area|weight|proportions]\n"
    "                       [--imperial]\n";

// The chart tables' sample count, the "Quick Volume Calculation Speed" default.
constexpr int kSamples = 150;
// The chart window's size in the designer's default layout.
constexpr int kWindowWidth = 1200, kWindowHeight = 800;

// Matches the whole name in lower case: "area" gives a kind, while "Area" gives nothing, which the
// caller reports as a usage error.
std::optional<analysis::ChartKind> chartKind(const std::string& name) {
  if (name == "volume") return analysis::ChartKind::Volume;
  if (name == "area") return analysis::ChartKind::Area;
  if (name == "weight") return analysis::ChartKind::Weight;
  if (name == "proportions") return analysis::ChartKind::VolumeProportions;
  return std::nullopt;
}

}  // namespace

int runChartCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"Prints a board's shape analysis chart to a PDF file.", "kor-print chart"};
  std::string inFile, outFile, chartName = "volume";
  bool imperial = false;
  app.add_option("FILE", inFile, "the board file")->required();
  app.add_option("OUT.pdf", outFile, "the PDF file to write")->required();
  app.add_option("--chart", chartName, "volume, area, weight or proportions");
  app.add_flag("--imperial", imperial, "feet and inches along the board");
  if (const auto exit = parseVerb(app, args, out, err, kUsage)) return *exit;
  const auto kind = chartKind(chartName);
  if (!kind) {
    err << "kor-print: --chart is volume, area, weight or proportions\n" << kUsage;
    return kExitUsage;
  }
  const std::filesystem::path in(inFile), outPath(outFile);
  // The loader is handed the error stream, so a failed load ends here without a further message.
  const auto record = loadPrintedBoard(in, err);
  if (!record) return kExitFailed;
  const auto units = imperial ? units::DisplayUnits::Imperial : units::DisplayUnits::Metric;
  const auto data = analysis::boardChart(*kind, *record, kSamples, units);
  if (!data) {
    err << "kor-print: " << in.string() << ": " << data.error().message << "\n";
    return kExitFailed;
  }
  // The designer's own chart window draws it, laid out off screen.
  designer::Frm_Chart form(nullptr);
  // Has to be set before show(): the window then goes through Qt's show and layout steps without
  // appearing on the screen.
  form.setAttribute(Qt::WA_DontShowOnScreen);
  form.resize(kWindowWidth, kWindowHeight);
  form.show();
  form.showChart(*data);
  // The painting callback holds the window by reference, which works because the window lives
  // until this function returns. The exit code is made from the write's result and the output
  // path.
  return writtenExitCode(
      qt::writeChartPdf(
          outPath, data->title,
          [&form](QPainter& painter, const QRectF& box) { form.paintChart(painter, box); },
          printing::defaultPrinterSetup(printing::kPrintShape)),
      outPath, err);
}

}  // namespace kor::tool
