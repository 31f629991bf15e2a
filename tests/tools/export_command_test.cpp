/*
 * Runs the export command in-process on board files saved to a temporary folder, then judges it by
 * its exit code, its printed text and the files left behind. Each test owns its folder and writes
 * board.KV5 before running, because the command takes paths and not records. Expected contents
 * come either from the core library, given the same saved board, or from fixed figures for a
 * simple box board. Listing the folder afterwards shows exactly which files a run created.
 */
#include "tools/kor/export_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "core/board/board_file.h"
#include "core/interop/brd_measures.h"
#include "core/interop/brd_reader.h"
#include "core/view3d/sample_board.h"
#include "core/view3d/vrml_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"
#include "tools/kor/board_commands.h"

namespace kor::tool {
namespace {

// Formats with two decimals, as the volume in the BRD check line is printed: 27.5 becomes "27.50".
std::string fixed(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

TEST(ExportCommand, WritesTheDesignersVrmlWorld) {
  testing::TempFolder folder;
  board::BoardRecord record = testing::shortboard();
  // The accented letter checks that a name outside ASCII survives the trip through the board file
  // into the VRML text.
  board::setDesignerName(record, "Renée");
  const std::string board = (folder / "board.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(board, record).ok());
  const std::string wrl = (folder / "board.wrl").string();

  std::ostringstream out, err;
  ASSERT_EQ(runExportCommand({board, "--vrml", wrl, "--detail", "3"}, out, err), kExitOk)
      << err.str();
  // The expected world is sampled from the reloaded file and not from the record in memory, since
  // the command also starts from the file. The detail of 3 has to match the --detail argument
  // above.
  const auto loaded = board::LoadBoardFile(board);
  ASSERT_TRUE(loaded);
  const auto tables = view3d::SampleBoard3D(*loaded, 3);
  ASSERT_TRUE(tables);
  const auto bytes = testing::readAll(wrl);
  // The whole file is compared byte for byte, so any change in the encoder's call or its arguments
  // shows up here.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), view3d::encodeVrml(*tables, "Renée"));
}

TEST(ExportCommand, BadArgumentsAndFilesWriteNothing) {
  testing::TempFolder folder;
  const std::string board = (folder / "board.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(board, testing::boxBoard()).ok());
  // Each row holds the arguments, the exit code and a fragment expected on stderr. Detail values
  // outside 1, 3 and 5 are usage errors, while a missing board or an output folder that was never
  // created, "no", is a failure at run time.
  const struct {
    std::vector<std::string> args;
    int code;
    std::string message;
  } cases[] = {
      {{board}, kExitUsage, "usage: kor export"},
      {{board, "--vrml", (folder / "a.wrl").string(), "--detail", "4"}, kExitUsage, "1, 3 or 5"},
      {{(folder / "none.KV5").string(), "--vrml", (folder / "a.wrl").string()},
       kExitFailed,
       "File Not Found"},
      {{board, "--vrml", (folder / "no" / "a.wrl").string()},
       kExitFailed,
       "That path doesn't exist."},
      {{board, "--step", (folder / "no" / "a.step").string()},
       kExitFailed,
       "That path doesn't exist."},
      {{board, "--dxf", (folder / "no" / "a.dxf").string()},
       kExitFailed,
       "That path doesn't exist."},
      {{board, "--obj", (folder / "a.obj").string(), "--detail", "2"}, kExitUsage, "1, 3 or 5"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(runExportCommand(c.args, out, err), c.code) << c.message;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  // After all the cases the input board is still the folder's sole entry, so no failed run left an
  // empty or partial output behind.
  EXPECT_EQ(folder.names(), std::set<std::string>{"board.KV5"});
}

// Every format at once: each file written, the DXF and STEP files read back
// and their check lines printed, the same as JSON.
TEST(ExportCommand, WritesEveryFormatAndChecksWhatItCan) {
  testing::TempFolder folder;
  const std::string board = (folder / "board.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(board, testing::boxBoard()).ok());
  // The board, "--dxf" and the DXF path have to stay the first three entries, because the JSON run
  // below copies them by position.
  const std::vector<std::string> args = {board,
                                         "--dxf",
                                         (folder / "cut.dxf").string(),
                                         "--template-dxf",
                                         (folder / "template.dxf").string(),
                                         "--template-svg",
                                         (folder / "template.svg").string(),
                                         "--step",
                                         (folder / "board.step").string(),
                                         "--obj",
                                         (folder / "board.obj").string(),
                                         "--stl",
                                         (folder / "board.stl").string(),
                                         "--detail",
                                         "1"};
  std::ostringstream out, err;
  ASSERT_EQ(runExportCommand(args, out, err), kExitOk) << err.str();
  // Comparing the exact set catches a stray extra file as well as a missing one.
  EXPECT_EQ(folder.names(),
            (std::set<std::string>{"board.KV5", "cut.dxf", "template.dxf", "template.svg",
                                   "board.step", "board.obj", "board.stl"}));
  const std::string text = out.str();
  // The outline size and the volume below describe the same box: 2000 by 500 mm is one square
  // metre, so 60 L means an average thickness of 60 mm.
  EXPECT_NE(text.find("DXF written: 8 layers, 7 closed contours, outline 2000.0 x 500.0 mm as "
                      "read back"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("STEP written: 1 closed solid, 4 faces, volume 60.00 L as read back"),
            std::string::npos)
      << text;

  std::ostringstream json, jsonErr;
  // Takes the board and the DXF arguments from the first run; adding the STEP path makes this run
  // write over two files that already exist.
  std::vector<std::string> jsonArgs(args.begin(), args.begin() + 3);
  jsonArgs.insert(jsonArgs.end(), {"--step", (folder / "board.step").string(), "--json"});
  ASSERT_EQ(runExportCommand(jsonArgs, json, jsonErr), kExitOk) << jsonErr.str();
  const auto doc = nlohmann::json::parse(json.str());
  // The size is asserted before indexing. The DXF entry comes first and the STEP entry second.
  ASSERT_EQ(doc["files"].size(), 2u);
  EXPECT_EQ(doc["files"][0]["format"], "dxf");
  // Index 7 is the last of the 8 layers counted in the text output above.
  EXPECT_EQ(doc["files"][0]["layers"][7], "FINS");
  // Extents are in millimetres, matching the 2000.0 in the printed line.
  EXPECT_NEAR(doc["files"][0]["extents"]["OUTLINE"]["maxX"].get<double>(), 2000.0, 1e-6);
  EXPECT_EQ(doc["files"][1]["closed"], true);
  EXPECT_NEAR(doc["files"][1]["volume"].get<double>(), 60.0, 0.01);
}

TEST(ExportCommand, WritesABrdFileAndSaysWhatReadsBack) {
  testing::TempFolder folder;
  const std::string board = (folder / "board.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(board, testing::shortboard()).ok());
  const std::string brd = (folder / "board.brd").string();
  std::ostringstream out, err;
  ASSERT_EQ(runExportCommand({board, "--brd", brd}, out, err), kExitOk) << err.str();
  const auto bytes = testing::readAll(brd);
  // Knot and section counts and the volume are taken from the written file itself, so the expected
  // line follows the exporter and needs no fixed numbers here.
  const auto read = interop::readBrd(std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(read.ok());
  // The comparison covers the complete output, including its order and final newline, so an added
  // line of output would need adding here too.
  EXPECT_EQ(out.str(), "Wrote " + brd + "\nBRD written: " + std::to_string(read->knotCount()) +
                           " knots, " + std::to_string(read->sections.size()) +
                           " sections, volume " + fixed(interop::measureBrd(*read).volume) +
                           " L as read back\n");
}

}  // namespace
}  // namespace kor::tool
