/*
 * Checks how board records are turned into bytes and how board files are read, loaded and written.
 * A record has two byte layouts, a packed file form and a library form with gaps, and the codec
 * tests compare bytes so that every bit pattern counts. ReadBoardFile returns a record as stored,
 * while LoadBoardFile also turns slopes into angles if AnglesConverted is zero. Disk tests work in
 * a TempFolder and often list its names to catch stray files. Some change user rights, the file
 * size limit or a signal handler, so the order of set-up and restoring matters there.
 */
#include "core/board/board_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>

#include <gtest/gtest.h>

#include "core/board/board_v40.h"
#include "tests/support/temp_folder.h"

namespace kor::board {
namespace {

namespace fs = std::filesystem;
using testing::readAll;
using testing::TempFolder;
using testing::UnprivilegedScope;
using testing::writeAll;

// 1919 bytes of noise behind the current signature: every field, unused
// elements and text padding included, holds an arbitrary bit pattern.
FileForm noiseFileForm(unsigned seed) {
  // The output of mt19937 for a given seed is fixed by the standard, so a failing seed can be run
  // again anywhere with the same bytes.
  std::mt19937 random(seed);
  FileForm bytes{};
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  std::copy(kSignatureV41.begin(), kSignatureV41.end(), bytes.begin());
  return bytes;
}

// A record with distinct values everywhere plus the Single patterns that a
// conversion through double or an arithmetic copy would change.
BoardRecord filledRecord() {
  BoardRecord record = decodeFileForm(noiseFileForm(7));
  // bit_cast copies the bits untouched. Arithmetic on this signalling NaN would typically set its
  // quiet bit and give 0x7FE12345, which the byte checks would notice.
  record.PlanAngle[10] = std::bit_cast<Single>(0x7FA12345u);     // signalling NaN, payload
  record.KickAngle[7] = std::bit_cast<Single>(0xFFC00001u);      // negative quiet NaN, payload
  record.Thrusters.Weight = std::bit_cast<Single>(0x80000000u);  // -0
  record.BezierKnot[40].Y = std::bit_cast<Single>(0x00000001u);  // smallest subnormal
  return record;
}

// Builds the value from the lowest byte up, so the result does not depend on the host's byte
// order. Each byte is widened to 32 unsigned bits first, as a shift by 24 could otherwise overflow
// int. The span must hold four bytes from the offset.
std::uint32_t bitsAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return std::uint32_t{bytes[offset]} | std::uint32_t{bytes[offset + 1]} << 8 |
         std::uint32_t{bytes[offset + 2]} << 16 | std::uint32_t{bytes[offset + 3]} << 24;
}

TEST(FileFormTest, DecodingAndEncodingGivesTheSameBytes) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const FileForm bytes = noiseFileForm(seed);
    // The comparison is made on bytes because the noise can contain NaNs, which are unequal to
    // themselves as floating-point values.
    EXPECT_EQ(encodeFileForm(decodeFileForm(bytes)), bytes) << "seed " << seed;
  }
}

TEST(FileFormTest, KeepsSingleBitPatternsAndLittleEndianOrder) {
  const BoardRecord record = filledRecord();
  const FileForm bytes = encodeFileForm(record);
  // Each offset is the start of the array plus index times element size, here 192 + 40 = 232. A
  // knot takes 8 bytes with Y in the second half, so BezierKnot[40].Y is at 552 + 320 + 4 = 876.
  EXPECT_EQ(bitsAt(bytes, 192 + 10 * 4), 0x7FA12345u);
  EXPECT_EQ(bitsAt(bytes, 332 + 7 * 4), 0xFFC00001u);
  EXPECT_EQ(bitsAt(bytes, 1522 + 6 * 4), 0x80000000u);
  EXPECT_EQ(bitsAt(bytes, 552 + 40 * 8 + 4), 0x00000001u);
  EXPECT_EQ(encodeFileForm(decodeFileForm(bytes)), bytes);
}

TEST(FileFormTest, PlacesFieldsAtTheirOffsets) {
  BoardRecord record = zeroedRecord();
  // Two different bytes show the order: the low one, 0x34, comes first.
  record.CalcMarker = 0x1234;
  record.AnglesConverted = kTrue;
  record.VSmoothing = 2;
  // Lands at offset 1386, right behind the two bytes of VSmoothing at 1384. That is no multiple of
  // four, so the file form is packed without alignment.
  record.CoreFoamDensity = 1.0f;  // 0x3F800000
  record.FrontStraps.InUse = 0x0102;
  // The first and last of 255 characters, at 1646 and 1646 + 254 = 1900, pin down both ends of the
  // text.
  record.CommentText[0] = 'C';
  record.CommentText[254] = 'z';
  // As a 16-bit value -2 is 0xFFFE, stored as FE FF. The ninth rating sits at 1901 + 8 x 2 = 1917
  // and so fills the last two bytes of the form.
  record.PerformanceRatings[8] = -2;
  const FileForm bytes = encodeFileForm(record);
  EXPECT_EQ(bytes[18], 0x34);
  EXPECT_EQ(bytes[19], 0x12);
  EXPECT_EQ(bytes[102], 0xFF);
  EXPECT_EQ(bytes[103], 0xFF);
  EXPECT_EQ(bytes[1384], 2);
  EXPECT_EQ(bitsAt(bytes, 1386), 0x3F800000u);
  EXPECT_EQ(bytes[1644], 0x02);
  EXPECT_EQ(bytes[1645], 0x01);
  EXPECT_EQ(bytes[1646], 'C');
  EXPECT_EQ(bytes[1900], 'z');
  EXPECT_EQ(bytes[1917], 0xFE);
  EXPECT_EQ(bytes[1918], 0xFF);
  EXPECT_EQ(decodeFileForm(bytes), record);
}

TEST(LibraryFormTest, IsTheFileFormWithThreeZeroGaps) {
  const BoardRecord record = filledRecord();
  const FileForm file = encodeFileForm(record);
  const LibraryForm library = encodeLibraryForm(record);

  // (file offset, library offset, length) of the runs between the gaps:
  // CoreFoamDensity moves to 1388, FrontStraps to 1624, PerformanceRatings to 1906.
  struct Run {
    std::size_t file, library, length;
  };
  // The four runs add up to the whole file form: 1386 + 234 + 281 + 18 = 1919 bytes. The gaps push
  // the later runs back by 2, 4 and 5 bytes, which makes the library form 1924 bytes long.
  for (const Run run :
       {Run{0, 0, 1386}, Run{1386, 1388, 234}, Run{1620, 1624, 281}, Run{1901, 1906, 18}}) {
    EXPECT_TRUE(std::equal(file.begin() + run.file, file.begin() + run.file + run.length,
                           library.begin() + run.library))
        << "run at library offset " << run.library;
  }
  // Gaps of two, two and one bytes. The runs behind them start at 1388 and 1624, both multiples of
  // four, and at 1906, which is even.
  for (const std::size_t gap : {1386u, 1387u, 1622u, 1623u, 1905u}) {
    EXPECT_EQ(library[gap], 0) << "gap byte " << gap;
  }
  EXPECT_EQ(bitsAt(library, 1388), std::bit_cast<std::uint32_t>(record.CoreFoamDensity));
  // Thrusters starts at 1522 in the file form and has one gap before it, hence 1524. The comment
  // text has two gaps before it and moves from 1646 to 1650.
  EXPECT_EQ(bitsAt(library, 1524), std::bit_cast<std::uint32_t>(record.Thrusters.BoxLength));
  EXPECT_EQ(library[1650], static_cast<std::uint8_t>(record.CommentText[0]));
}

TEST(LibraryFormTest, DecodingIgnoresTheGapsAndRoundTrips) {
  const BoardRecord record = filledRecord();
  LibraryForm library = encodeLibraryForm(record);
  library[1386] = library[1623] = library[1905] = 0xAA;  // a library may scribble there
  // Both sides go through the file form, which has no gaps, so the altered gap bytes cannot enter
  // the comparison while the NaN patterns still count.
  EXPECT_EQ(encodeFileForm(decodeLibraryForm(library)), encodeFileForm(record));
}

// --- reading files ---

BoardRecord sampleRecord() {
  // A small record that reads as a current file: it has the signature, and its angles are marked
  // as converted so that loading leaves them alone. It holds no NaN, so tests can compare whole
  // records with ==.
  BoardRecord record = zeroedRecord();
  std::copy(kSignatureV41.begin(), kSignatureV41.end(), record.VersionSignature.begin());
  setText(record.BoardName, "Wave 2.45");
  setDesignerName(record, "J. Shaper");
  record.AnglesConverted = kTrue;
  record.PlanPosition = {0, 30, 120, 200, 245};
  record.PlanWidth = {20, 38, 56, 30, 0};
  record.DeckAngle[0] = 0.1f;
  return record;
}

TEST(ReadBoardFileTest, ReadsACurrentFileAndIgnoresBytesPastTheRecord) {
  TempFolder folder;
  const BoardRecord record = sampleRecord();
  const FileForm bytes = encodeFileForm(record);
  std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
  // Adds 2500 - 1919 = 581 filler bytes, which must neither fail the read nor reach the record.
  longer.resize(2500, 0x5A);
  writeAll(folder / "board.KV5", longer);

  const auto read = ReadBoardFile(folder / "board.KV5");
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_FALSE(read->fromV40);
  EXPECT_EQ(read->record, record);
}

// One unreadable path and the error it must give. make is a plain function pointer, so its lambdas
// cannot capture and receive the folder as an argument; the file is thus made inside the running
// test, not when the table is built.
struct BadFileCase {
  const char* name;
  // Makes the file (or nothing) and returns the path to read.
  fs::path (*make)(const TempFolder&);
  FileErrorKind kind;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

// The minimum keeps the range inside the form if more bytes are asked for than it has.
std::vector<std::uint8_t> firstBytes(std::size_t n) {
  const FileForm bytes = encodeFileForm(sampleRecord());
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(n, bytes.size()))};
}

const BadFileCase kBadFiles[] = {
    {"Missing", [](const TempFolder& f) { return f / "none.KV5"; }, FileErrorKind::NotFound},
    {"MissingFolder", [](const TempFolder& f) { return f / "gone" / "none.KV5"; },
     FileErrorKind::PathNotFound},
    {"FileAsFolder",
     [](const TempFolder& f) {
       // A plain file stands where a folder is needed, which counts as a missing path and not as a
       // missing file.
       writeAll(f / "plain", firstBytes(10));
       return f / "plain" / "none.KV5";
     },
     FileErrorKind::PathNotFound},
    {"Folder",
     [](const TempFolder& f) {
       fs::create_directory(f / "dir.KV5");
       return f / "dir.KV5";
     },
     FileErrorKind::AccessMode},
    {"Empty",
     [](const TempFolder& f) {
       writeAll(f / "empty.KV5", {});
       return f / "empty.KV5";
     },
     FileErrorKind::NotABoardFile},
    {"TruncatedRecord",
     [](const TempFolder& f) {
       // One byte short with a valid signature in place, so the length alone must cause the
       // refusal.
       writeAll(f / "short.KV5", firstBytes(kFileFormSize - 1));
       return f / "short.KV5";
     },
     FileErrorKind::NotABoardFile},
    {"TooShortForEitherSignature",
     [](const TempFolder& f) {
       writeAll(f / "short.KV4", firstBytes(1390));
       return f / "short.KV4";
     },
     FileErrorKind::NotABoardFile},
    {"Foreign",
     [](const TempFolder& f) {
       // 4000 bytes are more than a current record needs, so the file cannot be refused as too
       // short for one. The signature with another version number has to be what rules it out.
       std::vector<std::uint8_t> text(4000, 'x');
       std::memcpy(text.data(), "K.O.R. Version 4.2", 18);
       writeAll(f / "notes.txt", text);
       return f / "notes.txt";
     },
     FileErrorKind::NotABoardFile},
    {"EmptyPath", [](const TempFolder&) { return fs::path(); }, FileErrorKind::IllegalName},
};

class ReadBadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(ReadBadFileTest, GivesTheFileErrorAndCreatesNothing) {
  TempFolder folder;
  const fs::path path = GetParam().make(folder);
  // Listed after the case has made its file and before the read, so a file created by the read
  // itself would show up as a difference.
  const auto before = folder.names();

  const auto read = ReadBoardFile(path);
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(fileErrorKind(read.error()), GetParam().kind);
  EXPECT_EQ(read.error().message, fileErrorMessage(GetParam().kind));
  EXPECT_EQ(read.error().title, "File Error");
  EXPECT_EQ(folder.names(), before);
  EXPECT_FALSE(LoadBoardFile(path).ok());
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Files, ReadBadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& param) { return std::string(param.param.name); });

// A version 4.0 file cut within the 4 bytes after its signature holds the
// signature but not the record: it is no board, from a buffer of exactly its
// size (so a read past it is seen by the address sanitizer) and from disk.
TEST(ReadBoardFileTest, AVersion40FileCutAfterItsSignatureIsNotABoardFile) {
  BoardRecordV40 v40;
  std::copy(kSignatureV40.begin(), kSignatureV40.end(), v40.VersionSignature.begin());
  v40.AnglesConverted = -1;
  const V40Form whole = encodeV40Form(v40);
  TempFolder folder;
  // Runs from the first size that holds the complete signature to one byte short of the whole
  // form.
  for (std::size_t size = kV40SignatureOffset + kSignatureV40.size(); size < kV40FormSize; ++size) {
    const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[size]);
    std::copy_n(whole.begin(), size, exact.get());
    const auto read = readBoardBytes(std::span<const std::uint8_t>(exact.get(), size));
    ASSERT_FALSE(read.ok()) << size;
    EXPECT_EQ(fileErrorKind(read.error()), FileErrorKind::NotABoardFile) << size;

    writeAll(folder / "cut.KV4", std::span(whole).first(size));
    const auto fromDisk = ReadBoardFile(folder / "cut.KV4");
    ASSERT_FALSE(fromDisk.ok()) << size;
    EXPECT_EQ(fileErrorKind(fromDisk.error()), FileErrorKind::NotABoardFile) << size;
  }
  // The whole form reads well, which shows that the cuts above fail because of their length and
  // not their content.
  EXPECT_TRUE(readBoardBytes(whole).ok());
}

TEST(ReadBoardFileTest, FileWithoutReadPermissionIsAnAccessError) {
  TempFolder folder;
  writeAll(folder / "locked.KV5", encodeFileForm(sampleRecord()));
  fs::permissions(folder / "locked.KV5", fs::perms::none);
  // Root can read a file whatever its mode bits say, so the check means something only with those
  // rights dropped. Where that is impossible the test is skipped.
  UnprivilegedScope unprivileged;
  if (!unprivileged.active()) GTEST_SKIP() << "cannot drop root rights here";
  const auto read = ReadBoardFile(folder / "locked.KV5");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(fileErrorKind(read.error()), FileErrorKind::AccessMode);
}

TEST(FileErrorTest, KindsCarryTheirButtons) {
  EXPECT_EQ(fileErrorButtons(FileErrorKind::NotFound), FileErrorButtons::AbortRetryIgnore);
  EXPECT_EQ(fileErrorButtons(FileErrorKind::DiskFull), FileErrorButtons::RetryCancel);
  EXPECT_EQ(fileErrorButtons(FileErrorKind::NotABoardFile), FileErrorButtons::Ok);
  EXPECT_EQ(fileErrorButtons(FileErrorKind::Other), FileErrorButtons::None);
  EXPECT_EQ(fileErrorKindFromErrno(ENOSPC), FileErrorKind::DiskFull);
  EXPECT_EQ(fileErrorKindFromErrno(EACCES), FileErrorKind::AccessMode);
  // The text "File Not Found" alone does not make a file error: this one counts as Other.
  EXPECT_EQ(fileErrorKind(Error{"File Not Found", "K.O.R. Error", 2}), FileErrorKind::Other);
}

// --- slope conversion on load ---

TEST(LoadBoardFileTest, ConvertsSlopesOfAnOldCurrentFileAndSavesTheFlag) {
  TempFolder folder;
  BoardRecord record = sampleRecord();
  // Zero marks the stored values as slopes. Loading must take the arctangent, so 0.5 becomes about
  // 0.4636 and 1.0 about 0.7854.
  record.AnglesConverted = kFalse;
  record.DeckAngle[0] = 0.5f;
  record.KickAngle[3] = 1.0f;
  record.KickAngle[4] = 0.25f;  // past the slope range: left as it is
  ASSERT_TRUE(WriteBoardFile(folder / "old.KV5", record).ok());

  const auto loaded = LoadBoardFile(folder / "old.KV5");
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_FLOAT_EQ(loaded->DeckAngle[0], std::atan(0.5f));
  EXPECT_FLOAT_EQ(loaded->KickAngle[3], std::atan(1.0f));
  EXPECT_EQ(loaded->KickAngle[4], 0.25f);
  // The flag changes along with the values. If it stayed zero, the next load would convert again
  // and turn 0.4636 into about 0.434.
  EXPECT_EQ(loaded->AnglesConverted, kTrue);

  // The conversion is made on the record in memory, so the file gets the new flag only by this
  // write.
  ASSERT_TRUE(WriteBoardFile(folder / "old.KV5", *loaded).ok());
  const auto saved = readAll(folder / "old.KV5");
  EXPECT_EQ(saved[102], 0xFF);
  EXPECT_EQ(saved[103], 0xFF);
}

TEST(LoadBoardFileTest, AnyNonZeroFlagMeansTheAnglesAreConverted) {
  TempFolder folder;
  BoardRecord record = sampleRecord();
  // Neither kTrue nor kFalse, so a test for equality with kTrue would wrongly convert this record.
  record.AnglesConverted = 1;
  record.DeckAngle[0] = 0.5f;
  ASSERT_TRUE(WriteBoardFile(folder / "b.KV5", record).ok());
  const auto loaded = LoadBoardFile(folder / "b.KV5");
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded->DeckAngle[0], 0.5f);
  EXPECT_EQ(loaded->AnglesConverted, 1);  // the stored value is kept
}

// --- writing files ---

mode_t modeOf(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
  return st.st_mode & 07777;
}

TEST(WriteBoardFileTest, WritesTheFileFormToANewFile) {
  TempFolder folder;
  const BoardRecord record = sampleRecord();
  ASSERT_TRUE(WriteBoardFile(folder / "new.KV5", record).ok());
  const auto bytes = readAll(folder / "new.KV5");
  const FileForm expected = encodeFileForm(record);
  EXPECT_EQ(bytes, std::vector<std::uint8_t>(expected.begin(), expected.end()));
  // The listing shows that the write leaves no second file next to the board.
  EXPECT_EQ(folder.names(), std::set<std::string>{"new.KV5"});
}

TEST(WriteBoardFileTest, KeepsBytesPastTheRecordAndThePermissions) {
  TempFolder folder;
  std::vector<std::uint8_t> old(5000);
  // Neighbouring bytes differ and the pattern repeats only after 256 bytes, so a tail moved by a
  // few bytes would not compare equal.
  for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 7);
  writeAll(folder / "long.KV5", old);
  fs::permissions(folder / "long.KV5", fs::perms(0640));

  const BoardRecord record = sampleRecord();
  ASSERT_TRUE(WriteBoardFile(folder / "long.KV5", record).ok());
  const auto bytes = readAll(folder / "long.KV5");
  ASSERT_EQ(bytes.size(), old.size());
  const FileForm expected = encodeFileForm(record);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
  // The 5000 - 1919 = 3081 bytes behind the record must come through at the same place.
  EXPECT_TRUE(std::equal(old.begin() + kFileFormSize, old.end(), bytes.begin() + kFileFormSize));
  EXPECT_EQ(modeOf(folder / "long.KV5"), 0640u);
  EXPECT_EQ(folder.names(), std::set<std::string>{"long.KV5"});
}

TEST(WriteBoardFileTest, WorksWithANonAsciiFileName) {
  TempFolder folder;
  // The u8 literal makes the path from UTF-8 whatever the locale or source encoding.
  const fs::path path = folder / fs::path(u8"Planche d\u2019\u00E9t\u00E9 \u00DC.KV5");
  ASSERT_TRUE(WriteBoardFile(path, sampleRecord()).ok());
  const auto read = ReadBoardFile(path);
  ASSERT_TRUE(read.ok()) << read.error().message;
  EXPECT_EQ(read->record, sampleRecord());
}

TEST(WriteBoardFileTest, WritesThroughASymbolicLink) {
  TempFolder folder;
  // The target starts with only 100 bytes, so finding the full form size there afterwards proves
  // that the write went through the link. The link is relative and is resolved from its own
  // folder.
  writeAll(folder / "real.KV5", firstBytes(100));
  fs::create_symlink("real.KV5", folder / "link.KV5");
  ASSERT_TRUE(WriteBoardFile(folder / "link.KV5", sampleRecord()).ok());
  EXPECT_TRUE(fs::is_symlink(folder / "link.KV5"));
  EXPECT_EQ(fs::file_size(folder / "real.KV5"), kFileFormSize);
}

TEST(WriteBoardFileTest, RefusesAReadOnlyFileAndLeavesIt) {
  TempFolder folder;
  const auto old = firstBytes(kFileFormSize);
  writeAll(folder / "ro.KV5", old);
  EXPECT_FALSE(isReadOnlyFile(folder / "ro.KV5"));
  ASSERT_TRUE(setReadOnlyFile(folder / "ro.KV5", true).ok());
  EXPECT_TRUE(isReadOnlyFile(folder / "ro.KV5"));  // even for root

  BoardRecord changed = sampleRecord();
  setText(changed.BoardName, "Changed");
  // Replacing a file by renaming needs write permission on the folder only, and root passes the
  // mode bits anyway. The refusal therefore has to come from a check of the file's own read-only
  // state.
  const Status written = WriteBoardFile(folder / "ro.KV5", changed);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(fileErrorKind(written.error()), FileErrorKind::AccessMode);
  EXPECT_EQ(readAll(folder / "ro.KV5"), old);

  ASSERT_TRUE(setReadOnlyFile(folder / "ro.KV5", false).ok());
  EXPECT_FALSE(isReadOnlyFile(folder / "ro.KV5"));
  EXPECT_TRUE(WriteBoardFile(folder / "ro.KV5", changed).ok());
  // A missing file and a folder both count as not read-only, so those cases are left to the read
  // or write to report.
  EXPECT_FALSE(isReadOnlyFile(folder / "missing.KV5"));
  EXPECT_FALSE(isReadOnlyFile(folder.path()));
}

TEST(WriteBoardFileTest, FailsInAReadOnlyFolderAndLeavesTheOldFile) {
  TempFolder folder;
  const auto old = firstBytes(kFileFormSize);
  writeAll(folder / "board.KV5", old);
  // With mode 0555 an ordinary user can create no entry in the folder, so no temporary file can be
  // placed beside the board.
  fs::permissions(folder.path(), fs::perms(0555));
  // The file itself stays writable for the user the test runs as.
  if (::geteuid() == 0) {
    // Changing the owner needs root, so it must come before the rights are dropped.
    ASSERT_EQ(::chown((folder / "board.KV5").c_str(), 65534, 65534), 0);
  }
  // Declared after folder and therefore destroyed before it, so this scope has ended when the
  // folder's own clean-up runs.
  UnprivilegedScope unprivileged;
  if (!unprivileged.active()) GTEST_SKIP() << "cannot drop root rights here";
  // Rules out the file's own mode as the cause, which leaves the folder as the reason for the
  // failure.
  ASSERT_FALSE(isReadOnlyFile(folder / "board.KV5"));

  const Status written = WriteBoardFile(folder / "board.KV5", sampleRecord());
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(fileErrorKind(written.error()), FileErrorKind::AccessMode);
  EXPECT_EQ(readAll(folder / "board.KV5"), old);
  EXPECT_EQ(folder.names(), std::set<std::string>{"board.KV5"});
}

// A write that fails half-way (here: the file size limit, as a full disk
// would) leaves the old file whole and no temporary file behind.
TEST(WriteBoardFileTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  std::vector<std::uint8_t> old(4000, 0x33);
  writeAll(folder / "board.KV5", old);

  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the size limit raises SIGXFSZ, which ends the process by default. When it is
  // ignored, the write returns an error instead, and that error can be tested.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The hard limit stays, so a process without root rights can
  // raise the soft one again.
  struct rlimit small = saved;
  small.rlim_cur = 3000;  // room for the record, not for the carried-over tail
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status written = WriteBoardFile(folder / "board.KV5", sampleRecord());
  ::setrlimit(RLIMIT_FSIZE, &saved);
  // Limit and handler are restored before the first assertion, since a failing ASSERT returns at
  // once and would leave them changed for later tests.
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_FALSE(written.ok());
  // Hitting the size limit is reported under the same kind as a full disk.
  EXPECT_EQ(fileErrorKind(written.error()), FileErrorKind::DiskFull);
  EXPECT_EQ(written.error().message, "The disk is full.");
  EXPECT_EQ(readAll(folder / "board.KV5"), old);
  EXPECT_EQ(folder.names(), std::set<std::string>{"board.KV5"});
}

TEST(WriteBoardFileTest, MissingFolderOrAFolderAsTargetFails) {
  TempFolder folder;
  const Status missing = WriteBoardFile(folder / "gone" / "b.KV5", sampleRecord());
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(fileErrorKind(missing.error()), FileErrorKind::PathNotFound);

  fs::create_directory(folder / "dir.KV5");
  const Status onFolder = WriteBoardFile(folder / "dir.KV5", sampleRecord());
  ASSERT_FALSE(onFolder.ok());
  EXPECT_EQ(fileErrorKind(onFolder.error()), FileErrorKind::AccessMode);
  // The listing also shows that the write did not create the missing folder "gone".
  EXPECT_EQ(folder.names(), std::set<std::string>{"dir.KV5"});
}

// --- fuzz seeds ---

// The checked-in seeds of the board file fuzzer are made here: run with
// KOR_UPDATE_SEEDS=1 to write them again. Otherwise this checks that each
// still reads as its name says.
TEST(FuzzSeedsTest, SeedsReadAsTheirNamesSay) {
  // KOR_SOURCE_DIR has to be the root of the source tree, so the seeds are the checked-in files
  // and not copies in a temporary folder.
  const fs::path seeds = fs::path(KOR_SOURCE_DIR) / "fuzz" / "seeds" / "read_board_file";
  BoardRecordV40 v40;
  std::copy(kSignatureV40.begin(), kSignatureV40.end(), v40.VersionSignature.begin());
  v40.BoardName = sampleRecord().BoardName;
  v40.FoilPosition = {0, 30, 90, 200, 240};
  v40.FoilLift = {8, 3, 6, 14};
  v40.FoilThickness = {2, 4, 6, 4, 1};
  v40.AngleVariable = {0, 0, -1, 0, 0, 0, 0, -1, 0};
  const FileForm current = encodeFileForm(sampleRecord());
  const V40Form old = encodeV40Form(v40);

  struct Seed {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool readable;
  };
  const Seed kSeeds[] = {
      {"board_v41.KV5", {current.begin(), current.end()}, true},
      {"board_v40.KV4", {old.begin(), old.end()}, true},
      {"board_v41_truncated.KV5", {current.begin(), current.begin() + 1500}, false},
  };
  const char* update = std::getenv("KOR_UPDATE_SEEDS");
  for (const Seed& seed : kSeeds) {
    // A variable that is set but empty counts as unset. When seeds are written, the checks below
    // still run and read the new files back.
    if (update != nullptr && *update != '\0') writeAll(seeds / seed.name, seed.bytes);
    // The bytes must match exactly, so a change to the encoders or to sampleRecord() fails here
    // until the seeds are written again.
    EXPECT_EQ(readAll(seeds / seed.name), seed.bytes) << seed.name;
    // The third seed keeps 1500 of 1919 bytes and must be refused, which gives the fuzzer a
    // failing input to start from as well.
    EXPECT_EQ(ReadBoardFile(seeds / seed.name).ok(), seed.readable) << seed.name;
  }
}

}  // namespace
}  // namespace kor::board
