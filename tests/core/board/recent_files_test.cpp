/*
 * Exercises the list of recently used files and the file names it holds. A file name can shorten
 * its path for display, and the list relies on that shortened text both for its menu and for
 * deciding whether a file is already listed. Saving and loading go through an in-memory settings
 * store, so the tests can plant broken values and see what a load makes of them.
 */
#include "core/board/recent_files.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>

#include "core/settings/memory_settings_store.h"

namespace kor::board {
namespace {

// Must match the application name the list saves under, because the tests read and plant raw
// values in the store with it.
constexpr std::string_view kApp = "K.O.R. Designer '98'";

struct TrimCase {
  const char* path;
  const char* shown;
};

// The limit is 30 characters, counted as characters and not bytes. A longer path keeps its start
// up to the second separator and its end from the second last one, so the result can still exceed
// 30 when the file name itself is long. Both kinds of slash count as separators.
TEST(FileNameTest, TrimItShortensLongPaths) {
  const TrimCase cases[] = {
      // 31 characters
      {R"(C:\BOARDS\SURF\OLD\GUNS\BIG.KV5)", "C:\\BOARDS\\\xE2\x80\xA6\\GUNS\\BIG.KV5"},
      // 30 characters
      {R"(C:\BOARDS\SURF\OLD\GUNS\BI.KV5)", R"(C:\BOARDS\SURF\OLD\GUNS\BI.KV5)"},
      // 30 characters in 31 bytes
      {"C:\\BOARDS\\SURF\\OLD\\GUNS\\\xC3\xA9I.KV5", "C:\\BOARDS\\SURF\\OLD\\GUNS\\\xC3\xA9I.KV5"},
      {"/home/shaper/boards/2024/summer/guns/big wave gun.KV5",
       "/home/\xE2\x80\xA6/guns/big wave gun.KV5"},
      {R"(D:\SHAPES/MINE\OLD/a very long board file name.KV5)",
       "D:\\SHAPES/\xE2\x80\xA6\\OLD/a very long board file name.KV5"},
      // fewer than three separators
      {R"(C:\BOARDS\a very long board file name.KV5)",
       R"(C:\BOARDS\a very long board file name.KV5)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FileName(c.path, "").TrimIt(), c.shown) << c.path;
}

FileName file(const std::string& folder, const std::string& title) {
  return FileName("/home/shaper/boards/" + folder + "/" + title, title);
}

TEST(RecentFilesTest, NewestFirstAndTheFifthPushesTheOldestOut) {
  RecentFiles recent;
  for (const char* name : {"a.KV5", "b.KV5", "c.KV5", "d.KV5"}) {
    EXPECT_TRUE(recent.add(file("longfolder", name)));
  }
  EXPECT_TRUE(recent.add(file("longfolder", "e.KV5")));
  ASSERT_EQ(recent.count(), 4);
  const char* expected[] = {"e.KV5", "d.KV5", "c.KV5", "b.KV5"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(recent.entries()[i].fileTitle(), expected[i]);
  // Menu numbers start at 1, so 1 is the newest entry, entries()[0].
  EXPECT_EQ(recent.menuText(1), "&1 /home/\xE2\x80\xA6/longfolder/e.KV5");
}

TEST(RecentFilesTest, AFileAlreadyListedLeavesTheListAsItWas) {
  RecentFiles recent;
  // With "oneone" the path has 32 characters, just enough to be shortened to
  // "/home/…/oneone/a.KV5". The folder "one" would give 29 and keep the full path, and the clash
  // below would not arise.
  recent.add(file("oneone", "a.KV5"));
  recent.add(file("oneone", "b.KV5"));
  EXPECT_FALSE(recent.add(file("oneone", "a.KV5")));
  // A different path with the same shortened text counts as listed too.
  EXPECT_FALSE(recent.add(FileName("/home/other/elsewhere/oneone/b.KV5", "b.KV5")));
  ASSERT_EQ(recent.count(), 2);
  // Adding a.KV5 again did not move it to the front.
  EXPECT_EQ(recent.entries()[0].fileTitle(), "b.KV5");
  EXPECT_EQ(recent.entries()[1].fileTitle(), "a.KV5");
}

TEST(RecentFilesTest, SavesAndLoadsThroughTheSettings) {
  settings::MemorySettingsStore store;
  RecentFiles recent;
  recent.add(file("one", "a.KV5"));
  recent.add(file("two", "b.KV5"));
  ASSERT_TRUE(recent.save(store).ok());
  EXPECT_EQ(store.get(kApp, "Recent Files", "Number of Files", ""), "2");
  // The full path is stored, not the shortened one, and "File 1" is the newest.
  EXPECT_EQ(store.get(kApp, "Recent Files", "File 1", ""), "/home/shaper/boards/two/b.KV5");
  EXPECT_EQ(store.get(kApp, "Recent Files", "Title 2", ""), "a.KV5");

  RecentFiles loaded;
  loaded.load(store);
  EXPECT_EQ(loaded.entries(), recent.entries());
}

TEST(RecentFilesTest, LoadsMissingEntriesAsNoFileAndAtMostFour) {
  settings::MemorySettingsStore store;
  RecentFiles recent;
  recent.load(store);
  EXPECT_TRUE(recent.empty());

  ASSERT_TRUE(store.set(kApp, "Recent Files", "Number of Files", "9").ok());
  ASSERT_TRUE(store.set(kApp, "Recent Files", "File 1", "/a/b/c.KV5").ok());
  recent.load(store);
  ASSERT_EQ(recent.count(), 2);  // entries 2 to 4 all read "NO FILE": one entry
  EXPECT_EQ(recent.entries()[0], FileName("/a/b/c.KV5", "NO FILE"));
  EXPECT_EQ(recent.entries()[1], FileName("NO FILE", "NO FILE"));

  // A count that is not a number loads as none, and the two entries from the load before are
  // dropped, not kept.
  ASSERT_TRUE(store.set(kApp, "Recent Files", "Number of Files", "abc").ok());
  recent.load(store);
  EXPECT_TRUE(recent.empty());
}

TEST(FileNameTest, ExistsOnlyForAPresentFile) {
  const kor::testing::TempFolder temp;
  const auto folder = temp.path();
  const auto path = folder / "board.KV5";
  std::ofstream(path) << "x";
  EXPECT_TRUE(FileName(path.string(), "board.KV5").Exists());
  EXPECT_FALSE(FileName((folder / "gone.KV5").string(), "gone.KV5").Exists());
  // A folder that is present on disk still does not count as a file.
  EXPECT_FALSE(FileName(folder.string(), "").Exists());
}

}  // namespace
}  // namespace kor::board
