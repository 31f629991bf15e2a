/*
 * Checks the catalogue, the list of the board files in one folder, and the functions around it
 * that match patterns, order names and turn a board into cell texts and sort values. Tests of the
 * list write files to a temporary folder, call refresh with a pattern and then look at the rows,
 * the counts and the unlisted files. A refresh reads again only what has changed, while unsaved
 * texts are kept apart from the boards and found by path. Tests of cells and sort values build a
 * BoardFile in memory.
 */
#include "core/manager/catalogue.h"

#include <thread>

#include <gtest/gtest.h>

#include "core/manager/file_operations.h"
#include "core/manager/natural_order.h"
#include "tests/core/manager/manager_fixture.h"
#include "tests/support/temp_folder.h"

namespace kor::manager {
namespace {

using kor::testing::TempFolder;

TEST(Catalogue, PatternsMatchWildcardsWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The whole name has to match, so "fish.kv5.bak" fails on "*.kv5". A ? takes exactly one
  // character, one match among patterns parted by semicolons is enough, and an empty pattern
  // matches nothing.
  const Case cases[] = {
      {"Fish.KV5", "*.kv5", true},      {"fish.kv5", "*.KV5", true},
      {"fish.kv5.bak", "*.kv5", false}, {"Shortboard 6'0.KVB", "*.kvb", true},
      {"a.kv5", "?.kv5", true},         {"ab.kv5", "?.kv5", false},
      {"a.kvb", "*.kv5; *.kvb", true},  {"a.kvb", "", false},
      {"a.b.kv5", "*.*", true},         {"gun.kv5", "g*n*.kv5", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
  }
}

TEST(Catalogue, ListsBoardsInNameOrderAndLeavesOtherFilesOut) {
  TempFolder folder;
  testing::writeBoard(folder / "b.kv5", kor::testing::shortboard(), "Second");
  testing::writeBoard(folder / "a.kv5", kor::testing::boxBoard(), "First");
  kor::testing::writeAll(folder / "m.kv5", std::vector<std::uint8_t>(100, 'x'));  // not a board
  board::BoardRecord older = kor::testing::shortboard();
  board::setText(older.VersionSignature, "K.O.R. Version 3.0");
  // A whole record in which only the version signature differs, so the signature alone keeps it
  // off the list.
  testing::writeBoard(folder / "c.kv5", older);
  std::filesystem::create_directory(folder / "d.kv5");
  testing::writeBoard(folder / "e.kvb", kor::testing::shortboard());

  Catalogue catalogue;
  const auto count = catalogue.refresh(folder.path(), "*.kv5");
  ASSERT_TRUE(count.ok());
  // Counts a, b, c and m. The folder d.kv5 is no file and e.kvb does not match; c and m are
  // counted but get no row.
  EXPECT_EQ(count->files, 4u);
  ASSERT_EQ(catalogue.size(), 2u);
  EXPECT_EQ(catalogue.board(0).fileName(), "a.kv5");
  EXPECT_EQ(catalogue.board(1).fileName(), "b.kv5");
  EXPECT_EQ(cellText(catalogue.board(1), kColDescription, {}), "Second");
  // 200 x 50 x 6 is 60000, which over 1000 gives 60.
  EXPECT_NEAR(catalogue.board(0).volume, 200 * 50 * 6 / 1000.0, 0.5);
}

TEST(Catalogue, NamesSortAsPeopleReadThem) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  // Runs of digits compare by value, so 88 comes before 112, and 010 counts as 10 and comes after
  // 9. Letters compare without case; names that differ in case alone put the capital first. A name
  // is not less than itself, as a sort requires.
  const Case cases[] = {
      {"88.kv5", "112.kv5", true},       {"112.kv5", "88.kv5", false},
      {"apple.kv5", "Banana.kv5", true}, {"Banana.kv5", "apple.kv5", false},
      {"gun 6.kv5", "gun 10.kv5", true}, {"gun 010.kv5", "gun 9.kv5", false},
      {"fish.kv5", "fish2.kv5", true},   {"Fish.kv5", "fish.kv5", true},
      {"fish.kv5", "Fish.kv5", false},   {"a.kv5", "a.kv5", false},
  };
  for (const auto& c : cases) EXPECT_EQ(naturalLess(c.a, c.b), c.less) << c.a << " " << c.b;

  TempFolder folder;
  for (const char* name : {"112.kv5", "88.kv5", "Zed.kv5", "alpha.kv5"}) {
    testing::writeBoard(folder / name, kor::testing::shortboard());
  }
  Catalogue catalogue;
  ASSERT_TRUE(catalogue.refresh(folder.path(), "*.kv5").ok());
  ASSERT_EQ(catalogue.size(), 4u);
  EXPECT_EQ(catalogue.board(0).fileName(), "88.kv5");
  EXPECT_EQ(catalogue.board(1).fileName(), "112.kv5");
  EXPECT_EQ(catalogue.board(2).fileName(), "alpha.kv5");
  EXPECT_EQ(catalogue.board(3).fileName(), "Zed.kv5");
}

TEST(Catalogue, UnreadableFilesAreCountedWithTheirReason) {
  TempFolder folder;
  testing::writeBoard(folder / "good.kv5", kor::testing::shortboard());
  kor::testing::writeAll(folder / "short.kv5", std::vector<std::uint8_t>(100, 'x'));
  board::BoardRecord older = kor::testing::shortboard();
  board::setText(older.VersionSignature, "K.O.R. Version 3.0");
  testing::writeBoard(folder / "older.kv5", older);
  Catalogue catalogue;
  ASSERT_TRUE(catalogue.refresh(folder.path(), "*.kv5").ok());
  EXPECT_EQ(catalogue.size(), 1u);
  const auto unlisted = catalogue.unlisted();
  ASSERT_EQ(unlisted.size(), 2u);
  // In name order, although short.kv5 was written first.
  EXPECT_EQ(unlisted[0].path, folder / "older.kv5");
  EXPECT_EQ(unlisted[1].path, folder / "short.kv5");
  for (const auto& file : unlisted) EXPECT_FALSE(file.reason.empty()) << file.path;
  // A refresh that reads nothing again still knows them.
  ASSERT_EQ(catalogue.refresh(folder.path(), "*.kv5")->read, 0u);
  EXPECT_EQ(catalogue.unlisted().size(), 2u);
  std::filesystem::remove(folder / "short.kv5");
  ASSERT_TRUE(catalogue.refresh(folder.path(), "*.kv5").ok());
  // A file that has gone takes its reason with it.
  EXPECT_EQ(catalogue.unlistedCount(), 1u);
}

TEST(Catalogue, PercentageColumnsSortByThePercentageShown) {
  // A longer board can have its mid further from the tail at a smaller percentage.
  BoardFile longer, shorter;
  longer.board = kor::testing::shortboard();
  shorter.board = kor::testing::shortboard();
  // In plain distance the longer board's mid is further along (110 against 90), but 110 / 250 is
  // 44 % and 90 / 180 is 50 %, so it must sort first.
  longer.board.PlanPosition[4] = 250;
  longer.board.PlanPosition[2] = 110;  // 44 %
  shorter.board.PlanPosition[4] = 180;
  shorter.board.PlanPosition[2] = 90;  // 50 %
  for (const int column : {int{kColPlanMidPosition}, int{kColFoilMidPosition}}) {
    // FoilPosition[5] stays the same in both boards, so this column would fail if its percentage
    // were taken of that: 110 would then sort after 90.
    if (column == kColFoilMidPosition) {
      longer.board.FoilPosition[2] = 110;
      shorter.board.FoilPosition[2] = 90;
    }
    const CatalogueView view;
    EXPECT_LT(*sortValue(longer, column, view), *sortValue(shorter, column, view)) << column;
  }
}

TEST(Catalogue, RowsKeepTheirFilesEvenWithBlanksAroundTheName) {
  TempFolder folder;
  testing::writeBoard(folder / " padded .kv5", kor::testing::shortboard(), "Padded");
  testing::writeBoard(folder / "padded.kv5", kor::testing::boxBoard(), "Plain");
  Catalogue catalogue;
  ASSERT_TRUE(catalogue.refresh(folder.path(), "*.kv5").ok());
  ASSERT_EQ(catalogue.size(), 2u);
  // The leading blank sorts before the letters, so the padded name is row 0.
  const BoardFile& padded = catalogue.board(0);
  EXPECT_EQ(padded.path, folder / " padded .kv5");
  // Saves through the path held in the row. Had the blanks been lost there, the change would miss
  // this file or land in the other one, whose text must stay "Plain".
  ASSERT_TRUE(saveBoardTexts(padded.path, "Changed", "").ok());
  ASSERT_TRUE(catalogue.refresh(folder.path(), "*.kv5").ok());
  EXPECT_EQ(cellText(catalogue.board(0), kColDescription, {}), "Changed");
  EXPECT_EQ(cellText(catalogue.board(1), kColDescription, {}), "Plain");
}

TEST(Catalogue, RefreshReadsOnlyChangedFilesAndKeepsUnsavedTexts) {
  TempFolder folder;
  for (const char* name : {"a.kv5", "b.kv5", "c.kv5"}) {
    testing::writeBoard(folder / name, kor::testing::shortboard());
  }
  kor::testing::writeAll(folder / "x.kv5", std::vector<std::uint8_t>(10, 0));
  Catalogue catalogue;
  // The file that is no board counts as read too, hence 4. Its failure is remembered as well, so
  // the second refresh reads nothing.
  ASSERT_EQ(catalogue.refresh(folder.path(), "*.kv5")->read, 4u);
  EXPECT_EQ(catalogue.refresh(folder.path(), "*.kv5")->read, 0u);

  catalogue.setEditedTexts(folder / "c.kv5", {"Typed", "Not saved"});
  testing::writeBoard(folder / "b.kv5", kor::testing::boxBoard(), "Longer name changes the time");
  // Both writes can fall within one tick of the file clock, so the time is moved on by five
  // seconds to make the change certain to show.
  std::filesystem::last_write_time(
      folder / "b.kv5", std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
  const auto count = catalogue.refresh(folder.path(), "*.kv5");
  EXPECT_EQ(count->read, 1u);
  EXPECT_EQ(cellText(catalogue.board(1), kColDescription, {}), "Longer name changes the time");
  const GridTexts* edited = catalogue.editedTexts(folder / "c.kv5");
  ASSERT_NE(edited, nullptr);
  // The unsaved texts reach the cell only because the caller passes them in; the board in the row
  // does not carry them.
  EXPECT_EQ(cellText(catalogue.board(2), kColComments, {}, edited), "Not saved");

  // A lock changes no size or time but shows at once.
  ASSERT_TRUE(toggleLock(folder / "a.kv5").ok());
  ASSERT_EQ(catalogue.refresh(folder.path(), "*.kv5")->read, 0u);
  EXPECT_EQ(cellText(catalogue.board(0), kColAttributes, {}), "Archive, Read Only");

  std::filesystem::remove(folder / "c.kv5");
  ASSERT_TRUE(catalogue.refresh(folder.path(), "*.kv5").ok());
  // The unsaved texts of c.kv5 go with its file, or hasEdits would report changes that no row can
  // show.
  EXPECT_FALSE(catalogue.hasEdits());
}

TEST(Catalogue, CellsFollowTheViewSwitches) {
  BoardFile file;
  file.path = "/boards/a.kv5";
  file.board = kor::testing::shortboard();
  file.board.PlanPosition[2] = 88.69f;  // 48.50 % of 182.88 cm
  CatalogueView view;
  EXPECT_EQ(cellText(file, kColPlanMidPosition, view), "48.50%");
  view.midRelative = true;
  // Measured from the middle of the length: 182.88 / 2 is 91.44, and 88.69 - 91.44 is -2.75.
  EXPECT_EQ(cellText(file, kColPlanMidPosition, view), "-2.75cm");
  EXPECT_EQ(cellText(file, kColLength, view), "1.83m");
  view.units = units::DisplayUnits::Imperial;
  // 182.88 cm over 2.54 is 72 inches, exactly 6 feet.
  EXPECT_EQ(cellText(file, kColLength, view), "6ft 0.0in");
  EXPECT_EQ(cellText(file, kColWidth, view), "19.488in");
  EXPECT_EQ(cellText(file, kColFoilEntryPosition, {}), "130.00cm");
  // From the bow the distance is the length less the position: 182.88 - 130.00 = 52.88.
  EXPECT_EQ(cellText(file, kColFoilEntryPosition, {.entryFromBow = true}), "52.88cm");
  EXPECT_EQ(cellText(file, kColAttributes, {}), "Archive");
}

TEST(Catalogue, RailPicturesSitAtTheRailDesignersStations) {
  TempFolder folder;
  testing::writeBoard(folder / "a.kv5", kor::testing::shortboard());
  const auto file = LoadBoard(folder / "a.kv5");
  ASSERT_TRUE(file.ok());
  const auto& b = file->board;
  const double mid = b.PlanPosition[2], length = b.FoilPosition[5];
  // The outer stations lie 10 in from the ends, and the second and fourth halfway between the mid
  // and an end.
  const double expected[5] = {10, mid / 2, mid, (mid + length) / 2, length - 10};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(file->railStations[k].x, expected[k], 1e-4) << k;
    EXPECT_TRUE(file->railStations[k].drawable()) << k;
    EXPECT_EQ(file->railStations[k].rail, b.SectionRails[k]);
  }
  RailStation flat;
  // Only the width is set, which is not enough for a station to be drawn.
  flat.width = 10;
  EXPECT_FALSE(flat.drawable());
}

TEST(Catalogue, AMissingFolderIsAnErrorAndEmptiesTheList) {
  TempFolder folder;
  testing::writeBoard(folder / "a.kv5", kor::testing::shortboard());
  Catalogue catalogue;
  ASSERT_TRUE(catalogue.refresh(folder.path(), "*.kv5").ok());
  // The list held one board before this call, so a size of zero shows that the failed refresh
  // emptied it.
  EXPECT_FALSE(catalogue.refresh(folder / "gone", "*.kv5").ok());
  EXPECT_EQ(catalogue.size(), 0u);
}

}  // namespace
}  // namespace kor::manager
