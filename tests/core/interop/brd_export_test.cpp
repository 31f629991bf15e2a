// The .brd writer against our own reader: what another program reads from the
// file must be the board we have, within what a cutting service can see.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <locale>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/board/board_file.h"
#include "core/interop/brd_curve.h"
#include "core/interop/brd_export.h"
#include "core/interop/brd_measures.h"
#include "core/interop/brd_reader.h"
#include "core/interop/brd_writer.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::interop {
namespace {

// A board record, from a bundled blank or the in-memory sample, becomes a BrdDocument, then text,
// and is read back and compared with what BoardShape and QuickVolume say of the original. The plan
// test stops at the document, and the export test goes through a real file. bundledBlank reports a
// failed load without stopping its caller, which carries on with a default record. One test swaps
// the process-wide locale and has to put it back before its checks.
board::BoardRecord bundledBlank(const std::string& name) {
  const auto loaded =
      board::LoadBoardFile(std::filesystem::path(KOR_SOURCE_DIR) / "data/blanks" / name);
  EXPECT_TRUE(loaded.ok()) << name;
  return loaded ? *loaded : board::BoardRecord{};
}

// Samples every 0.02 cm, so the result can only fall short of the true maximum, and on a smooth
// outline by far less than the 0.05 cm the caller allows.
double widestWidth(const shapelib::BoardShape& shape) {
  double best = 0;
  for (double x = shape.stern(); x <= shape.foilLength(); x += 0.02) {
    best = std::max(best, 2.0 * shape.halfWidth(x));
  }
  return best;
}

class BundledBlankExport : public ::testing::TestWithParam<const char*> {};

TEST_P(BundledBlankExport, ReadsBackAsTheBoard) {
  board::BoardRecord record = bundledBlank(GetParam());
  const shapelib::BoardShape shape(record);
  const auto read = readBrd(writeBrd(brdFromBoard(record)));
  ASSERT_TRUE(read.ok()) << read.error().message;
  const BrdMeasures m = measureBrd(*read);
  EXPECT_NEAR(m.length, shape.foilLength() - shape.stern(), 0.05);
  EXPECT_NEAR(m.width, widestWidth(shape), 0.05);
  EXPECT_NEAR(m.thickness, shape.thickest().thickness, 0.05);
  // The volume tolerance is relative: a 30 L board may differ by 0.03 L.
  const double volume = shapelib::QuickVolume(record);
  EXPECT_NEAR(m.volume, volume, volume * 0.001);
}

INSTANTIATE_TEST_SUITE_P(Blanks, BundledBlankExport,
                         ::testing::Values("Shortboard 6'0.KVB", "Longboard 9'0.KVB",
                                           "Fish 5'8.KVB", "Slalom 250.KVB", "Wave 235.KVB"));

// Every line is in the strict form all readers take: two-digit standard ids,
// "pNN : value", no indentation, no spaces in brackets, lowercase flags, '.'
// decimals even under a comma locale; caps at 0 and the length; the same knot
// count in every interior section.
TEST(BrdWriter, WritesOnlyTheStrictCommonForm) {
  struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale takes ownership of the facet, so nothing deletes it here. Streams created from now
  // on copy this global locale, so the switch has to come before writeBrd.
  const std::locale previous = std::locale::global(std::locale(std::locale(), new CommaDecimals));
  board::BoardRecord record = testing::shortboard();
  board::setText(record.BoardName, "Test (6'0)");
  board::setText(record.CommentText, "line one\r\nline two");
  const std::string text = writeBrd(brdFromBoard(record));
  std::locale::global(previous);

  const std::string number = R"(-?\d+(\.\d+)?)";
  // Also matches a line that opens a group, such as "p32 : (", so the loop tells the two apart by
  // the line's ending.
  const std::regex scalar(R"(p(\d\d) : \S.*)");
  // Five numbers with a comma and a sixth without: 1.5 passes, while 1,5 adds a seventh field and
  // 1e3 has no match.
  const std::regex knot(R"(\(cp \[()" + number + ",){5}" + number + R"(\] (true|false) false\))");
  const std::regex section(R"(\(p36 )" + number);
  const std::set<int> standard = {1,  2,  3,  4,  5,  6,  7,  8,  9,  32, 33,
                                  34, 35, 38, 45, 48, 49, 50, 51, 52, 54};
  std::istringstream lines(text);
  std::string line;
  std::smatch m;
  // Tracks open brackets: a group raises it to 1, a section inside to 2, and a lone ")" takes one
  // off. Knot lines close themselves and don't count.
  int depth = 0;
  while (std::getline(lines, line)) {
    if (line == ")") {
      --depth;
    } else if (std::regex_match(line, m, scalar)) {
      EXPECT_TRUE(standard.count(std::stoi(m[1]))) << line;
      if (line.ends_with(" : (")) ++depth;
    } else if (std::regex_match(line, section)) {
      ++depth;
    } else {
      EXPECT_TRUE(std::regex_match(line, knot)) << line;
    }
  }
  EXPECT_EQ(depth, 0);
  EXPECT_NE(text.find("p49 : line one\\nline two\n"), std::string::npos);

  const auto read = readBrd(text);
  ASSERT_TRUE(read.ok());
  const auto& sections = read->sections;
  ASSERT_GE(sections.size(), 3u);
  EXPECT_EQ(sections.front().position, 0.0);
  EXPECT_EQ(sections.front().knots.size(), 1u);
  // 6'0 is 72 inches of 2.54 cm, so 182.88 cm.
  EXPECT_NEAR(sections.back().position, 182.88, 1e-4);
  EXPECT_EQ(sections.back().knots.size(), 1u);
  double previousPosition = 0.0;
  // Skips the one-knot caps; the size check above guarantees at least one pass. The first gap is
  // measured from the cap at 0.
  for (std::size_t i = 1; i + 1 < sections.size(); ++i) {
    EXPECT_EQ(sections[i].knots.size(), 6u);
    EXPECT_GT(sections[i].position, previousPosition);
    EXPECT_LE(sections[i].position - previousPosition, kMaxSectionSpacing + 1e-9);
    previousPosition = sections[i].position;
  }
}

// In 2D scale mode the plan is measured along the rocker; the file's outline
// is laid over the flat foil length, where another program measures it.
TEST(BrdWriter, LaysA2DScalePlanAlongTheRocker) {
  board::BoardRecord record = bundledBlank("Longboard 9'0.KVB");
  ASSERT_FALSE(board::isSet(record.ScaleMode3D));
  const shapelib::BoardShape shape(record);
  const BrdDocument document = brdFromBoard(record);
  EXPECT_NEAR(brdMaxX(document.outline), shape.foilLength(), 1e-6);
  // The document is compared before its numbers are turned into text, within 0.02 mm. The
  // outermost 5 cm at both ends are left out.
  for (double x = 5.0; x < shape.foilLength() - 5.0; x += 7.3) {
    EXPECT_NEAR(brdValueAt(document.outline, x), shape.halfWidth(x), 2e-3) << x;
  }
}

TEST(BrdExport, WritesThroughTheSafeWriterAndChecksWhatItWrote) {
  testing::TempFolder folder;
  board::BoardRecord record = testing::shortboard();
  const auto check = exportBrdFile(record, folder / "board.brd");
  ASSERT_TRUE(check.ok()) << check.error().message;
  const auto bytes = testing::readAll(folder / "board.brd");
  const auto read = readBrd(std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(read.ok());
  EXPECT_EQ(check->knots, read->knotCount());
  EXPECT_EQ(check->sections, static_cast<int>(read->sections.size()));
  char volume[16];
  // Both volumes must round to the same hundredth of a litre, as the report is compared as text.
  std::snprintf(volume, sizeof volume, "%.2f", shapelib::QuickVolume(record));
  EXPECT_EQ(check->line(), "BRD written: " + std::to_string(read->knotCount()) + " knots, " +
                               std::to_string(read->sections.size()) + " sections, volume " +
                               volume + " L as read back");

  // The folder "no" is never created, so the export has to report the missing path rather than
  // make it.
  const auto missing = exportBrdFile(record, folder / "no" / "board.brd");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().message, "That path doesn't exist.");
}

}  // namespace
}  // namespace kor::interop
