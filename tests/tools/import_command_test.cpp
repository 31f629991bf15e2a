/*
 * Checks the import command by a round trip: a known board is exported to .brd, imported again,
 * and compared with the original by volume and by the distances in the report. A second test feeds
 * it input that cannot be used and confirms the exit code, the message and that no board file
 * appears. Both run the command in-process with captured streams in a folder of their own.
 */
#include "tools/kor/import_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/board/board_file.h"
#include "core/interop/brd_export.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"
#include "tools/kor/board_commands.h"

namespace kor::tool {
namespace {

TEST(ImportCommand, WritesTheFittedBoardAndItsReportAsJson) {
  testing::TempFolder folder;
  board::BoardRecord original = testing::shortboard();
  const std::string brd = (folder / "board.brd").string();
  // The exporter supplies the input file, so the true shape is known and the fit can be measured
  // against it.
  ASSERT_TRUE(interop::exportBrdFile(original, brd).ok());
  const std::string board = (folder / "board.KV5").string();
  std::ostringstream out, err;
  ASSERT_EQ(runImportCommand({brd, board, "--json"}, out, err), kExitOk) << err.str();
  const auto report = nlohmann::json::parse(out.str());
  for (const char* curve : {"outline", "rocker", "deck"}) {
    EXPECT_LT(report["largestDistance"][curve].get<double>(), 0.01) << curve;
  }
  EXPECT_EQ(report["largestDistance"]["sections"].size(), 5u);
  EXPECT_EQ(report["sectionPositions"].size(), 5u);
  EXPECT_TRUE(report["flexiSegments"].is_array());
  // A board without wingers reports an empty array; a missing key or null would fail this
  // comparison.
  EXPECT_EQ(report["wingers"], nlohmann::json::array());
  EXPECT_TRUE(report["notes"].is_array());
  auto loaded = board::LoadBoardFile(board);
  ASSERT_TRUE(loaded.ok());
  const double volume = shapelib::QuickVolume(original);
  // The tolerance is a tenth of a percent of the original, so a volume of 30 may differ by 0.03.
  // The same margin is applied to both volumes in the report.
  EXPECT_NEAR(shapelib::QuickVolume(*loaded), volume, volume * 0.001);
  EXPECT_NEAR(report["volume"]["board"].get<double>(), volume, volume * 0.001);
  EXPECT_NEAR(report["volume"]["file"].get<double>(), volume, volume * 0.001);

  std::ostringstream text, textErr;
  // The import runs again onto the existing board file, this time for the text report, which has
  // to begin with this sentence.
  ASSERT_EQ(runImportCommand({brd, board}, text, textErr), kExitOk);
  EXPECT_EQ(text.str().rfind("Board imported from the .brd file.", 0), 0u);
}

TEST(ImportCommand, AFileThatCannotBeReadWritesNothing) {
  testing::TempFolder folder;
  const std::string bad = (folder / "bad.brd").string();
  // The first line is a .brd heading but what follows is not usable data, so the command has to
  // get past opening the file and fail while reading it.
  const std::string text = "%BRD-1.01\nxyz";
  // The span borrows the string's bytes, so text has to outlive this call.
  testing::writeAll(bad,
                    std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  const struct {
    std::vector<std::string> args;
    int code;
    std::string message;
  } cases[] = {
      {{bad}, kExitUsage, "usage: kor import"},
      {{bad, (folder / "out.KV5").string()}, kExitFailed, "encoded form"},
      {{(folder / "none.brd").string(), (folder / "out.KV5").string()},
       kExitFailed,
       "File Not Found"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(runImportCommand(c.args, out, err), c.code) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  // out.KV5 is absent from the set, so a failed import creates no board file.
  EXPECT_EQ(folder.names(), std::set<std::string>{"bad.brd"});
}

}  // namespace
}  // namespace kor::tool
