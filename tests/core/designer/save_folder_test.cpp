/*
 * Checks where a save dialog starts and which names a picture may be saved under. The first tests
 * build real folders, because the answer depends on links, on existence and on write permission: a
 * board's own folder is offered unless it lies in the program's folder or cannot be written, and
 * then the documents folder takes its place. The last test works on file names alone.
 */
#include "core/designer/save_folder.h"

#include <gtest/gtest.h>

#include "core/designer/picture_file_name.h"
#include "tests/support/temp_folder.h"

namespace kor::designer {
namespace {

namespace fs = std::filesystem;
using kor::testing::TempFolder;
using kor::testing::UnprivilegedScope;

TEST(SaveFolderTest, TheBoardsFolderUnlessItIsTheProgramsOrCannotBeWritten) {
  TempFolder folder;
  const fs::path program = folder / "data";
  const fs::path documents = folder / "Documents";
  for (const fs::path& f : {program / "blanks", documents, folder / "boards", folder / "gone"}) {
    fs::create_directories(f);
  }
  // Created with the others and then removed, so the board's path names a folder that does not
  // exist.
  fs::remove(folder / "gone");
  // The link's own path does not lie under "data", so comparing paths as text would miss that it
  // leads into the program's folder.
  fs::create_directory_symlink(program, folder / "linked data");

  const struct {
    const char* name;
    fs::path board;
    fs::path offered;
  } cases[] = {
      {"a board of the user's", folder / "boards" / "a.KV5", folder / "boards"},
      {"a bundled blank", program / "blanks" / "Fish.KVB", documents},
      {"the program folder itself", program / "b.KV5", documents},
      {"the program folder through a link", folder / "linked data" / "blanks" / "F.KVB", documents},
      {"a folder that is gone", folder / "gone" / "c.KV5", documents},
      {"no board", fs::path(), documents},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(offeredSaveFolder(c.board, program, documents), c.offered) << c.name;
  }
  EXPECT_EQ(offeredSavePath(folder / "boards" / "a.KV5", program, documents),
            folder / "boards" / "a.KV5");
  EXPECT_EQ(offeredSavePath(program / "blanks" / "Fish.KVB", program, documents),
            documents / "Fish.KVB");
}

TEST(SaveFolderTest, AFolderTheUserMayNotWriteIsNotOffered) {
  TempFolder folder;
  fs::create_directories(folder / "shared");
  fs::permissions(folder / "shared", fs::perms(0555));
  // Root may write despite mode 0555, so the test needs ordinary rights. They are dropped only
  // after the folder has been prepared.
  UnprivilegedScope unprivileged;
  if (!unprivileged.active()) GTEST_SKIP() << "cannot drop root rights here";
  // Documents was never created here: it is offered without a check that it exists.
  EXPECT_EQ(offeredSaveFolder(folder / "shared" / "a.KV5", folder / "data", folder / "Documents"),
            folder / "Documents");
}

TEST(PictureFileNameTest, OnlyAPicturesNameIsTaken) {
  // The ending is compared without regard to case, and only the last one counts:
  // "dots.in.name.Bmp" passes while "archive.bmp.gz" below is refused.
  for (const char* name : {"a.BMP", "b.bmp", "c.png", "d.JPG", "e.jpeg", "dots.in.name.Bmp"}) {
    EXPECT_TRUE(checkPictureFileName(fs::path("/tmp") / name).ok()) << name;
  }
  const Status board = checkPictureFileName("/boards/Slalom_250.KV5");
  ASSERT_FALSE(board.ok());
  EXPECT_EQ(board.error().title, "Warning");
  EXPECT_EQ(board.error().message,
            "'Slalom_250.KV5' is the name of a board file: a picture is saved under a picture's "
            "name, ending in .BMP (or .PNG or .JPG). Please choose another name.");
  for (const char* name : {"old.kv4", "blank.KVB", "notes.txt", "noextension", "archive.bmp.gz"}) {
    const Status refused = checkPictureFileName(fs::path("/tmp") / name);
    ASSERT_FALSE(refused.ok()) << name;
    // Only the quoted name is checked, not the wording around it.
    EXPECT_NE(refused.error().message.find(std::string("'") + name + "'"), std::string::npos)
        << refused.error().message;
  }
}

}  // namespace
}  // namespace kor::designer
