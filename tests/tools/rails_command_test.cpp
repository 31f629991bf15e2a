/*
 * Drives the rails command in-process through its add, list, remove and import sub-verbs and
 * checks what ends up in the library file. The fixture writes one board with known rail values;
 * the tests add rails from it, or write raw bytes to the folder, and read libraries back mostly
 * through the JSON listing. All calls of a test share one pair of streams that is emptied before
 * each run, so messages must be examined before the next call.
 */
#include "tools/kor/rails_command.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/board/board_file.h"
#include "core/rails/rail_description.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::tool {
namespace {

namespace fs = std::filesystem;
using kor::testing::readAll;
using kor::testing::writeAll;

class KorRails : public ::testing::Test {
 protected:
  // Section 2 gets values that differ from one another, so a swapped or shifted field would show
  // in the listing. EXPECT is used because the ASSERT macros return from the function, which a
  // constructor does not allow.
  KorRails() {
    board = kor::testing::shortboard();
    board.SectionRails[2].A = {0.25f, 0.5f, 0.375f, 0.625f};
    board.SectionRails[2].B = {0.875f, 0.9f, 0.3f, 0.1f};
    EXPECT_TRUE(board::WriteBoardFile(dir / "Short.KV5", board).ok());
  }

  int rails(const std::vector<std::string>& args) {
    out.str({});
    err.str({});
    return runRailsCommand(args, out, err);
  }

  // Runs the command itself, so it replaces whatever out and err held from the call before. Output
  // that is not JSON makes parse throw, which fails the test.
  nlohmann::json listed(const fs::path& lib) {
    EXPECT_EQ(rails({"list", lib.string(), "--json"}), 0) << err.str();
    return nlohmann::json::parse(out.str());
  }

  kor::testing::TempFolder dir;
  board::BoardRecord board;
  std::ostringstream out, err;
};

TEST_F(KorRails, AddFromABoardThenListAsJson) {
  const fs::path lib = dir / "Shop.lib";
  // The quotes in the name check that the JSON listing escapes them; unescaped they would end the
  // string early and break the parse.
  ASSERT_EQ(rails({"add", lib.string(), "--from", (dir / "Short.KV5").string(), "--section", "2",
                   "--name", "Mid \"soft\""}),
            0)
      << err.str();
  // Without --name the rail is named after the board file and the section, here Short and Stern
  // for section 0.
  ASSERT_EQ(rails({"add", lib.string(), "--from", (dir / "Short.KV5").string(), "--section", "0"}),
            0);
  const auto json = listed(lib);
  EXPECT_EQ(json["version"], 1);
  EXPECT_EQ(json["description"], "Shop");
  ASSERT_EQ(json["rails"].size(), 2u);
  EXPECT_EQ(json["rails"][0]["description"], "Mid \"soft\"");
  // Read back as floats, since 0.9f and the double 0.9 are different numbers and an exact
  // comparison of doubles would fail.
  EXPECT_EQ(json["rails"][0]["A"].get<std::vector<float>>(),
            (std::vector<float>{0.25f, 0.5f, 0.375f, 0.625f}));
  EXPECT_EQ(json["rails"][0]["B"].get<std::vector<float>>(),
            (std::vector<float>{0.875f, 0.9f, 0.3f, 0.1f}));
  EXPECT_EQ(json["rails"][1]["description"], "Short Stern");
}

TEST_F(KorRails, TakenNamesNeedReplace) {
  const fs::path lib = dir / "Shop.lib";
  const std::vector<std::string> add = {
      "add",       lib.string(), "--from", (dir / "Short.KV5").string(),
      "--section", "1",          "--name", "Boxy"};
  ASSERT_EQ(rails(add), 0);
  EXPECT_EQ(rails(add), 1);
  EXPECT_NE(err.str().find("already in the library"), std::string::npos);
  auto replacing = add;
  replacing.push_back("--replace");
  EXPECT_EQ(rails(replacing), 0);
  // The replacement takes the old rail's place, so the count stays at one.
  EXPECT_EQ(listed(lib)["rails"].size(), 1u);
  // Names match without regard to case or surrounding spaces, so " boxy " removes Boxy and the
  // exact name then finds nothing.
  EXPECT_EQ(rails({"remove", lib.string(), " boxy "}), 0);
  EXPECT_EQ(rails({"remove", lib.string(), "Boxy"}), 1);
  EXPECT_EQ(listed(lib)["rails"].size(), 0u);
}

TEST_F(KorRails, ImportAppendsAnOldFilesRails) {
  std::vector<std::uint8_t> old;
  for (int i = 0; i < 10; ++i) {
    board::RailShape shape;
    // The rails differ in this value, 0.0 for the first up to 0.9 for the tenth, so the last one
    // listed proves that order and content survived.
    shape.A[0] = static_cast<float>(i) / 10.0f;
    const auto entry =
        rails::encodeRailEntry(rails::RailDescription(shape, "Old " + std::to_string(i)));
    // The old file is built as bare entries laid end to end, with no header or count before them.
    old.insert(old.end(), entry.begin(), entry.end());
  }
  writeAll(dir / "Railshap.Lib", old);
  const fs::path lib = dir / "Imported.lib";
  ASSERT_EQ(rails({"import", (dir / "Railshap.Lib").string(), lib.string()}), 0) << err.str();
  EXPECT_EQ(out.str(), "10 rails imported\n");
  const auto json = listed(lib);
  ASSERT_EQ(json["rails"].size(), 10u);
  EXPECT_EQ(json["rails"][9]["description"], "Old 9");
  EXPECT_FLOAT_EQ(json["rails"][9]["A"][0].get<float>(), 0.9f);
}

TEST_F(KorRails, AFileThatIsNoRailFileIsRefusedAndNothingIsWritten) {
  // The start of a PNG picture and bytes of every value after it.
  std::vector<std::uint8_t> picture = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Fills the file up to 100000 bytes with a fixed, repeatable pattern; the unsigned product wraps
  // round, which C++ defines.
  for (std::uint32_t i = 0; picture.size() < 100000; ++i) {
    picture.push_back(static_cast<std::uint8_t>((i * 2654435761u) >> 13));
  }
  writeAll(dir / "photo.png", picture);
  const fs::path lib = dir / "Imported.lib";
  EXPECT_EQ(rails({"import", (dir / "photo.png").string(), lib.string()}), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("This is not an older K.O.R. rail file"), std::string::npos)
      << err.str();
  // The target must not exist even as an empty file after a refused import.
  EXPECT_FALSE(fs::exists(lib));

  EXPECT_EQ(rails({"list", (dir / "photo.png").string()}), 1);
  EXPECT_NE(err.str().find("This is not a K.O.R. rail library."), std::string::npos) << err.str();
  // The picture's leading bytes must not be mistaken for the version number of a newer library,
  // which would send the user looking for an update.
  EXPECT_EQ(err.str().find("later version"), std::string::npos) << err.str();
}

TEST_F(KorRails, DamagedLibraryIsNeverWritten) {
  const std::vector<std::uint8_t> damaged = {1, 0, 2, 0, 'a', 'b', 9, 0};
  writeAll(dir / "Broken.lib", damaged);
  EXPECT_EQ(rails({"add", (dir / "Broken.lib").string(), "--from", (dir / "Short.KV5").string(),
                   "--section", "2"}),
            1);
  EXPECT_NE(err.str().find("damaged"), std::string::npos);
  // A library that cannot be read in full is left byte for byte as it was, since writing it back
  // would lose whatever was not understood.
  EXPECT_EQ(readAll(dir / "Broken.lib"), damaged);
  EXPECT_EQ(rails({"list", (dir / "Broken.lib").string()}), 1);
  EXPECT_EQ(rails({"list", (dir / "Missing.lib").string()}), 1);
  // Sections count from 0 and a board has five, so 5 is one too many. That is a usage error, 2,
  // unlike the 1 for files that cannot be read.
  EXPECT_EQ(rails({"add", (dir / "x.lib").string(), "--from", (dir / "Short.KV5").string(),
                   "--section", "5"}),
            2);
}

}  // namespace
}  // namespace kor::tool
