/*
 * Checks the size-limited file reads, and that the program's readers of outside files refuse a
 * FIFO instead of blocking on it. The first tests read ordinary files whole, by prefix and at an
 * offset, then files at and over the limit, then paths that are not regular files. The rest is
 * driven by a table: an entry wraps one reader in a function that returns true when the reader
 * refused, and a parameterised test runs that function in a second thread under a time limit.
 */
#include "core/files/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/board/board_file.h"
#include "core/files/file_error.h"
#include "core/manager/file_operations.h"
#include "core/manager/order_file.h"
#include "core/printing/order_csv.h"
#include "core/rails/rail_library_file.h"
#include "core/settings/ini_settings_store.h"
#include "core/shapelib/open_bmp.h"
#include "core/view3d/texture_set_file.h"
#include "tests/support/temp_folder.h"

namespace kor::files {
namespace {

namespace fs = std::filesystem;
using kor::testing::TempFolder;
using kor::testing::writeAll;
using Bytes = std::vector<std::uint8_t>;

TEST(FileReaderTest, ReadsAWholeFileAPrefixAndAPieceAtAnOffset) {
  TempFolder folder;
  Bytes bytes(200000);
  // Since 7 is odd, the pattern repeats only after 256 bytes, so a piece read from an offset wrong
  // by less than that cannot compare equal.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  writeAll(folder / "data", bytes);

  const auto whole = readFileBytes(folder / "data", bytes.size(), Error{"too large"});
  ASSERT_TRUE(whole.ok()) << whole.error().message;
  EXPECT_EQ(*whole, bytes);
  const auto prefix = readFilePrefix(folder / "data", 1919);
  ASSERT_TRUE(prefix.ok());
  EXPECT_EQ(*prefix, Bytes(bytes.begin(), bytes.begin() + 1919));
  // Asking for more than the file holds is no error: 300000 are requested and the 200000 present
  // come back. The same goes for readAt below, where 100 bytes from offset 199990 give the last
  // 10.
  EXPECT_EQ(readFilePrefix(folder / "data", 300000)->size(), bytes.size());

  const auto file = openForReading(folder / "data");
  ASSERT_TRUE(file.ok());
  EXPECT_EQ(file->size, bytes.size());
  EXPECT_EQ(*readAt(*file, 199990, 100), Bytes(bytes.end() - 10, bytes.end()));
}

TEST(FileReaderTest, AFileOverTheLimitGivesTheCallersError) {
  TempFolder folder;
  writeAll(folder / "data", Bytes(1001, 1));
  // The limit is inclusive: 1001 bytes fail against 1000 and pass against 1001. The title "Mine"
  // shows that the caller's error comes back whole, not just its message.
  const auto read = readFileBytes(folder / "data", 1000, Error{"too large", "Mine"});
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.error(), (Error{"too large", "Mine"}));
  EXPECT_TRUE(readFileBytes(folder / "data", 1001, Error{}).ok());
}

// Files of the kernel's folders say they are empty and hold text all the same.
TEST(FileReaderTest, ReadsPastASizeOfZeroUpToTheLimit) {
  const auto status = readFileBytes("/proc/self/status", 1 << 20, Error{"too large"});
  ASSERT_TRUE(status.ok()) << status.error().message;
  EXPECT_GT(status->size(), 0u);
  // A reported size of zero passes any check made before reading, so the limit of 10 has to be
  // applied to the bytes actually read.
  const auto capped = readFileBytes("/proc/self/status", 10, Error{"too large"});
  ASSERT_FALSE(capped.ok());
  EXPECT_EQ(capped.error().message, "too large");
}

TEST(FileReaderTest, RefusesWhatIsNotARegularFile) {
  TempFolder folder;
  fs::create_directory(folder / "dir");
  // Opening /dev/null succeeds and reading it gives no bytes, so without a check of the file type
  // it would pass for an empty file.
  for (const fs::path& path : {folder / "dir", fs::path("/dev/null")}) {
    const auto read = readFileBytes(path, 100, Error{});
    ASSERT_FALSE(read.ok()) << path;
    EXPECT_EQ(fileErrorKind(read.error()), FileErrorKind::AccessMode) << path;
  }
  // The system reports the same ENOENT for a missing file, a missing folder and an empty path, so
  // the three different kinds expected here need more than the error number.
  EXPECT_EQ(fileErrorKind(openForReading(folder / "none").error()), FileErrorKind::NotFound);
  EXPECT_EQ(fileErrorKind(openForReading(folder / "gone" / "none").error()),
            FileErrorKind::PathNotFound);
  EXPECT_EQ(fileErrorKind(openForReading({}).error()), FileErrorKind::IllegalName);
}

// Every reader of outside files, given a FIFO that nobody writes: each must
// come back at once with a refusal (a reader that waits for a writer is let
// go by writing to the FIFO, and fails the test).
struct FifoReader {
  // Also becomes the end of the test's name, so it must be unique in the table and hold only
  // characters that GoogleTest accepts there.
  const char* name;
  // Reads `fifo` (in `folder`) and tells whether it was refused.
  std::function<bool(const fs::path& folder, const fs::path& fifo)> refuses;
};

// GoogleTest finds this by argument lookup and prints the name in its messages; otherwise it would
// dump the bytes of the struct.
void PrintTo(const FifoReader& r, std::ostream* os) { *os << r.name; }

const FifoReader kFifoReaders[] = {
    {"BoardFile", [](const fs::path&, const fs::path& f) { return !board::ReadBoardFile(f).ok(); }},
    {"TextureSet",
     [](const fs::path&, const fs::path& f) { return !view3d::readTextureSetFile(f).ok(); }},
    {"Bitmap",
     [](const fs::path&, const fs::path& f) {
       std::vector<std::uint8_t> pixels(64 * 64 * 4);
       return !shapelib::OpenBMP(f, pixels).ok();
     }},
    {"RailLibrary", [](const fs::path&,
                       const fs::path& f) { return !rails::readRailLibraryFile(f, "KOR98").ok(); }},
    {"OldRailFile",
     [](const fs::path&, const fs::path& f) { return !rails::readRailFileBytes(f).ok(); }},
    {"OrderFile",
     [](const fs::path&, const fs::path& f) { return !manager::readOrderFile(f).ok(); }},
    {"OrderAppend",
     [](const fs::path&, const fs::path& f) {
       // Opening a FIFO for writing can block as well, until a reader appears, so a function that
       // appends belongs in this table too.
       return !manager::appendOrderEntry(f, manager::OrderEntry{}).ok();
     }},
    {"CopiedBoard",
     [](const fs::path& folder, const fs::path& f) {
       // A refusal is not enough here: a copy that had already created its target would leave an
       // empty board file behind.
       return !manager::copyBoardFile(f, folder / "copy.KV5").ok() &&
              !fs::exists(folder / "copy.KV5");
     }},
    {"Spreadsheet",
     [](const fs::path&, const fs::path& f) { return !printing::readSpreadsheet(f).ok(); }},
    {"Settings",
     [](const fs::path& folder, const fs::path&) {
       settings::IniSettingsStore store(folder);
       // The settings file is the FIFO: its settings cannot be seen, so a
       // change is refused rather than written over them.
       return store.get("fifo", "Section", "Key", "default") == "default" &&
              !store.set("fifo", "Section", "Key", "1").ok();
     }},
};

class FifoReaderTest : public ::testing::TestWithParam<FifoReader> {};

TEST_P(FifoReaderTest, RefusesAFifoWithoutWaiting) {
  TempFolder folder;
  // The name matters to the Settings entry, which is handed the folder and asks for "fifo";
  // another name would leave it with no file to refuse.
  const fs::path fifo = folder / "fifo.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // The launch policy forces a real thread. A deferred call would not start until get(), and
  // wait_for would then not report ready. The lambda holds references to folder and fifo, so it
  // has to finish before they go out of scope.
  auto result =
      std::async(std::launch::async, [&] { return GetParam().refuses(folder.path(), fifo); });
  if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // With O_NONBLOCK this open succeeds only if someone has the FIFO open for reading, or is
    // waiting to. Opening and closing it releases that reader with an end of file. Without this
    // step the wait below would hang, and so would the future's destructor, which waits for the
    // thread.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    result.wait();
    FAIL() << GetParam().name << " waited on the FIFO";
  }
  EXPECT_TRUE(result.get()) << GetParam().name;
  // Catches a reader that refused but had replaced the FIFO with a regular file.
  EXPECT_TRUE(fs::is_fifo(fifo));
}

INSTANTIATE_TEST_SUITE_P(Readers, FifoReaderTest, ::testing::ValuesIn(kFifoReaders),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kor::files
