/*
 * Checks the datasheet figures of the specs command by comparing them with two other routes to the
 * same numbers: the volume command and the file manager's catalogue columns. Both comparisons run
 * over the blanks in the source tree and match results to files by position, so the sorted list
 * from bundledBlanks serves as both the arguments and the index. The remaining tests write small
 * box boards to a temporary folder and check that a bad file or bad weights spoil no more than
 * their own part of the output, though the run still reports failure.
 */
#include "tools/kor/specs_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "core/manager/board_file.h"
#include "core/manager/catalogue_columns.h"
#include "core/text/json_document.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/geometry_commands.h"

namespace kor::tool {
namespace {

// A directory is listed in no particular order, so the names are sorted to give the same run on
// every machine. The extension is compared with its case, so a .kvb file would be passed over.
// KOR_SOURCE_DIR must be a string literal, as it is joined to the path at compile time.
std::vector<std::string> bundledBlanks() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(KOR_SOURCE_DIR "/data/blanks")) {
    if (entry.path().extension() == ".KVB") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Text that does not parse is recorded as a failure and becomes a null value, so the array or size
// checks in the callers then stop the test.
nlohmann::json parsed(const std::string& text) {
  const auto value = text::parseJsonDocument(text);
  EXPECT_TRUE(value.ok()) << text;
  return value.ok() ? *value : nlohmann::json{};
}

// Comparing whole key sets catches a key that was added as well as one that went missing.
std::set<std::string> keysOf(const nlohmann::json& object) {
  std::set<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.insert(key);
  return keys;
}

// One run over every bundled blank: an object per board, in the order given,
// whose figures are those kor volume prints for the same file.
TEST(SpecsCommand, EachBlankAgreesWithKorVolume) {
  const std::vector<std::string> blanks = bundledBlanks();
  // Without this an empty folder would let the loop below pass without checking anything.
  ASSERT_FALSE(blanks.empty());
  std::vector<std::string> args = blanks;
  args.push_back("--json");
  std::ostringstream out, err;
  ASSERT_EQ(runSpecsCommand(args, out, err), kExitOk) << err.str();
  const nlohmann::json sheets = parsed(out.str());
  ASSERT_TRUE(sheets.is_array());
  ASSERT_EQ(sheets.size(), blanks.size());
  for (std::size_t i = 0; i < blanks.size(); ++i) {
    SCOPED_TRACE(blanks[i]);
    const nlohmann::json& s = sheets[i];
    EXPECT_EQ(keysOf(s),
              (std::set<std::string>{"file", "volume", "planArea", "deckArea", "bottomArea",
                                     "stringerVolume", "centreOfVolume", "rockerLength", "widest",
                                     "thickest", "stations", "weight"}));
    EXPECT_EQ(s["file"], blanks[i]);
    EXPECT_EQ(keysOf(s["widest"]), (std::set<std::string>{"position", "width"}));
    EXPECT_EQ(keysOf(s["thickest"]), (std::set<std::string>{"position", "thickness"}));
    ASSERT_EQ(s["stations"].size(), 4u);
    const char* from[] = {"tail", "tail", "nose", "nose"};
    for (std::size_t k = 0; k < 4; ++k) {
      const nlohmann::json& st = s["stations"][k];
      EXPECT_EQ(keysOf(st),
                (std::set<std::string>{"from", "distance", "width", "thickness", "rocker"}));
      EXPECT_EQ(st["from"], from[k]);
      // Even k is the station 1 ft from its end and odd k the one 2 ft away: k = 2 gives 30.48 cm
      // from the nose, k = 3 gives 60.96.
      EXPECT_NEAR(st["distance"].get<double>(), k % 2 ? 60.96 : 30.48, 1e-4);
    }
    // A weight that could not be worked out would be null here, so this also shows that the
    // bundled blanks have usable materials.
    EXPECT_TRUE(s["weight"].is_number());

    std::ostringstream volumeOut, volumeErr;
    ASSERT_EQ(runVolumeCommand({blanks[i], "--json"}, volumeOut, volumeErr), kExitOk);
    const nlohmann::json v = parsed(volumeOut.str());
    // To the last figure the tables print (the sheet samples the board more
    // coarsely than the designer's volume does).
    const auto near = [](const nlohmann::json& a, const nlohmann::json& b, double within) {
      EXPECT_NEAR(a.get<double>(), b.get<double>(), within);
    };
    // The tolerance is half a unit of the last printed figure: 0.005 for two decimals, 5e-5 for
    // four.
    near(s["volume"], v["quickVolume"], 0.005);
    near(s["deckArea"], v["deckArea"], 5e-5);
    // The two commands name this figure differently: bottomArea in the sheet is planingArea in the
    // volume output.
    near(s["bottomArea"], v["planingArea"], 5e-5);
    near(s["stringerVolume"], v["stringerVolume"], 5e-4);
    near(s["rockerLength"], v["rockerLength"], 0.05);
  }
}

// The file manager's datasheet columns show and sort by the figures kor specs
// gives for the same file.
TEST(SpecsCommand, TheFileManagersDatasheetColumnsAreKorSpecs) {
  const std::vector<std::string> blanks = bundledBlanks();
  std::vector<std::string> args = blanks;
  args.push_back("--json");
  std::ostringstream out, err;
  ASSERT_EQ(runSpecsCommand(args, out, err), kExitOk) << err.str();
  const nlohmann::json sheets = parsed(out.str());
  ASSERT_EQ(sheets.size(), blanks.size());
  using namespace manager;
  for (std::size_t i = 0; i < blanks.size(); ++i) {
    SCOPED_TRACE(blanks[i]);
    const nlohmann::json& s = sheets[i];
    const auto file = LoadBoard(blanks[i]);
    ASSERT_TRUE(file.ok());
    const nlohmann::json& st = s["stations"];  // tail 1 ft, tail 2 ft, nose 1 ft, nose 2 ft
    // The columns run from tail to nose, so their last two stations are nose 2 ft and then nose 1
    // ft, while the sheet lists the nose stations by distance. Offset 2 therefore pairs with st[3]
    // and offset 3 with st[2].
    const std::pair<int, nlohmann::json> columns[] = {
        {kColCentreOfVolume, s["centreOfVolume"]},
        {kColWidest, s["widest"]["width"]},
        {kColWidestPosition, s["widest"]["position"]},
        {kColThickest, s["thickest"]["thickness"]},
        {kColThickestPosition, s["thickest"]["position"]},
        {kColStationWidths + 0, st[0]["width"]},
        {kColStationWidths + 1, st[1]["width"]},
        {kColStationWidths + 2, st[3]["width"]},
        {kColStationWidths + 3, st[2]["width"]},
        {kColStationThicknesses + 0, st[0]["thickness"]},
        {kColStationThicknesses + 3, st[2]["thickness"]},
        {kColStationRockers + 1, st[1]["rocker"]},
        {kColStationRockers + 2, st[3]["rocker"]},
    };
    for (const auto& [column, figure] : columns) {
      SCOPED_TRACE(std::string(columnTitle(column)));
      const CatalogueView view;
      const auto value = sortValue(*file, column, view);
      ASSERT_TRUE(value.has_value());
      // The tolerance is relative above 1 and absolute below it: a value of 300 may differ by
      // 0.03, one of 0.5 by 0.0001.
      EXPECT_NEAR(*value, figure.get<double>(), 1e-4 * std::max(1.0, std::abs(*value)));
      EXPECT_FALSE(cellText(*file, column, view).empty());
    }
  }
}

TEST(SpecsCommand, AFileThatCannotBeReadIsNamedAndTheOthersStillShow) {
  testing::TempFolder folder;
  const std::string good = (folder / "box.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(good, testing::boxBoard()).ok());
  const std::string missing = (folder / "missing.KV5").string();
  std::ostringstream out, err;
  // One unreadable file makes the whole run fail, but the good one before it must still get its
  // row.
  EXPECT_EQ(runSpecsCommand({good, missing}, out, err), kExitFailed);
  EXPECT_NE(err.str().find(missing), std::string::npos) << err.str();
  // The heading and one row, the box's: a plan area of 1 m².
  const std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  // The spaces on both sides make sure the figure is a column of its own and not the end of a
  // longer number such as 11.0000.
  EXPECT_NE(text.find(" 1.0000 "), std::string::npos) << text;
  EXPECT_NE(text.find(good), std::string::npos) << text;
}

TEST(SpecsCommand, RefusedWeightsShowAsNullAndFail) {
  testing::TempFolder folder;
  board::BoardRecord box = testing::boxBoard();
  // The patch starts at 150 cm and ends at 50, so its ends are the wrong way round and the weight
  // is refused. Index 0 is called Patch 1 in the message.
  box.Patches[0] = {150, 50, 0, 0.2f};
  const std::string file = (folder / "box.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(file, box).ok());
  std::ostringstream out, err;
  EXPECT_EQ(runSpecsCommand({file, "--json"}, out, err), kExitFailed);
  EXPECT_NE(err.str().find("Patch 1 starts at 150.0 cm"), std::string::npos) << err.str();
  const nlohmann::json sheets = parsed(out.str());
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_TRUE(sheets[0]["weight"].is_null());
  // The volume does not depend on the patches, so it is still given, 60 to within 0.3, beside the
  // null weight.
  EXPECT_NEAR(sheets[0]["volume"].get<double>(), 60.0, 0.3);
}

}  // namespace
}  // namespace kor::tool
