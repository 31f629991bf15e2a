/*
 * Checks that a write replaces its target completely or leaves it as it was, using real files,
 * links, permissions and processes. Most tests prepare a TempFolder, call writeFileSafely and then
 * compare both the target's bytes and the folder's list of names, so a temporary file left behind
 * shows up as an extra name. Failures are provoked through the system: a file size limit, a folder
 * without write permission, a child process killed by a signal, a read-only mount. Tests that need
 * special rights skip themselves when they cannot get them.
 */
#include "core/files/safe_file_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/files/file_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace kor::files {
namespace {

namespace fs = std::filesystem;
using kor::testing::FileSizeLimitScope;
using kor::testing::readAll;
using kor::testing::TempFolder;
using kor::testing::UnprivilegedScope;
using kor::testing::writeAll;

using Bytes = std::vector<std::uint8_t>;

// The mask drops the file type bits and keeps the permissions with the set-id and sticky bits:
// 0100640 becomes 0640. stat follows links, so the mode is the target's. If stat fails, the test
// is marked failed and the zeroed struct gives 0.
unsigned modeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

TEST(SafeFileWriterTest, ReplacesTheTargetAndLeavesNothingElse) {
  TempFolder folder;
  writeAll(folder / "file.bin", Bytes(5000, 'x'));  // longer than the new contents
  // The 0 and 255 make sure the contents are taken as raw bytes and do not end at a zero.
  const Bytes bytes{1, 2, 3, 0, 255};
  ASSERT_TRUE(writeFileSafely(folder / "file.bin", bytes).ok());
  EXPECT_EQ(readAll(folder / "file.bin"), bytes);
  ASSERT_TRUE(writeFileSafely(folder / "new.txt", std::string_view("a\nb")).ok());
  EXPECT_EQ(readAll(folder / "new.txt"), (Bytes{'a', '\n', 'b'}));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"file.bin", "new.txt"}));
}

TEST(SafeFileWriterTest, TheTargetKeepsItsPermissions) {
  // None of these is 0644, which a new file gets under the common umask of 022, so a replacement
  // file left with default permissions would be noticed. The owner may write in all four, so the
  // write itself is not refused.
  for (const unsigned mode : {0600u, 0640u, 0755u, 0604u}) {
    TempFolder folder;
    writeAll(folder / "kept", Bytes{9});
    fs::permissions(folder / "kept", fs::perms(mode));
    ASSERT_TRUE(writeFileSafely(folder / "kept", Bytes{1, 2}).ok()) << std::oct << mode;
    EXPECT_EQ(modeOf(folder / "kept"), mode);
    EXPECT_EQ(readAll(folder / "kept"), (Bytes{1, 2}));
  }
}

TEST(SafeFileWriterTest, WritesThroughASymbolicLink) {
  TempFolder folder;
  writeAll(folder / "real", Bytes(100, 7));
  fs::create_symlink("real", folder / "link");
  ASSERT_TRUE(writeFileSafely(folder / "link", Bytes{4}).ok());
  // Renaming a finished file onto the link's own name would turn the link into a regular file and
  // leave "real" with its old bytes; this line and the next catch that.
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(readAll(folder / "real"), Bytes{4});
}

// A write that fails half-way (the file size limit stands in for a full
// disk) leaves the old file whole and no temporary file behind.
TEST(SafeFileWriterTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  const Bytes old(100, 0x33);
  writeAll(folder / "file.bin", old);

  // The lambda confines the limit to the one call: the scope object is destroyed on return, before
  // the checks below run. The limit of 3000 lies under the 4000 new bytes, so the write breaks off
  // after it has begun.
  const Status written = [&] {
    FileSizeLimitScope full(3000);
    return writeFileSafely(folder / "file.bin", Bytes(4000, 0x44));
  }();

  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().message, "The disk is full.");
  EXPECT_EQ(written.error().title, "File Error");
  EXPECT_EQ(readAll(folder / "file.bin"), old);
  EXPECT_EQ(folder.names(), std::set<std::string>{"file.bin"});
}

struct RefusedCase {
  // Used as the end of the test's name, so it must be unique among the cases and made of
  // characters GoogleTest accepts.
  std::string name;
  std::function<fs::path(const TempFolder&)> make;  // prepares the folder, gives the target
  FileErrorKind expected;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedWrite : public ::testing::TestWithParam<RefusedCase> {};

// Nothing is written, the folder holds what it held, and the error is the
// file error box's.
TEST_P(RefusedWrite, GivesTheFileErrorAndChangesNothing) {
  TempFolder folder;
  const fs::path target = GetParam().make(folder);
  // Taken after make has run, so that whatever the case itself put into the folder counts as the
  // starting state.
  const std::set<std::string> before = folder.names();
  // Some targets are missing, a folder or an empty path, and have no bytes to read; the empty
  // value then goes unused, as the comparison at the end repeats the same condition.
  const Bytes old = fs::is_regular_file(target) ? readAll(target) : Bytes{};
  const Status written = writeFileSafely(target, Bytes{1, 2, 3});
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(fileErrorKind(written.error()), GetParam().expected);
  EXPECT_EQ(written.error().message, fileErrorMessage(GetParam().expected));
  EXPECT_EQ(folder.names(), before);
  if (fs::is_regular_file(target)) {
    EXPECT_EQ(readAll(target), old);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWrite,
    ::testing::Values(RefusedCase{"MissingFolder",
                                  [](const TempFolder& f) { return f / "gone" / "file"; },
                                  FileErrorKind::PathNotFound},
                      RefusedCase{"TargetIsAFolder",
                                  [](const TempFolder& f) {
                                    fs::create_directories(f / "dir" / "inside");
                                    return f / "dir";
                                  },
                                  FileErrorKind::AccessMode},
                      RefusedCase{"ReadOnlyTarget",
                                  [](const TempFolder& f) {
                                    // Replacing a file by rename needs write permission on its
                                    // folder, not on the file. The folder is writable here, so the
                                    // refusal has to come from a look at the target's own
                                    // permissions.
                                    writeAll(f / "ro", Bytes{5, 6});
                                    EXPECT_TRUE(setReadOnlyFile(f / "ro", true).ok());
                                    return f / "ro";
                                  },
                                  FileErrorKind::AccessMode},
                      RefusedCase{"EmptyPath", [](const TempFolder&) { return fs::path(); },
                                  FileErrorKind::IllegalName}),
    [](const auto& param) { return param.param.name; });

TEST(SafeFileWriterTest, AnUnwritableFolderGivesTheAccessErrorAndKeepsTheOldFile) {
  TempFolder folder;
  const Bytes old{1, 1, 1};
  writeAll(folder / "file", old);
  // Without write permission on the folder no temporary file can be created in it and no name can
  // be replaced.
  fs::permissions(folder.path(), fs::perms(0555));
  // The file itself stays writable for the user the test runs as.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((folder / "file").c_str(), 65534, 65534), 0);
  }
  // Root passes permission checks whatever the mode bits say, so the folder's 0555 would stop
  // nothing. The rights are dropped only now because the chown above needs them.
  UnprivilegedScope unprivileged;
  if (!unprivileged.active()) GTEST_SKIP() << "cannot drop root rights here";

  // "file" tries to replace an existing file and "new" to create one; both have to change the
  // folder and get the same error.
  for (const char* name : {"file", "new"}) {
    const Status written = writeFileSafely(folder / name, Bytes{2});
    ASSERT_FALSE(written.ok()) << name;
    EXPECT_EQ(written.error().message, "Can't open your file for that type of access.") << name;
  }
  EXPECT_EQ(readAll(folder / "file"), old);
  EXPECT_EQ(folder.names(), std::set<std::string>{"file"});
}

TEST(SafeFileWriterTest, WritesTheFileADanglingLinkNamesAndKeepsTheLink) {
  TempFolder folder;
  fs::create_directory(folder / "boards");
  // A relative link is resolved from the folder that holds the link, not from the working folder,
  // so this must end up in folder/boards.
  fs::create_symlink("boards/new.KV5", folder / "relative");
  fs::create_symlink(folder / "boards" / "far.KV5", folder / "absolute");
  fs::create_symlink("relative", folder / "chain");  // a link to a dangling link

  ASSERT_TRUE(writeFileSafely(folder / "relative", Bytes{1}).ok());
  ASSERT_TRUE(writeFileSafely(folder / "absolute", Bytes{2}).ok());
  EXPECT_EQ(readAll(folder / "boards" / "new.KV5"), Bytes{1});
  EXPECT_EQ(readAll(folder / "boards" / "far.KV5"), Bytes{2});
  // The first write has created boards/new.KV5 by now, so this one replaces its contents, reached
  // through two links: chain to relative to boards/new.KV5. The byte there changes from 1 to 3.
  ASSERT_TRUE(writeFileSafely(folder / "chain", Bytes{3}).ok());
  EXPECT_EQ(readAll(folder / "boards" / "new.KV5"), Bytes{3});
  for (const char* link : {"relative", "absolute", "chain"}) {
    EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
  }
  // The list covers the top folder only, which is why the two new boards are missing from it. A
  // temporary file made next to a link rather than next to its target would show here if it were
  // left.
  EXPECT_EQ(folder.names(), (std::set<std::string>{"boards", "relative", "absolute", "chain"}));
  EXPECT_EQ(fs::read_symlink(folder / "relative"), fs::path("boards/new.KV5"));
}

// The box text of the kind, and a reason where the text alone points the
// user the wrong way; never the system's raw text in a box.
TEST(FileErrorReasonTest, ErrorsThatNeedAReasonGiveIt) {
  // EROFS, EXDEV and EACCES share one kind but not one text, so the kind must still be recognised
  // when a reason follows the standard message.
  const struct {
    int errnum;
    FileErrorKind kind;
    const char* message;
  } cases[] = {
      {EROFS, FileErrorKind::AccessMode,
       "Can't open your file for that type of access. The disk can only be read, not written."},
      {EXDEV, FileErrorKind::AccessMode,
       "Can't open your file for that type of access. The file is mounted from another disk and "
       "cannot be replaced."},
      {ELOOP, FileErrorKind::IllegalName,
       "That file name is illegal. The name leads round a loop of symbolic links."},
      {EACCES, FileErrorKind::AccessMode, "Can't open your file for that type of access."},
      {ENOSPC, FileErrorKind::DiskFull, "The disk is full."},
  };
  for (const auto& c : cases) {
    // The error number is passed in directly, so conditions such as EXDEV need no second disk to
    // be tested.
    const Error error = fileErrorFromErrno(c.errnum);
    EXPECT_EQ(fileErrorKind(error), c.kind) << c.errnum;
    EXPECT_EQ(error.message, c.message) << c.errnum;
    EXPECT_EQ(error.title, "File Error");
  }
}

TEST(SafeFileWriterTest, ALoopOfLinksSaysSo) {
  TempFolder folder;
  fs::create_symlink("b", folder / "a");
  fs::create_symlink("a", folder / "b");
  // Following a leads to b and back to a, so there is no final target; the write must give up
  // instead of following the links for ever.
  const Status written = writeFileSafely(folder / "a", Bytes{1});
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(fileErrorKind(written.error()), FileErrorKind::IllegalName);
  EXPECT_EQ(written.error().message,
            "That file name is illegal. The name leads round a loop of symbolic links.");
  EXPECT_EQ(folder.names(), (std::set<std::string>{"a", "b"}));
}

// Sets both access and modification time one hour back, so that a file made a moment ago looks
// like the leftover of an earlier save. A failed ASSERT returns from this helper only: the calling
// test is marked as failed but runs on.
void makeOld(const fs::path& path) {
  const struct timeval old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimes(path.c_str(), old), 0) << path;
}

// A save killed half-way leaves its temporary file; the next save of the same
// target removes it, unless a live process still holds it.
TEST(SafeFileWriterTest, TheNextSaveRemovesTheTemporaryFileOfAKilledSave) {
  TempFolder folder;
  writeAll(folder / "board.KV5", Bytes(100, 1));

  // A save really killed: the file size limit's signal ends the child while
  // it writes its temporary file.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writing past 4096 bytes raises SIGXFSZ, and the 100000 bytes below are sure to cross that.
    // The limit is set in the child, so the parent's later writes are unaffected.
    struct rlimit limit {
      4096, 4096
    };
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The default action of SIGXFSZ also dumps core; a size of zero keeps a core file from being
    // written.
    struct rlimit noCore {};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // A child inherits ignored signals. If the parent ignored this one, the write would merely
    // return an error and the writer could tidy up after itself, leaving no leftover to test with.
    std::signal(SIGXFSZ, SIG_DFL);
    (void)writeFileSafely(folder / "board.KV5", Bytes(100000, 2));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Proves that the child died in the middle of the save: had the write returned, the child would
  // have ended through _exit(0).
  ASSERT_TRUE(WIFSIGNALED(status));
  std::set<std::string> left = folder.names();
  left.erase("board.KV5");
  ASSERT_EQ(left.size(), 1u);
  const std::string killed = *left.begin();
  // rfind with start position 0 can match only at the beginning, so this tests for the prefix.
  // What follows the prefix is not fixed here.
  EXPECT_EQ(killed.rfind(".board.KV5.saving-", 0), 0u) << killed;
  makeOld(folder / killed);

  // One a live save holds, an old one of another file, and names that only
  // look alike: all stay.
  writeAll(folder / ".board.KV5.saving-77", Bytes{7});
  // Made old like the killed save's file, so that the lock is what keeps it from being removed.
  makeOld(folder / ".board.KV5.saving-77");
  // A flock lock belongs to the open file, not to the process, so it conflicts with a separate
  // open by the writer even though both happen in this process. The descriptor must stay open
  // until the save is done, since closing it drops the lock.
  const int held = ::open((folder / ".board.KV5.saving-77").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  // In turn: another file's name, a letter after the number, no number at all, and no leading dot.
  // They are aged too, so only their names can spare them.
  const std::set<std::string> others = {".other.KV5.saving-5", ".board.KV5.saving-5x",
                                        ".board.KV5.saving-", "board.KV5.saving-5"};
  for (const std::string& name : others) {
    writeAll(folder / name, Bytes{8});
    makeOld(folder / name);
  }

  ASSERT_TRUE(writeFileSafely(folder / "board.KV5", Bytes{3}).ok());
  ::close(held);
  EXPECT_EQ(readAll(folder / "board.KV5"), Bytes{3});
  // The killed save's file is the one name absent from this set.
  std::set<std::string> expected = others;
  expected.insert({"board.KV5", ".board.KV5.saving-77"});
  EXPECT_EQ(folder.names(), expected);
}

// A folder mounted read-only (a small file system of its own; it needs root
// rights to mount and is skipped without them).
TEST(SafeFileWriterTest, AReadOnlyDiskSaysSo) {
  TempFolder folder;
  fs::create_directory(folder / "disk");
  if (::mount("tmpfs", (folder / "disk").c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a file system here";
  }
  // The result is kept and the disk unmounted before anything is asserted: a failing ASSERT leaves
  // the test at once, and the mount would then stay behind inside the temporary folder.
  const Status written = writeFileSafely(folder / "disk" / "board.KV5", Bytes{1});
  ::umount((folder / "disk").c_str());
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(fileErrorKind(written.error()), FileErrorKind::AccessMode);
  EXPECT_EQ(written.error().message,
            "Can't open your file for that type of access. The disk can only be read, not "
            "written.");
}

}  // namespace
}  // namespace kor::files
