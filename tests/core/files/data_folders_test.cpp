/*
 * Checks how a file name is looked up across two folders, one shipped with the program and one of
 * the user's, with real files in a temporary folder. The fixture makes both folders empty before a
 * test; the test then writes small files into them and sees which copy wins, which names are
 * refused and how the two lists merge. The flag in a DataFile is true for a result from the
 * shipped folder. The last test compares paths alone and needs no files.
 */
#include "core/files/data_folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_folder.h"

namespace kor::files {
namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The braces fill shipped first and user second; swapped, the precedence tests would run the
    // wrong way round.
    m_folders = {m_root / "program" / "Textures", m_root / "user" / "Textures"};
    fs::create_directories(m_folders.shipped);
    fs::create_directories(m_folders.user);
  }
  static void write(const fs::path& path) { std::ofstream(path) << "x"; }

  testing::TempFolder m_root;
  DataFolders m_folders;
};

TEST_F(DataFoldersTest, UserFileComesBeforeTheShippedOne) {
  write(m_folders.shipped / "Wood.ttt");
  write(m_folders.shipped / "Only shipped.ttt");
  write(m_folders.user / "Wood.ttt");

  EXPECT_EQ(findDataFile(m_folders, "Wood.ttt"), (DataFile{m_folders.user / "Wood.ttt", false}));
  EXPECT_EQ(findDataFile(m_folders, "Only shipped.ttt"),
            (DataFile{m_folders.shipped / "Only shipped.ttt", true}));
  EXPECT_FALSE(findDataFile(m_folders, "Missing.ttt"));
  // Letter case aside, the user's file still wins.
  EXPECT_EQ(findDataFile(m_folders, "WOOD.ttt"), (DataFile{m_folders.user / "Wood.ttt", false}));
}

TEST_F(DataFoldersTest, NamesThatLeaveTheFoldersAreRefused) {
  // This file exists exactly where "../Outside.ttt" leads from the shipped folder, so the refusal
  // must come from the name and not from a failed search. sub/Inner.ttt does the same for names
  // with a separator.
  write(m_root / "program" / "Outside.ttt");
  fs::create_directories(m_folders.user / "sub");
  write(m_folders.user / "sub" / "Inner.ttt");
  for (const char* name :
       {"../Outside.ttt", "..", ".", "", "sub/Inner.ttt", "sub\\Inner.ttt", "a\tb.ttt"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(isSafeFileName(name));
    EXPECT_FALSE(findDataFile(m_folders, name));
  }
  EXPECT_FALSE(isSafeFileName(std::string(kMaxFileNameBytes + 1, 'a')));
  EXPECT_TRUE(isSafeFileName("surfboard rails.lib"));
  // A folder of the right name is no file.
  fs::create_directories(m_folders.user / "Folder.ttt");
  EXPECT_FALSE(findDataFile(m_folders, "Folder.ttt"));
}

TEST_F(DataFoldersTest, ListsEachNameOnceTheUsersFirstSortedByName) {
  write(m_folders.shipped / "b.TTT");
  // A.ttt here and a.ttt in the user's folder count as one name, and the user's is the one listed.
  // b.TTT shows that the ending is matched without regard to case.
  write(m_folders.shipped / "A.ttt");
  write(m_folders.shipped / "notes.txt");
  write(m_folders.user / "a.ttt");
  fs::create_directories(m_folders.user / "c.ttt");  // a folder
  EXPECT_EQ(listDataFiles(m_folders, ".ttt"),
            (std::vector<DataFile>{{m_folders.user / "a.ttt", false},
                                   {m_folders.shipped / "b.TTT", true}}));
  // A folder that is missing or not given lists nothing.
  EXPECT_TRUE(listDataFiles({m_root / "none", {}}, ".ttt").empty());
}

TEST(DataFoldersWithinTest, NamesTheSameSubfolderOfBoth) {
  const DataFolders folders{"/opt/kor/data", "/home/u/.local/share/KOR98"};
  EXPECT_EQ(
      folders.within("Rail Libraries"),
      (DataFolders{"/opt/kor/data/Rail Libraries", "/home/u/.local/share/KOR98/Rail Libraries"}));
  // A folder that is not known stays unknown rather than becoming a relative one.
  EXPECT_EQ((DataFolders{{}, "/u"}).within("Textures"), (DataFolders{{}, "/u/Textures"}));
}

}  // namespace
}  // namespace kor::files
