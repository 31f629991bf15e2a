// What every settings store does, run against each implementation.
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/ini_settings_store.h"
#include "core/settings/memory_settings_store.h"
#include "tests/support/temp_folder.h"

namespace kor::settings {
namespace {

using kor::testing::TempFolder;

constexpr std::string_view kApp = "K.O.R. Designer '98'";

// Declared without a body, so adding a store type to the list without a specialization fails to
// compile.
template <class Store>
struct Fixture;

template <>
struct Fixture<MemorySettingsStore> {
  MemorySettingsStore store;
};

template <>
struct Fixture<IniSettingsStore> {
  // Must stay before the store: members are built in this order, and the store needs the path.
  // They are destroyed in reverse, so the store is gone before its folder is removed.
  TempFolder folder;
  IniSettingsStore store{folder.path()};
};

template <class Store>
class SettingsStoreTest : public ::testing::Test {
 protected:
  Fixture<Store> fixture;
  // Gives out the base class, so the tests can use only what the interface offers.
  SettingsStore& store() { return fixture.store; }
};

using Stores = ::testing::Types<MemorySettingsStore, IniSettingsStore>;
TYPED_TEST_SUITE(SettingsStoreTest, Stores);

TYPED_TEST(SettingsStoreTest, MissingKeysGiveTheDefault) {
  // The base class depends on the template parameter, so store() is found only through this->.
  EXPECT_EQ(this->store().get(kApp, "Options", "Units", "1"), "1");
  ASSERT_TRUE(this->store().set(kApp, "Options", "Rulers On", "0").ok());
  EXPECT_EQ(this->store().get(kApp, "Options", "Units", "1"), "1");
  // The key exists, but in another section, so it must not be found here.
  EXPECT_EQ(this->store().get(kApp, "Configuration", "Rulers On", "x"), "x");
}

TYPED_TEST(SettingsStoreTest, SetOverwritesAndRemoveForgets) {
  SettingsStore& s = this->store();
  ASSERT_TRUE(s.set(kApp, "Options", "Units", "0").ok());
  ASSERT_TRUE(s.set(kApp, "Options", "Units", "1").ok());
  EXPECT_EQ(s.get(kApp, "Options", "Units", "d"), "1");
  ASSERT_TRUE(s.remove(kApp, "Options", "Units").ok());
  EXPECT_EQ(s.get(kApp, "Options", "Units", "d"), "d");
  // Removing a key that is no longer there counts as success.
  EXPECT_TRUE(s.remove(kApp, "Options", "Units").ok());
}

TYPED_TEST(SettingsStoreTest, NamesMatchWithoutRegardToCase) {
  SettingsStore& s = this->store();
  ASSERT_TRUE(s.set(kApp, "Company", "email", "shop@example.com").ok());
  EXPECT_EQ(s.get(kApp, "COMPANY", "Email", ""), "shop@example.com");
  // The other spelling must overwrite the same entry, so reading with the first spelling gives the
  // new value.
  ASSERT_TRUE(s.set(kApp, "company", "EMAIL", "new@example.com").ok());
  EXPECT_EQ(s.get(kApp, "Company", "email", ""), "new@example.com");
}

TYPED_TEST(SettingsStoreTest, ApplicationsAndSectionsAreSeparate) {
  SettingsStore& s = this->store();
  ASSERT_TRUE(s.set(kApp, "Options", "Units", "0").ok());
  // The three entries share the key "Units" and differ in the application or the section, so
  // mixing up either would overwrite a value.
  ASSERT_TRUE(s.set("K.O.R. Board Manager", "Options", "Units", "1").ok());
  ASSERT_TRUE(s.set(kApp, "Company", "Units", "2").ok());
  EXPECT_EQ(s.get(kApp, "Options", "Units", ""), "0");
  EXPECT_EQ(s.get("K.O.R. Board Manager", "Options", "Units", ""), "1");
  EXPECT_EQ(s.get(kApp, "Company", "Units", ""), "2");
}

TYPED_TEST(SettingsStoreTest, AwkwardNamesAndValuesReadBack) {
  struct Entry {
    std::string section, key, value;
  };
  // The texts hold what an ini file uses as syntax: brackets, equals signs, semicolons, line ends,
  // outer spaces and backslashes, even at the end. The last value gives its length of 3, as the
  // string would otherwise stop at the NUL after "a".
  const Entry entries[] = {
      {"Company", "City/Postcode", "Newquay/TR7 1AA"},
      {"1/3 Size Templates", "Device Name", "Printer = A4 [tray 2]"},
      {"Odd ]section[", "key=with=equals", "line one\nline two\r\nend"},
      {"Odd ]section[", "[bracketed]", "  padded  "},
      {"Odd ]section[", ";not a comment", "#not a comment either"},
      {"Odd ]section[", "back\\slash\\", "C:\\BOARDS\\n\\"},
      {"Odd ]section[", "", ""},
      {"Odd ]section[", "nul", std::string("a\0b", 3)},
  };
  SettingsStore& s = this->store();
  // Everything is written before anything is read, so an entry that spoils its neighbours is
  // noticed.
  for (const auto& e : entries) ASSERT_TRUE(s.set(kApp, e.section, e.key, e.value).ok());
  for (const auto& e : entries) {
    // The default "missing" tells a stored empty value from a key that was lost.
    EXPECT_EQ(s.get(kApp, e.section, e.key, "missing"), e.value) << e.section << "/" << e.key;
  }
}

}  // namespace
}  // namespace kor::settings
