/*
 * Checks how an order file is built up from board files and a typed form, and how the lists
 * offered on that form are saved. The form's texts are read into numbers and joined with a board
 * into an entry, which the session appends to the file on disk. A session has to be started on a
 * file before it takes boards, and a refused board must leave both the file and the session's
 * names as they were. The time is passed in, so dates can be compared exactly.
 */
#include "core/manager/order_session.h"

#include <gtest/gtest.h>

#include "core/manager/ole_date.h"
#include "core/manager/order_choices.h"
#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"
#include "tests/core/manager/manager_fixture.h"
#include "tests/support/temp_folder.h"

namespace kor::manager {
namespace {

using kor::testing::TempFolder;

// 1 December 2026 at 12:00, since std::tm counts years from 1900 and months from 0.
std::tm noon() {
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = 1;
  t.tm_hour = 12;
  return t;
}

TEST(OrderSession, NumberOffIsAWholeNumberFrom1To32767) {
  const std::pair<const char*, int> cases[] = {{"1", 1},   {"32767", 32767}, {" 12 ", 12},
                                               {"0", 0},   {"32768", 0},     {"-3", 0},
                                               {"2.5", 0}, {"two", 0},       {"", 0}};
  for (const auto& [text, value] : cases) {
    const auto read = readNumberOff(text);
    // A refused text is compared as 0, so one expected number per case is enough.
    EXPECT_EQ(read.ok() ? *read : 0, value) << text;
  }
}

TEST(OrderSession, BevelsAreStrictlyBetween0And90Degrees) {
  const std::pair<const char*, bool> cases[] = {{"45", true},  {"0.5", true}, {"0", false},
                                                {"90", false}, {"-5", false}, {"abc", false},
                                                {"", false}};
  for (const auto& [text, ok] : cases) EXPECT_EQ(acceptableBevel(text), ok) << text;
}

// The number at the start of a text counts and the rest is dropped: "21 days" gives 21, which
// takes 1 December to 22 December. "oops" gives 0 without failing the entry.
TEST(OrderSession, EntryTakesTheFormAsValReadsIt) {
  OrderForm form;
  form.requiredDays = "21 days";
  form.oversize = "oops";
  form.numberOff = "2";
  form.bottomBevels = {"30"};
  form.make = "  Clark  ";
  const auto entry = buildOrderEntry(form, "a.kv5", kor::testing::shortboard(), noon());
  ASSERT_TRUE(entry.ok());
  EXPECT_EQ(isoFromOleDate(entry->dateRequired), "2026-12-22T12:00:00");
  EXPECT_EQ(entry->oversize, 0.0f);
  EXPECT_EQ(entry->numberOff, 2);
  EXPECT_EQ(entry->bottomBevels, std::vector<float>{30.0f});
  EXPECT_TRUE(entry->deckBevels.empty());
  EXPECT_EQ(entry->make, "Clark");
}

TEST(OrderSession, BoardsAreAppendedAndNamedOnlyOnceWritten) {
  TempFolder folder;
  testing::writeBoard(folder / "a.kv5", kor::testing::shortboard());
  kor::testing::writeAll(folder / "bad.kv5", std::vector<std::uint8_t>(50, 1));
  OrderSession session;
  EXPECT_FALSE(session.addBoard(folder / "a.kv5", {}, noon()).ok());

  const auto order = folder / "order.MBQ";
  ASSERT_TRUE(session.start(order, {"Co", "", "", ""}).ok());
  ASSERT_TRUE(session.addBoard(folder / "a.kv5", {}, noon()).ok());
  EXPECT_TRUE(session.alreadyOrdered("a.kv5"));
  // The bytes after one good add are the reference for the two refused adds that follow.
  const auto bytes = kor::testing::readAll(order);

  EXPECT_FALSE(session.addBoard(folder / "bad.kv5", {}, noon()).ok());
  OrderForm badCount;
  badCount.numberOff = "0";
  EXPECT_FALSE(session.addBoard(folder / "a.kv5", badCount, noon()).ok());
  EXPECT_EQ(kor::testing::readAll(order), bytes);
  EXPECT_EQ(session.orderedNames(), std::vector<std::string>{"a.kv5"});

  // A name already ordered is no bar: the same board goes in again as a second entry.
  ASSERT_TRUE(session.addBoard(folder / "a.kv5", {}, noon()).ok());
  const auto read = readOrderFile(order);
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(read->entries.size(), 2u);
  EXPECT_EQ(read->entries[0].board, board::ReadBoardFile(folder / "a.kv5")->record);

  // Closing forgets the names but leaves both entries on disk.
  session.close();
  EXPECT_FALSE(session.alreadyOrdered("a.kv5"));
  EXPECT_EQ(readOrderFile(order)->entries.size(), 2u);
}

TEST(OrderChoices, CountsAreCappedAndListsRoundTrip) {
  settings::MemorySettingsStore store;
  const auto app = settings::kBoardManagerApplication;
  // The count 1e9 is cut to kMaxListItems and -4 gives an empty list.
  ASSERT_TRUE(store.set(app, "Bevels", "number of deck bevels", "1e9").ok());
  ASSERT_TRUE(store.set(app, "Blank Sizes", "number", "-4").ok());
  OrderChoices read = readOrderChoices(store);
  EXPECT_EQ(read.deckBevels.size(), static_cast<std::size_t>(kMaxListItems));
  EXPECT_TRUE(read.sizes.empty());
  EXPECT_EQ(read.requiredDays, "21");

  OrderChoices choices;
  choices.bottomBevels = {"30", "45"};
  choices.oversize = "3";
  choices.makes = {"Clark"};
  choices.sizes = {"6'4", "7'0"};
  // The store still holds the counts 1e9 and -4, so saving has to overwrite the sizes count with
  // 2. Items are numbered from 1, which makes 45 "Bottom Bevel 2".
  ASSERT_TRUE(writeOrderDefaults(store, choices).ok());
  ASSERT_TRUE(writeBlankLists(store, choices).ok());
  EXPECT_EQ(store.get(app, "Bevels", "Bottom Bevel 2", ""), "45");
  EXPECT_EQ(store.get(app, "Blank Sizes", "number", ""), "2");
  EXPECT_EQ(readOrderChoices(store), choices);
}

}  // namespace
}  // namespace kor::manager
