/*
 * Checks the typed helpers that turn floats, integers and flags into the text a settings store
 * holds, and back. Each test uses an in-memory store, either writing through a helper and reading
 * back, or planting raw text to see how it is interpreted.
 */
#include "core/settings/typed_settings.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/settings/memory_settings_store.h"

namespace kor::settings {
namespace {

constexpr std::string_view kApp = "K.O.R. Designer '98'";

TEST(TypedSettingsTest, SinglesAreWrittenInTheirShortestForm) {
  const std::pair<float, const char*> cases[] = {
      {30.48f, "30.48"}, {0.3f, "0.3"},     {2.0f, "2"},
      {0.0f, "0"},       {-1.25f, "-1.25"}, {1e-5f, "1e-05"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(formatSingle(value), text);
    MemorySettingsStore store;
    ASSERT_TRUE(writeSingle(store, kApp, "Configuration", "k", value).ok());
    // The default "9" is none of the values in the table, so a lost write cannot pass by falling
    // back to it.
    EXPECT_EQ(readSingle(store, kApp, "Configuration", "k", "9"), value) << text;
  }
}

TEST(TypedSettingsTest, SinglesBeyondSinglePrecisionReadAsTheLargestAndWriteBack) {
  constexpr float kMax = std::numeric_limits<float>::max();
  // Text beyond the float range is clamped to the largest finite value of its sign, and text too
  // small becomes 0. The clamped value must then survive being written and read again.
  const std::pair<const char*, float> cases[] = {
      {"1e60", kMax}, {"-1e999", -kMax}, {"1e-60", 0.0f}};
  for (const auto& [text, value] : cases) {
    MemorySettingsStore store;
    ASSERT_TRUE(store.set(kApp, "Configuration", "k", text).ok());
    const float read = readSingle(store, kApp, "Configuration", "k", "9");
    EXPECT_EQ(read, value) << text;
    ASSERT_TRUE(writeSingle(store, kApp, "Configuration", "k", read).ok());
    EXPECT_EQ(readSingle(store, kApp, "Configuration", "k", "9"), value) << text;
  }
}

TEST(TypedSettingsTest, IntegersReadTheLeadingNumberRoundedHalfToEven) {
  // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Text after the number is ignored,
  // text without a number gives 0, and 1e99 is held at 2147483647. An empty value that is present
  // also gives 0, not the default 7.
  const std::pair<const char*, long> cases[] = {
      {"150", 150}, {"-1", -1},     {"2.5", 2},           {"3.5", 4},
      {"abc", 0},   {" 12 Kg", 12}, {"70000", 70000},     {"", 0},
      {"-0.5", 0},  {"1e3", 1000},  {"1e99", 2147483647},
  };
  MemorySettingsStore store;
  for (const auto& [text, value] : cases) {
    ASSERT_TRUE(store.set(kApp, "Options", "k", text).ok());
    EXPECT_EQ(readInteger(store, kApp, "Options", "k", "7"), value) << text;
  }
  EXPECT_EQ(readInteger(store, kApp, "Options", "missing", "7"), 7);
}

TEST(TypedSettingsTest, FlagsAreWrittenAsMinusOneAndZero) {
  MemorySettingsStore store;
  ASSERT_TRUE(writeFlag(store, kApp, "Options", "on", true).ok());
  ASSERT_TRUE(writeFlag(store, kApp, "Options", "off", false).ok());
  ASSERT_TRUE(writeInteger(store, kApp, "Options", "n", -42).ok());
  EXPECT_EQ(store.get(kApp, "Options", "on", ""), "-1");
  EXPECT_EQ(store.get(kApp, "Options", "off", ""), "0");
  EXPECT_EQ(store.get(kApp, "Options", "n", ""), "-42");
  // Each default is the opposite of the stored flag, so the result can only come from the store.
  EXPECT_TRUE(readFlag(store, kApp, "Options", "on", "0"));
  EXPECT_FALSE(readFlag(store, kApp, "Options", "off", "-1"));
}

}  // namespace
}  // namespace kor::settings
