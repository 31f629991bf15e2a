/*
 * Runs the INI-backed settings store against real files in a fresh temporary folder. Several tests
 * put bytes on disk directly, at the path the store gives for an application, and then read
 * through the store; others write through the store and inspect the file. Together they pin down
 * the file format, the tolerance for damaged input, and the rule that a failed save leaves what
 * was there. The last tests cover how application names map to file names and how the environment
 * picks the default folder.
 */
#include "core/settings/ini_settings_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>  // setenv, unsetenv: the tests run on POSIX systems

#include <fstream>
#include <optional>
#include <sstream>

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace kor::settings {
namespace {

using kor::testing::TempFolder;

constexpr std::string_view kApp = "K.O.R. Designer '98'";

// Reads in binary mode so the comparison is byte for byte. A file that cannot be opened gives an
// empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the file's contents. The temporary stream is destroyed at the end of the statement,
// which flushes and closes it before the store reads the file.
void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(IniSettingsStoreTest, WritesPlainNamesAndOneLinePerKey) {
  TempFolder folder;
  IniSettingsStore store(folder.path());
  ASSERT_TRUE(store.set(kApp, "Company", "City/Postcode", "Newquay").ok());
  ASSERT_TRUE(store.set(kApp, "1/3 Size Templates", "Orientation", "2").ok());
  // This key returns to a section written before another one was added. The expected text has it
  // under the existing [Company] header, not under a second one, and its line break is stored as a
  // backslash and an n to keep one line per key.
  ASSERT_TRUE(store.set(kApp, "Company", "Street", "1 Beach Road\nFistral").ok());

  const auto file = folder.path() / "K.O.R. Designer %2798%27.ini";
  EXPECT_EQ(store.fileFor(kApp), file);
  EXPECT_EQ(readFile(file),
            "[Company]\n"
            "City/Postcode=Newquay\n"
            "Street=1 Beach Road\\nFistral\n"
            "\n"
            "[1/3 Size Templates]\n"
            "Orientation=2\n");
  // Another store on the same folder, as another program, reads the same.
  IniSettingsStore other(folder.path());
  EXPECT_EQ(other.get(kApp, "Company", "Street", ""), "1 Beach Road\nFistral");
  // Only the settings file is left behind: the temporary file was renamed.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(IniSettingsStoreTest, ReadsTheReadableLinesOfAGarbledFile) {
  TempFolder folder;
  IniSettingsStore store(folder.path());
  using namespace std::string_literals;
  // The s suffix makes a std::string that keeps the bytes after the embedded NUL; as a plain C
  // string the text would end there.
  writeFile(store.fileFor(kApp), "\xFF\xFE\0garbage\n=x\nbefore=section\n"s +
                                     "[Options]\r\nUnits=0\r\nno equals sign\n"
                                     "[unclosed\nRulers On=-1\n[Options]\nDatum Lines=0");
  // The line ends in CR LF, and the carriage return must not become part of the value.
  EXPECT_EQ(store.get(kApp, "Options", "Units", "1"), "0");
  // A repeated [Options] header continues the same section, and the last line counts although no
  // newline ends it.
  EXPECT_EQ(store.get(kApp, "Options", "Datum Lines", "-1"), "0");
  // The line follows a header without its closing bracket, so it must not be credited to the
  // [Options] section above it.
  EXPECT_EQ(store.get(kApp, "Options", "Rulers On", "d"), "d");
  // A key ahead of the first header belongs to no section and cannot be fetched with an empty
  // section name.
  EXPECT_EQ(store.get(kApp, "", "before", "d"), "d");

  // Saving into a damaged file has to succeed and carry over the keys that could be read.
  ASSERT_TRUE(store.set(kApp, "Options", "Point Markers", "0").ok());
  EXPECT_EQ(store.get(kApp, "Options", "Units", "1"), "0");
  EXPECT_EQ(store.get(kApp, "Options", "Point Markers", "-1"), "0");
}

TEST(IniSettingsStoreTest, BinaryNoiseReadsAsEmpty) {
  TempFolder folder;
  IniSettingsStore store(folder.path());
  std::string noise;
  // Gives the same bytes on each run: 0, 138, 25 and so on. As 251 is prime, the values 0 to 250
  // all turn up, including newlines, brackets and equals signs.
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919) % 251);
  writeFile(store.fileFor(kApp), noise);
  EXPECT_EQ(store.get(kApp, "Options", "Units", "1"), "1");
}

TEST(IniSettingsStoreTest, AFileThatCannotBeReadIsNeverOverwritten) {
  TempFolder folder;
  IniSettingsStore store(folder.path());
  std::filesystem::create_directories(store.fileFor(kApp));  // a folder where the file should be
  EXPECT_EQ(store.get(kApp, "Options", "Units", "1"), "1");
  EXPECT_FALSE(store.set(kApp, "Options", "Units", "0").ok());
  EXPECT_TRUE(std::filesystem::is_directory(store.fileFor(kApp)));
}

// The store's message names the file and says why, in the file error box's
// words: here a folder in the file's place, and a full disk (the file size
// limit stands in for it).
TEST(IniSettingsStoreTest, AFailedSaveSaysWhy) {
  TempFolder folder;
  IniSettingsStore store(folder.path());
  std::filesystem::create_directories(store.fileFor(kApp));
  const Status refused = store.set(kApp, "Options", "Units", "0");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().message, "The settings could not be saved to '" +
                                         store.fileFor(kApp).string() +
                                         "'. Can't open your file for that type of access.");

  // A second application name gives a second file, since a folder occupies the first one's path.
  const char* const other = "Other Program";
  ASSERT_TRUE(store.set(other, "Options", "Units", "1").ok());
  // The lambda ends the limit's scope before the checks run, so only this save is held to it. The
  // 200-character value alone exceeds the limit of 64.
  const Status full = [&] {
    kor::testing::FileSizeLimitScope limit(64);
    return store.set(other, "Options", "A long key", std::string(200, 'x'));
  }();
  ASSERT_FALSE(full.ok());
  EXPECT_EQ(full.error().message, "The settings could not be saved to '" +
                                      store.fileFor(other).string() + "'. The disk is full.");
  // The value saved before the failure is still readable: a save that runs out of room must not
  // damage the existing file.
  EXPECT_EQ(store.get(other, "Options", "Units", "0"), "1");
}

TEST(IniSettingsStoreTest, CreatesItsFolderOnTheFirstWrite) {
  TempFolder folder;
  IniSettingsStore store(folder.path() / "config" / "kor");
  EXPECT_EQ(store.get(kApp, "Options", "Units", "1"), "1");
  ASSERT_TRUE(store.set(kApp, "Options", "Units", "0").ok());
  EXPECT_EQ(store.get(kApp, "Options", "Units", "1"), "0");
}

TEST(IniSettingsStoreTest, ApplicationNamesBecomeDistinctSafeFileNames) {
  EXPECT_EQ(IniSettingsStore::fileNameFor("K.O.R. Board Manager"), "K.O.R. Board Manager.ini");
  // The leading dot and the slashes are escaped, so the name can neither climb out of the folder
  // nor form a subfolder. The second dot stays.
  EXPECT_EQ(IniSettingsStore::fileNameFor("../etc/passwd"), "%2E.%2Fetc%2Fpasswd.ini");
  // The percent sign is itself escaped; otherwise this name would share a file with "a/", which
  // becomes "a%2F.ini".
  EXPECT_EQ(IniSettingsStore::fileNameFor("a%2F"), "a%252F.ini");
  EXPECT_NE(IniSettingsStore::fileNameFor("a/b"), IniSettingsStore::fileNameFor("a_b"));
  // A lone percent sign cannot clash with another name, because in an escaped name two hex digits
  // follow it.
  EXPECT_EQ(IniSettingsStore::fileNameFor(""), "%.ini");
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value unsets the variable. The old value is copied into a string first, because setenv
  // may invalidate the pointer getenv returned.
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* m_name;
  // Empty when the variable was not set, which the destructor tells apart from one set to an empty
  // string.
  std::optional<std::string> m_old;
};

TEST(IniSettingsStoreTest, DefaultFolderFollowsTheConfigHome) {
  ScopedEnv home("HOME", "/home/shaper");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/tmp/cfg");
    EXPECT_EQ(IniSettingsStore::defaultFolder(), std::filesystem::path("/tmp/cfg/kor"));
  }
  {
    // A relative path is passed over as if the variable were unset, and the folder falls back to
    // .config under HOME.
    ScopedEnv xdg("XDG_CONFIG_HOME", "relative/cfg");
    EXPECT_EQ(IniSettingsStore::defaultFolder(), std::filesystem::path("/home/shaper/.config/kor"));
  }
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(IniSettingsStore::defaultFolder(), std::filesystem::path("/home/shaper/.config/kor"));
  }
}

}  // namespace
}  // namespace kor::settings
