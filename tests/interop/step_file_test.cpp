/*
 * Checks the STEP export by writing boards as solids and examining the summary returned for each
 * file. Stored blanks and two built boards are compared with the volume, length and width computed
 * from the board shape itself, and a plain box with known figures. The board shape works in
 * centimetres and the summary in millimetres, hence the factors of 10. The remaining tests cover
 * progress reports, a missing folder and foreign files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/board/board_file.h"
#include "core/interop/step_solid.h"
#include "core/shapelib/board_integrals.h"
#include "core/shapelib/board_shape.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::interop {
namespace {

struct Case {
  std::string name;
  board::BoardRecord board;
  // Two patches plus one face per end with width: 2 for two pointed ends, 3 for one square end, 4
  // for a box.
  int faces;  // the deck and bottom patches and a flat face at each end with width
};

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const auto& entry : std::filesystem::directory_iterator(KOR_SOURCE_DIR "/data/blanks")) {
    // A blank that cannot be loaded is left out here without a word; the count of 7 in the test
    // below is what notices it.
    const auto record = board::LoadBoardFile(entry.path());
    if (record) all.push_back({entry.path().filename().string(), *record, 3});
  }
  // Directory order is unspecified, so the blanks are sorted by name to keep the runs alike. The
  // two built boards are added afterwards and stay last.
  std::sort(all.begin(), all.end(), [](const Case& a, const Case& b) { return a.name < b.name; });
  all.push_back({"box, square ends", testing::boxBoard(), 4});
  board::BoardRecord pin = testing::shortboard();
  pin.PlanWidth[0] = 0.0f;  // a pin tail: both ends pointed
  all.push_back({"pin tail", pin, 2});
  return all;
}

// The STEP file read back by OpenCASCADE: one closed, valid solid whose
// volume is the board's within 0.2%, as long as the foil and as wide as the
// outline.
TEST(StepFile, ClosedSolidWithTheBoardsVolume) {
  const auto all = cases();
  // Five blanks and the two built boards. Adding a blank to the folder means raising this number.
  ASSERT_EQ(all.size(), 7u);
  testing::TempFolder folder;
  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    // Every case writes to the same name, so from the second on an existing file is replaced.
    const auto summary = writeStepFile(folder / "board.step", c.board);
    ASSERT_TRUE(summary) << summary.error().message;
    EXPECT_EQ(summary->solids, 1);
    EXPECT_TRUE(summary->closed);
    EXPECT_EQ(summary->faces, c.faces);
    const shapelib::BoardShape shape(c.board);
    const double litres = shapelib::quickVolume(shape);
    EXPECT_NEAR(summary->volumeLitres, litres, 0.002 * litres);
    EXPECT_NEAR(summary->lengthMm, (shape.foilLength() - shape.stern()) * 10.0, 0.5);
    double wide = 0.0;
    // The widest point is searched in 2001 samples from the stern to the end of the foil, both
    // included. On a 200 cm board that is one sample per millimetre.
    for (int i = 0; i <= 2000; ++i) {
      wide = std::max(
          wide, shape.halfWidth(shape.stern() + (shape.foilLength() - shape.stern()) * i / 2000));
    }
    // halfWidth covers one side only, so it is doubled, then turned into millimetres: 25 cm gives
    // 500 mm.
    EXPECT_NEAR(summary->widthMm, 2 * wide * 10.0, 0.5);
  }
}

TEST(StepFile, TheBoxIsExact) {
  testing::TempFolder folder;
  const auto summary = writeStepFile(folder / "box.step", testing::boxBoard());
  ASSERT_TRUE(summary);
  // 2000 x 500 x 60 mm is 60 million cubic millimetres, or 60 litres.
  EXPECT_NEAR(summary->volumeLitres, 60.0, 0.01);
  EXPECT_NEAR(summary->lengthMm, 2000.0, 0.01);
  EXPECT_NEAR(summary->widthMm, 500.0, 0.01);
  EXPECT_NEAR(summary->heightMm, 60.0, 0.01);
  EXPECT_EQ(stepCheckLine(*summary),
            "STEP written: 1 closed solid, 4 faces, volume 60.00 L as read back");
}

TEST(StepFile, ProgressRisesToTheEnd) {
  testing::TempFolder folder;
  std::vector<int> seen;
  ASSERT_TRUE(
      writeStepFile(folder / "b.step", testing::shortboard(), [&](int p) { seen.push_back(p); }));
  ASSERT_FALSE(seen.empty());
  // Repeated values pass; only a step backwards fails.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 100);
}

TEST(StepFile, BadPlacesAndForeignFilesAreReported) {
  testing::TempFolder folder;
  const auto missing = writeStepFile(folder / "none" / "b.step", testing::shortboard());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, "That path doesn't exist.");
  EXPECT_FALSE(std::filesystem::exists(folder / "none"));

  // The third text opens like a STEP file but stops inside its header.
  const std::string foreign[] = {"", "solid board\nendsolid\n", "ISO-10303-21;\nHEADER;\n"};
  for (const std::string& text : foreign) {
    testing::writeAll(folder / "foreign.step",
                      {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    const auto back = readStepSummary(folder / "foreign.step");
    // The reader may either refuse the text or find no solids in it. The first test has to come
    // first, because back has no value to look into after a refusal.
    EXPECT_TRUE(!back || back->solids == 0) << text;
  }
}

}  // namespace
}  // namespace kor::interop
