/*
 * Checks how the editable lists are read from and added to a settings store, using one held in
 * memory. A list is a section with a count and numbered entries; readEditableList turns it into
 * items, and addToEditableList takes those items, updates them and writes the new entry and count
 * back. The tests write the raw keys themselves, so they also fix the stored format.
 */
#include "core/converter/web_list_store.h"

#include <gtest/gtest.h>

#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"

namespace kor::converter {
namespace {

using settings::kConverterApplication;
using Items = std::vector<std::string>;

// The fatal assertion needs a void function and leaves only this helper, so a failed write is
// reported but the calling test goes on.
void store(settings::SettingsStore& s, std::string_view section, std::string_view key,
           std::string_view value) {
  ASSERT_TRUE(s.set(kConverterApplication, section, key, value));
}

TEST(WebListStoreTest, ReadsTheCountedEntriesAndSkipsBlankOnes) {
  settings::MemorySettingsStore s;
  store(s, "Conditions", "Number of Entries", "3");
  // Entry 2 is absent on purpose and is skipped, while Entry 4 lies beyond the count of 3 and is
  // ignored.
  store(s, "Conditions", "Entry 1", "Big waves");
  store(s, "Conditions", "Entry 3", "Onshore");
  store(s, "Conditions", "Entry 4", "not counted");
  EXPECT_EQ(readEditableList(s, EditableList::Conditions), (Items{"Big waves", "Onshore"}));
  EXPECT_TRUE(readEditableList(s, EditableList::Volume).empty());
}

// The count decides the number, not the items read: two items were found but the count is 3, so
// the next is Entry 4. Numbering by items would give 3 and overwrite Onshore.
TEST(WebListStoreTest, ANewItemGoesUnderTheNextEntryNumber) {
  settings::MemorySettingsStore s;
  store(s, "Conditions", "Number of Entries", "3");
  store(s, "Conditions", "Entry 1", "Big waves");
  store(s, "Conditions", "Entry 3", "Onshore");
  Items items = readEditableList(s, EditableList::Conditions);

  auto added = addToEditableList(s, EditableList::Conditions, items, "  Light wind ");
  ASSERT_TRUE(added);
  EXPECT_EQ(*added, ListAddition::Added);
  EXPECT_EQ(items.back(), "Light wind");
  EXPECT_EQ(s.get(kConverterApplication, "Conditions", "Entry 4", ""), "Light wind");
  EXPECT_EQ(s.get(kConverterApplication, "Conditions", "Number of Entries", ""), "4");

  // The same text again changes nothing. Without this check the count would creep up with repeated
  // use.
  added = addToEditableList(s, EditableList::Conditions, items, "Light wind");
  ASSERT_TRUE(added);
  EXPECT_EQ(*added, ListAddition::NotAdded);
  EXPECT_EQ(s.get(kConverterApplication, "Conditions", "Number of Entries", ""), "4");
}

TEST(WebListStoreTest, ADamagedCountIsBounded) {
  settings::MemorySettingsStore s;
  // Far too large a count gives an empty list and refuses additions, yet the call itself succeeds.
  store(s, "Price", "Number of Entries", "99999999");
  EXPECT_TRUE(readEditableList(s, EditableList::Price).empty());
  Items items;
  const auto added = addToEditableList(s, EditableList::Price, items, "450");
  ASSERT_TRUE(added);
  EXPECT_EQ(*added, ListAddition::NotAdded);

  // A negative count is taken as 0, so the item becomes Entry 1.
  store(s, "Price", "Number of Entries", "-4");
  ASSERT_TRUE(addToEditableList(s, EditableList::Price, items, "450"));
  EXPECT_EQ(s.get(kConverterApplication, "Price", "Entry 1", ""), "450");
}

}  // namespace
}  // namespace kor::converter
