/*
 * Checks the choices offered for the sale details, the labels beside them and the rules for adding
 * an item or reading the unit setting. The fixed lists depend on the unit system and have their
 * own round values in each, not converted ones. The functions are called directly with plain
 * values, so the tests share no state and need no order.
 */
#include "core/converter/web_lists.h"

#include <gtest/gtest.h>

namespace kor::converter {
namespace {

using Items = std::vector<std::string>;

TEST(WebListsTest, MetricAndImperialItems) {
  const Items metricWeight = fixedListItems(FixedList::RiderWeight, UnitSystem::Metric);
  // 40 to 150 in steps of 5 makes 110 / 5 + 1 = 23 items.
  EXPECT_EQ(metricWeight.size(), 23u);
  EXPECT_EQ(metricWeight.front(), "40");
  EXPECT_EQ(metricWeight.back(), "150");

  // Whole numbers have no decimals, so it is 1 and not 1.0. The step widens as the values grow,
  // from 0.5 up to 5 to 3 at the end.
  EXPECT_EQ(fixedListItems(FixedList::WaveHeight, UnitSystem::Metric),
            (Items{"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5", "6", "7", "8",
                   "9", "10", "12", "15"}));
  EXPECT_EQ(fixedListItems(FixedList::WaveHeight, UnitSystem::Imperial),
            (Items{"0", "1", "2", "3", "4", "5", "6", "8", "10", "12", "15", "20", "25", "30", "35",
                   "40", "45", "50"}));
  EXPECT_EQ(fixedListItems(FixedList::Sail, UnitSystem::Imperial).back(), "120");
  EXPECT_EQ(fixedListItems(FixedList::Sail, UnitSystem::Metric).front(), "2.5");
  EXPECT_EQ(fixedListItems(FixedList::Wind, UnitSystem::Imperial).size(), 13u);

  const Items metricFins = fixedListItems(FixedList::FinSize, UnitSystem::Metric);
  EXPECT_EQ(metricFins.size(), 27u + 13u + 1u);
  EXPECT_EQ(metricFins.back(), "60");

  const Items inchFins = fixedListItems(FixedList::FinSize, UnitSystem::Imperial);
  // Fatal, because the iterator below starts at item 26. From 2 to 15 in halves there are 27
  // items, so 15 is item 26; then come 16 and 17, and twelve from 19 to 30. There is no 18.
  ASSERT_EQ(inchFins.size(), 27u + 2u + 12u);
  EXPECT_EQ(Items(inchFins.begin() + 26, inchFins.end()),
            (Items{"15", "16", "17", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28",
                   "29", "30"}));
  EXPECT_EQ(inchFins.front(), "2");
  EXPECT_EQ(inchFins[1], "2.5");
}

TEST(WebListsTest, Labels) {
  // The two escaped bytes are the superscript two in UTF-8.
  EXPECT_EQ(fixedListUnitLabel(FixedList::Sail, UnitSystem::Metric), "m\xC2\xB2");
  EXPECT_EQ(fixedListUnitLabel(FixedList::Sail, UnitSystem::Imperial), "square feet");
  EXPECT_EQ(fixedListUnitLabel(FixedList::FinSize, UnitSystem::Imperial), "inches");
  EXPECT_EQ(quotedWeightLabel(UnitSystem::Imperial), "Quoted Weight (lbs)");
  // The section and entry names are keys in the settings, so a changed spelling would no longer
  // find lists already saved.
  EXPECT_EQ(editableListSection(EditableList::StrongPoint), "StrongPoint");
  EXPECT_EQ(editableListEntryKey(12), "Entry 12");
}

TEST(WebListsTest, NumberListsCompareByValueAndTextListsByText) {
  // Numeric lists compare the leading number: 85.0 equals 85, and 92.5 matches the item with
  // litres behind it.
  const Items volumes = {"85", "92.5 litres"};
  EXPECT_FALSE(addsToEditableList(EditableList::Volume, volumes, "85.0"));
  EXPECT_FALSE(addsToEditableList(EditableList::Volume, volumes, "92.5"));
  EXPECT_TRUE(addsToEditableList(EditableList::Volume, volumes, "93"));

  // Text lists compare exactly, so a different case makes a new item. A blank text is not added.
  const Items conditions = {"Waves", "Flat water"};
  EXPECT_FALSE(addsToEditableList(EditableList::Conditions, conditions, "Waves"));
  EXPECT_TRUE(addsToEditableList(EditableList::Conditions, conditions, "waves"));
  EXPECT_FALSE(addsToEditableList(EditableList::Conditions, conditions, "  "));
}

// A value that comes to 0 is metric and other numbers are imperial, including -1. Text that is no
// number reads as 0, and 0.4 also ends as 0, so both are metric.
TEST(WebListsTest, UnitSettingIsReadWithVal) {
  struct Case {
    const char* text;
    UnitSystem units;
  };
  for (const Case& c : {Case{"0", UnitSystem::Metric}, Case{"1", UnitSystem::Imperial},
                        Case{" 0 ", UnitSystem::Metric}, Case{"0.4", UnitSystem::Metric},
                        Case{"abc", UnitSystem::Metric}, Case{"-1", UnitSystem::Imperial},
                        Case{"1.0", UnitSystem::Imperial}}) {
    EXPECT_EQ(unitSystemFromSetting(c.text), c.units) << c.text;
  }
}

}  // namespace
}  // namespace kor::converter
