/*
 * Runs the file manager's operations on real board files in a temporary folder and compares bytes,
 * permissions and error texts afterwards. Most tests write a board through the fixture, call one
 * operation and then look at the file itself, so a success status alone is not enough. The lock is
 * the file's own write permission, which saving and deleting must respect.
 */
#include "core/manager/file_operations.h"

#include <gtest/gtest.h>

#include "core/files/file_error.h"
#include "core/files/safe_file_writer.h"
#include "tests/core/manager/manager_fixture.h"
#include "tests/support/temp_folder.h"

namespace kor::manager {
namespace {

using kor::testing::readAll;
using kor::testing::TempFolder;

TEST(FileOperations, SavingTextsChangesOnlyNameAndCommentBytes) {
  TempFolder folder;
  const auto path = folder / "board.kv5";
  board::BoardRecord record = kor::testing::shortboard();
  record.AnglesConverted = board::kFalse;  // slopes stay slopes in the file
  record.PlanAngle[0] = 0.25f;
  testing::writeBoard(path, record, "Old name");
  // Bytes past the record belong to the file and stay too.
  {
    // The inner scope closes the stream, which flushes the extra bytes to disk before the file is
    // read below.
    std::ofstream tail(path, std::ios::binary | std::ios::app);
    tail << "TRAILER";
  }
  const auto before = readAll(path);

  ASSERT_TRUE(saveBoardTexts(path, "  New name  ", "A comment").ok());
  const auto after = readAll(path);
  // Equal sizes are asserted first because the loop indexes both byte strings by the size of the
  // second.
  ASSERT_EQ(after.size(), before.size());
  // The name text takes bytes 20 to 49. The comment's 255 bytes end 18 bytes before the end of the
  // form, and are counted from the form size, not the file size, because the trailer follows the
  // form.
  const std::size_t nameAt = 18 + 2, commentAt = board::kFileFormSize - 255 - 18;
  for (std::size_t i = 0; i < after.size(); ++i) {
    const bool inName = i >= nameAt && i < nameAt + 30;
    const bool inComment = i >= commentAt && i < commentAt + 255;
    if (!inName && !inComment) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  const auto reread = board::ReadBoardFile(path);
  ASSERT_TRUE(reread.ok());
  // The blanks typed around the name are gone after saving.
  EXPECT_EQ(board::getText(reread->record.BoardName), "New name");
  EXPECT_EQ(board::getText(reread->record.CommentText), "A comment");
  EXPECT_EQ(reread->record.PlanAngle[0], 0.25f);
}

TEST(FileOperations, ReadOnlyFilesAreNeitherSavedNorDeleted) {
  TempFolder folder;
  const auto path = folder / "locked.kv5";
  testing::writeBoard(path, kor::testing::shortboard());
  const auto bytes = readAll(path);

  // The result is the new state, so true means the file is now locked.
  const Result<bool> locked = toggleLock(path);
  ASSERT_TRUE(locked.ok());
  EXPECT_TRUE(*locked);
  ASSERT_TRUE(files::isReadOnlyFile(path));

  const Status saved = saveBoardTexts(path, "x", "y");
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.error().message, kCannotSaveReadOnly);
  const Status deleted = deleteBoardFile(path);
  ASSERT_FALSE(deleted.ok());
  EXPECT_EQ(deleted.error().message, kCannotDeleteReadOnly);
  // Reading the same bytes again proves both that the file still exists and that the refused save
  // wrote nothing.
  EXPECT_EQ(readAll(path), bytes);
}

TEST(FileOperations, LockTogglesWritePermission) {
  TempFolder folder;
  const auto path = folder / "board.kv5";
  testing::writeBoard(path, kor::testing::shortboard());
  // Asks the file system afresh on every call, so it sees the effect of the toggle just made.
  const auto mode = [&] { return std::filesystem::status(path).permissions(); };
  using std::filesystem::perms;

  ASSERT_EQ(toggleLock(path).value(), true);
  EXPECT_EQ(mode() & (perms::owner_write | perms::group_write | perms::others_write), perms::none);
  ASSERT_EQ(toggleLock(path).value(), false);
  EXPECT_NE(mode() & perms::owner_write, perms::none);
}

TEST(FileOperations, CopyMakesTheSameBytesAndRefusesToCopyOntoItself) {
  TempFolder folder;
  const auto path = folder / "board.kv5";
  testing::writeBoard(path, kor::testing::shortboard());
  ASSERT_TRUE(copyBoardFile(path, folder / "copy.kv5").ok());
  EXPECT_EQ(readAll(folder / "copy.kv5"), readAll(path));

  const auto bytes = readAll(path);
  std::filesystem::create_symlink(path, folder / "link.kv5");
  // Three spellings of one file: the same path, a path with a dot in it and a symbolic link.
  // Comparing path texts would catch just the first, and a copy onto itself could empty the
  // source.
  for (const auto& same : {path, folder / "." / "board.kv5", folder / "link.kv5"}) {
    EXPECT_FALSE(copyBoardFile(path, same).ok()) << same;
  }
  EXPECT_EQ(readAll(path), bytes);
}

TEST(FileOperations, DeleteRemovesTheFile) {
  TempFolder folder;
  const auto path = folder / "board.kv5";
  testing::writeBoard(path, kor::testing::shortboard());
  ASSERT_TRUE(deleteBoardFile(path).ok());
  EXPECT_FALSE(std::filesystem::exists(path));
  // Deleting a file that is already gone is reported as a failure.
  EXPECT_FALSE(deleteBoardFile(path).ok());
}

TEST(FileOperations, TheDesignerGetsTheBoardAsOneArgument) {
  // Blanks and both kinds of quote must arrive unchanged in a single argument, with no shell
  // quoting added.
  const auto start = designerStart("/opt/kor/bin", "/boards/My \"best\" 6'0 .kv5");
  EXPECT_EQ(start.program, std::filesystem::path("/opt/kor/bin/KOR98"));
  ASSERT_EQ(start.arguments.size(), 1u);
  EXPECT_EQ(start.arguments[0], "/boards/My \"best\" 6'0 .kv5");
}

TEST(FileOperations, ErrorTextsNameTheFileAndWhy) {
  kor::testing::TempFolder folder;
  const auto board = folder / "locked.kv5";
  testing::writeBoard(board, kor::testing::shortboard());
  ASSERT_TRUE(toggleLock(board).ok());
  const Error access = files::fileError(files::FileErrorKind::AccessMode);
  struct Case {
    std::filesystem::path file;
    const char* reason;  // nullptr: none given
  };
  // The error stays the same for all four cases, so the reason has to come from the state of the
  // path. A missing folder is named in preference to the missing file inside it.
  const Case cases[] = {
      {board, "Reason: The file is read-only."},
      {folder / "gone.kv5", "Reason: The file does not exist."},
      {folder / "no such folder" / "a.kv5", "Reason: Its folder does not exist."},
      {folder.path(), "Reason: It is a folder, not a file."},
  };
  for (const Case& c : cases) {
    const std::string text = fileErrorText(access, c.file);
    EXPECT_TRUE(text.starts_with("Can't open your file for that type of access.")) << text;
    EXPECT_NE(text.find("File: " + c.file.string()), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
  }
  // "File Not Found" says it already; no file, no addition.
  const Error missing = files::fileError(files::FileErrorKind::NotFound);
  EXPECT_EQ(fileErrorText(missing, folder / "gone.kv5").find("Reason"), std::string::npos);
  EXPECT_EQ(fileErrorText(access, {}), access.message);
  // The second toggle makes the file writable again before the folder object goes out of scope.
  ASSERT_TRUE(toggleLock(board).ok());
}

}  // namespace
}  // namespace kor::manager
