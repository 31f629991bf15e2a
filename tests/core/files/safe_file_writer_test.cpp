/*
 * Runs writeFileSafely on real files in a new TempFolder for each case, then reads the disk back
 * instead of relying on the returned Status alone. Successful writes are judged by the target's
 * bytes, its permission bits and what a symbolic link still is afterwards. Failed writes are
 * judged by the error's text or kind, by the old contents and by the set of names in the folder,
 * where a stray temporary file would show up. Two cases change the state of the process itself,
 * its file size limit and its user rights, so their order of steps matters.
 */
#include "core/files/safe_file_writer.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/files/file_error.h"
#include "tests/support/temp_folder.h"

namespace kor::files {
namespace {

namespace fs = std::filesystem;
using kor::testing::readAll;
using kor::testing::TempFolder;
using kor::testing::UnprivilegedScope;
using kor::testing::writeAll;

using Bytes = std::vector<std::uint8_t>;

// The mask drops the file type bits, so a regular file with st_mode 0100640 gives 0640. If stat
// fails, the zeroed struct makes the result 0 and the expectation records the failure.
unsigned modeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

TEST(SafeFileWriterTest, ReplacesTheTargetAndLeavesNothingElse) {
  TempFolder folder;
  writeAll(folder / "file.bin", Bytes(5000, 'x'));  // longer than the new contents
  // The 0 and 255 bytes show that the contents are carried by length and not as text that ends at
  // a zero.
  const Bytes bytes{1, 2, 3, 0, 255};
  ASSERT_TRUE(writeFileSafely(folder / "file.bin", bytes).ok());
  EXPECT_EQ(readAll(folder / "file.bin"), bytes);
  ASSERT_TRUE(writeFileSafely(folder / "new.txt", std::string_view("a\nb")).ok());
  EXPECT_EQ(readAll(folder / "new.txt"), (Bytes{'a', '\n', 'b'}));
  EXPECT_EQ(folder.names(), (std::set<std::string>{"file.bin", "new.txt"}));
}

TEST(SafeFileWriterTest, TheTargetKeepsItsPermissions) {
  // No single default mode could pass for these four values, so the mode has to be taken from the
  // old target.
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
  // The link holds the relative name "real", which resolves against the link's own folder and not
  // the working directory.
  fs::create_symlink("real", folder / "link");
  ASSERT_TRUE(writeFileSafely(folder / "link", Bytes{4}).ok());
  // Renaming a new file over the link would turn it into a regular file and leave "real" with its
  // 100 old bytes, so both sides are checked.
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(readAll(folder / "real"), Bytes{4});
}

// A write that fails half-way (the file size limit stands in for a full
// disk) leaves the old file whole and no temporary file behind.
TEST(SafeFileWriterTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  const Bytes old(100, 0x33);
  writeAll(folder / "file.bin", old);

  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write call returns an error that the writer can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // The copy keeps the hard limit. Lowering just the soft limit lets a process without root rights
  // raise it again afterwards.
  struct rlimit small = saved;
  // The limit lies below the 4000 new bytes, so about three quarters of them fit before the write
  // fails.
  small.rlim_cur = 3000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status written = writeFileSafely(folder / "file.bin", Bytes(4000, 0x44));
  // The limit and the handler go back before the result is examined, because a failing
  // ASSERT_FALSE leaves the test at once and later tests would inherit the 3000 byte limit.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().message, "The disk is full.");
  EXPECT_EQ(written.error().title, "File Error");
  EXPECT_EQ(readAll(folder / "file.bin"), old);
  EXPECT_EQ(folder.names(), std::set<std::string>{"file.bin"});
}

struct RefusedCase {
  std::string name;
  std::function<fs::path(const TempFolder&)> make;  // prepares the folder, gives the target
  FileErrorKind expected;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedWrite : public ::testing::TestWithParam<RefusedCase> {};

// Nothing is written, the folder holds what it held, and the error is the
// file error box's.
TEST_P(RefusedWrite, GivesTheFileErrorAndChangesNothing) {
  TempFolder folder;
  const fs::path target = GetParam().make(folder);
  // The names are taken after make has run, so the files it prepares count as part of the state to
  // be kept.
  const std::set<std::string> before = folder.names();
  // A missing target, a folder and an empty path are not regular files. They leave this empty and
  // skip the comparison of contents at the end.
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
                                    // The inner folder makes "dir" non-empty, so a plain remove
                                    // could not clear it out of the way.
                                    fs::create_directories(f / "dir" / "inside");
                                    return f / "dir";
                                  },
                                  FileErrorKind::AccessMode},
                      RefusedCase{"ReadOnlyTarget",
                                  [](const TempFolder& f) {
                                    writeAll(f / "ro", Bytes{5, 6});
                                    // An ASSERT would not compile here, since it returns without a
                                    // value and this lambda has to give a path.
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
  fs::permissions(folder.path(), fs::perms(0555));
  // The file itself stays writable for the user the test runs as.
  if (::geteuid() == 0) {
    // Changing the owner needs root, so it comes before the rights are dropped.
    ASSERT_EQ(::chown((folder / "file").c_str(), 65534, 65534), 0);
  }
  // Root passes the permission checks that mode 0555 sets up, so the refusal can be seen only
  // without those rights.
  UnprivilegedScope unprivileged;
  if (!unprivileged.active()) GTEST_SKIP() << "cannot drop root rights here";

  // One name exists and the other does not, so both replacing and creating must be refused with
  // the same message.
  for (const char* name : {"file", "new"}) {
    const Status written = writeFileSafely(folder / name, Bytes{2});
    ASSERT_FALSE(written.ok()) << name;
    EXPECT_EQ(written.error().message, "Can't open your file for that type of access.") << name;
  }
  EXPECT_EQ(readAll(folder / "file"), old);
  EXPECT_EQ(folder.names(), std::set<std::string>{"file"});
}

}  // namespace
}  // namespace kor::files
