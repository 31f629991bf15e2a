/*
 * Checks the bytes that encodeWebFile makes from a board and its sale details, and how
 * writeWebFile puts bytes on disk. Most encoding tests start from knownBoard and metricDetails,
 * which together give a file of 1283 bytes, then change a field or two and read the result back at
 * a known offset through singleAt, int16At or textAt. Strings after the signature are a count byte
 * followed by the text, so a text of another length moves everything behind it. Tests that change
 * a length therefore derive new offsets from the old ones, while the parameterised suites keep
 * lengths fixed and use the kLayout positions directly.
 */
#include "core/converter/web_file.h"

#include <gtest/gtest.h>

#include <ostream>

#include <bit>
#include <cfloat>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace kor::converter {
namespace {

using board::BoardRecord;
using Bytes = std::vector<std::uint8_t>;

// Reads four bytes as a little-endian Single. The loop starts at the highest byte, at + 3, and
// shifts it up as the lower ones come in, so the result does not depend on the byte order of the
// machine running the test. at() throws past the end, so a short file fails the test instead of
// reading stray memory.
float singleAt(const Bytes& b, std::size_t at) {
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | b.at(at + static_cast<std::size_t>(i));
  return std::bit_cast<float>(bits);
}

// Low byte first. The cast to int16_t restores the sign: bytes 00 80 join to 32768 as an int and
// come back as -32768, which WindRangeStaysInInt16 relies on.
int int16At(const Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(b.at(at) | (b.at(at + 1) << 8));
}

// Unlike the two readers above, this one has no bounds check: at + n must not pass the end of b,
// so check the size first where the length is in doubt.
std::string textAt(const Bytes& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

// A board whose every written field holds its own value, and whose unused
// array elements hold 999 so that an entry taking too many elements shows.
BoardRecord knownBoard() {
  BoardRecord b;
  // The two leading blanks must be gone from the file, where the name has a count of 8.
  board::setText(b.BoardName, "  Test Gun");
  board::setDesignerName(b, "A. Shaper");
  for (auto* a : {&b.PlanPosition, &b.PlanWidth, &b.PlanAngle, &b.KickAngle, &b.DeckAngle,
                  &b.FoilThickness, &b.FoilPosition, &b.FoilLift}) {
    // If PlanPosition wrote a sixth element, for example, 999 would land at offset 68, where
    // kLayout expects the 20 of PlanWidth[0].
    a->fill(999);
  }
  for (int i = 0; i < 5; ++i) {
    b.PlanPosition[i] = 10.0f + i;
    b.PlanWidth[i] = 20.0f + i;
    b.PlanAngle[i] = 30.0f + i;
    // Negative on purpose: the file holds the absolute value, so element 4 is written as byte 4.
    b.PlanAngleVariable[i] = static_cast<board::Integer>(-i);
    // Only A[0] and B[3] vary with the section, the first and last of its eight Singles. Section 4
    // therefore starts with 0.4 and ends with 11, which pins both ends of its 32 bytes.
    b.SectionRails[i].A = {0.1f * i, 1, 2, 3};
    b.SectionRails[i].B = {4, 5, 6, 7.0f + i};
  }
  for (int i = 0; i < 6; ++i) {
    b.KickAngle[i] = 40.0f + i;
    b.DeckAngle[i] = 50.0f + i;
    b.FoilThickness[i] = 60.0f + i;
    b.FoilPosition[i] = 70.0f + i;
    b.FoilLift[i] = 80.0f + i;
  }
  b.TailRoundness = 1.5f;
  b.TailCurveFactor = 2.5f;
  b.HasWingers = -1;
  b.WingerCount = 2;
  // Odd elements are -1 and even ones 0, so bytes 19 and 20 must read 1 and 0. A shift by one
  // element would swap them.
  for (int i = 0; i < 21; ++i) b.FoilAngleVariable[i] = static_cast<board::Integer>(i % 2 ? -1 : 0);
  // Only the last element is set, so a run that is one byte short or long shows at offset 159.
  for (int i = 0; i < 16; ++i) b.FlexiSegment[i] = static_cast<board::Integer>(i == 15 ? -1 : 0);
  for (int i = 0; i < 41; ++i) {
    // X and Y differ by 100 and knots and handles by 200, so swapped coordinates or swapped arrays
    // give wrong numbers. The file stores X and Y side by side: 41 points of 8 bytes take the
    // knots from 280 up to 608.
    b.BezierKnot[i] = {100.0f + i, 200.0f + i};
    b.BezierHandle[i] = {300.0f + i, 400.0f + i};
  }
  b.VMaxAngle = 5;
  b.VStart = 6;
  b.VMaxPosition = 7;
  b.VEnd = 8;
  b.VSmoothing = 1;
  // The weights are 999 because they have no place in the file: InUse follows directly on the last
  // dimension, here at 1137 after the 16 at 1133.
  b.Thrusters = {11, 12, 13, 14, 15, 16, /*Weight*/ 999, /*InUse*/ -1, /*FinType*/ 1};
  b.FinBox = {21, 22, 23, 24, /*Weight*/ 999, -1, 1};
  // The file order differs from the field order here: the third value, 33, is the box depth and
  // comes after the InUse byte, at 1170. The spare 77 is not written, since BackStrap starts right
  // behind at 1174.
  b.DeckBox = {31, 32, 33, 34, /*Weight*/ 999, -1, /*spare*/ 77};
  b.BackStrap = {41, 42, 43, /*Weight*/ 999, -1};
  b.FrontStraps = {51, 52, 53, 54, 55, /*Weight*/ 999, -1};
  b.CoreFoamDensity = 999;
  return b;
}

// Sale details that already are in metric units, so the numbers reach the file unconverted. The
// text lengths here fix the offsets from 1220 on in kLayout; changing one means recalculating the
// offsets after it.
WebSaleDetails metricDetails() {
  WebSaleDetails d;
  d.units = UnitSystem::Metric;
  d.company = "Quill Surf";
  // The blanks at both ends are dropped, which leaves the count of 5 at offset 1220.
  d.email = " a@b.c ";
  d.telephone = "123";
  d.fax = "";
  d.conditions = "Waves";
  d.strongPoint = "Speed";
  d.volume = "85.5";
  // Only the leading number counts, so the unit behind it does not stop 6.25 from being written.
  d.weight = "6.25 kg";
  d.price = "899";
  d.riderWeight = {"60", "80"};
  d.waveHeight = {"1", "3.5"};
  d.finSize = {"28", "32"};
  // Both values are exact halves. Rounding to even gives 2 and 4, where rounding halves up would
  // give 3 and 4, so the first one tells the two rules apart.
  d.wind = {"2.5", "3.5"};
  d.sail = {"4.5", "6"};
  d.boardType = kSailboard;
  d.levels = {false, true, true};
  return d;
}

// Selects how the bytes at an offset are read back: four for Single, one for Byte, two with a sign
// for Int16.
enum class Kind { Single, Byte, Int16 };
// One expected value in the file. A double holds all three kinds exactly, including 0.4f, which is
// widened here and narrowed back to the same float before the comparison.
struct Entry {
  const char* what;
  std::size_t offset;
  Kind kind;
  double expected;
};

// Offsets worked out by hand from the entry sizes: signature 18, name "Test Gun"
// 1 + 8, company 1 + 10, designer 1 + 9, so the geometry starts at 48 and its
// 1160 bytes end at 1208.
const Entry kLayout[] = {
    {"PlanPosition[0]", 48, Kind::Single, 10},
    {"PlanPosition[4]", 64, Kind::Single, 14},
    {"PlanWidth[0]", 68, Kind::Single, 20},
    {"PlanAngle[0]", 88, Kind::Single, 30},
    {"PlanAngle[4]", 104, Kind::Single, 34},
    {"TailRoundness", 108, Kind::Single, 1.5},
    {"TailCurveFactor", 112, Kind::Single, 2.5},
    {"PlanAngleVariable[0]", 116, Kind::Byte, 0},
    {"PlanAngleVariable[4]", 120, Kind::Byte, 4},
    {"HasWingers", 121, Kind::Byte, 1},
    {"WingerCount", 122, Kind::Byte, 2},
    {"FoilAngleVariable[0]", 123, Kind::Byte, 0},
    {"FoilAngleVariable[19]", 142, Kind::Byte, 1},
    {"FoilAngleVariable[20]", 143, Kind::Byte, 0},
    {"FlexiSegment[0]", 144, Kind::Byte, 0},
    {"FlexiSegment[15]", 159, Kind::Byte, 1},
    {"KickAngle[0]", 160, Kind::Single, 40},
    {"KickAngle[5]", 180, Kind::Single, 45},
    {"DeckAngle[0]", 184, Kind::Single, 50},
    {"FoilThickness[0]", 208, Kind::Single, 60},
    {"FoilPosition[0]", 232, Kind::Single, 70},
    {"FoilLift[0]", 256, Kind::Single, 80},
    {"FoilLift[5]", 276, Kind::Single, 85},
    {"BezierKnot[0].X", 280, Kind::Single, 100},
    {"BezierKnot[0].Y", 284, Kind::Single, 200},
    {"BezierKnot[40].Y", 604, Kind::Single, 240},
    {"BezierHandle[0].X", 608, Kind::Single, 300},
    {"BezierHandle[40].Y", 932, Kind::Single, 440},
    {"SectionRails[0].A[1]", 940, Kind::Single, 1},
    {"SectionRails[0].B[0]", 952, Kind::Single, 4},
    {"SectionRails[4].A[0]", 1064, Kind::Single, 0.4f},
    {"SectionRails[4].B[3]", 1092, Kind::Single, 11},
    {"VMaxAngle", 1096, Kind::Single, 5},
    {"VEnd", 1108, Kind::Single, 8},
    {"VSmoothing", 1112, Kind::Byte, 1},
    {"Thrusters.BoxLength", 1113, Kind::Single, 11},
    {"Thrusters.ToeInAngle", 1133, Kind::Single, 16},
    {"Thrusters.InUse", 1137, Kind::Byte, 1},
    {"Thrusters.FinType", 1138, Kind::Byte, 1},
    {"FinBox.BoxLength", 1139, Kind::Single, 21},
    {"FinBox.FromTail", 1151, Kind::Single, 24},
    {"FinBox.InUse", 1155, Kind::Byte, 1},
    {"FinBox.FinType", 1156, Kind::Byte, 1},
    {"DeckBox.BoxLength", 1157, Kind::Single, 31},
    {"DeckBox.FromTail", 1165, Kind::Single, 34},
    {"DeckBox.InUse", 1169, Kind::Byte, 1},
    {"DeckBox.BoxDepth", 1170, Kind::Single, 33},
    {"BackStrap.StrapLength", 1174, Kind::Single, 41},
    {"BackStrap.FromTail", 1182, Kind::Single, 43},
    {"BackStrap.InUse", 1186, Kind::Byte, 1},
    {"FrontStraps.StrapLength", 1187, Kind::Single, 51},
    {"FrontStraps.Angle", 1203, Kind::Single, 55},
    {"FrontStraps.InUse", 1207, Kind::Byte, 1},
    {"volume", 1208, Kind::Single, 85.5},
    {"weight", 1212, Kind::Single, 6.25},
    {"price", 1216, Kind::Single, 899},
    {"email count", 1220, Kind::Byte, 5},
    {"telephone count", 1226, Kind::Byte, 3},
    {"fax count", 1230, Kind::Byte, 0},
    {"conditions count", 1231, Kind::Byte, 5},
    {"strong point count", 1237, Kind::Byte, 5},
    {"rider weight from", 1243, Kind::Single, 60},
    {"rider weight to", 1247, Kind::Single, 80},
    {"wave from", 1251, Kind::Single, 1},
    {"wave to", 1255, Kind::Single, 3.5},
    {"fin from", 1259, Kind::Single, 28},
    {"fin to", 1263, Kind::Single, 32},
    {"wind from (2.5, halves to even)", 1267, Kind::Int16, 2},
    {"wind to (3.5, halves to even)", 1269, Kind::Int16, 4},
    {"sail from", 1271, Kind::Single, 4.5},
    {"sail to", 1275, Kind::Single, 6},
    {"board type", 1279, Kind::Byte, 2},
    {"beginner", 1280, Kind::Byte, 0},
    {"intermediate", 1281, Kind::Byte, 1},
    {"pro", 1282, Kind::Byte, 1},
};

TEST(WebFileTest, WritesEveryEntryAtItsOffset) {
  const Bytes bytes = encodeWebFile(knownBoard(), metricDetails());
  // Must come before the textAt calls, which would run past the end of a shorter file.
  ASSERT_EQ(bytes.size(), 1283u);
  EXPECT_EQ(textAt(bytes, 0, 18), "K.O.R. Version 5.b");
  EXPECT_EQ(textAt(bytes, 18, 9), "\x08Test Gun");
  EXPECT_EQ(textAt(bytes, 27, 11), "\x0AQuill Surf");
  // The literal is split because a hex escape takes all the hex digits that follow it: the A of
  // the name would otherwise become part of \x09.
  EXPECT_EQ(textAt(bytes, 38, 10),
            "\x09"
            "A. Shaper");
  EXPECT_EQ(textAt(bytes, 1221, 5), "a@b.c");
  EXPECT_EQ(textAt(bytes, 1227, 3), "123");
  EXPECT_EQ(textAt(bytes, 1232, 5), "Waves");
  EXPECT_EQ(textAt(bytes, 1238, 5), "Speed");
  // Failures do not stop the loop, so one run names the entries that moved. If they are wrong from
  // some point on, the first one named shows where the shift began.
  for (const auto& e : kLayout) {
    switch (e.kind) {
      case Kind::Single:
        EXPECT_FLOAT_EQ(singleAt(bytes, e.offset), static_cast<float>(e.expected)) << e.what;
        break;
      case Kind::Byte:
        EXPECT_EQ(bytes.at(e.offset), e.expected) << e.what;
        break;
      case Kind::Int16:
        EXPECT_EQ(int16At(bytes, e.offset), e.expected) << e.what;
        break;
    }
  }
}

// Encodes the same geometry behind texts of two lengths. The geometry starts at 48 in the first
// file and at 48 + 9 = 57 in the second, and its 1160 bytes must be identical.
TEST(WebFileTest, GeometryTakes1160BytesWhateverTheTexts) {
  WebSaleDetails d = metricDetails();
  BoardRecord b = knownBoard();
  const Bytes shortTexts = encodeWebFile(b, d);
  d.company = "A much longer company name";
  board::setText(b.BoardName, "X");
  const Bytes longTexts = encodeWebFile(b, d);
  // Only the strings before the geometry changed length: 26 - 10 + 1 - 8.
  ASSERT_EQ(longTexts.size(), shortTexts.size() + 9);
  EXPECT_TRUE(
      std::equal(shortTexts.begin() + 48, shortTexts.begin() + 48 + 1160, longTexts.begin() + 57));
}

// One number to convert: set changes the details after the units are chosen, and offset is where
// the Single to check stands. The cases may change numbers but not texts, because a new text
// length would move the offset.
struct ConversionCase {
  const char* what;
  UnitSystem units;
  std::function<void(WebSaleDetails&)> set;
  std::size_t offset;
  float expected;
};

// Names the case in test listings.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.what; }

class WebFileUnitsTest : public ::testing::TestWithParam<ConversionCase> {};

// The expected values are rounded to two decimals, hence the tolerance of 0.005.
TEST_P(WebFileUnitsTest, WritesMetricValues) {
  const auto& c = GetParam();
  WebSaleDetails d = metricDetails();
  d.units = c.units;
  // The fields that set leaves alone keep their metric texts even in an imperial case. That does
  // no harm, as only the Single at c.offset is checked.
  c.set(d);
  const Bytes bytes = encodeWebFile(knownBoard(), d);
  EXPECT_NEAR(singleAt(bytes, c.offset), c.expected, 0.005) << c.what;
}

constexpr auto kMetric = UnitSystem::Metric;
constexpr auto kImperial = UnitSystem::Imperial;

// Weights, lengths and areas are converted from imperial units, while volume and price are taken
// as entered. The last two cases go beyond the range of a Single and must end at its limits.
// Neighbouring floats there lie far more than 0.005 apart, so only the exact limit passes, and
// infinity fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebFileUnitsTest,
    ::testing::Values(ConversionCase{"60 kg", kMetric,
                                     [](auto& d) {
                                       // Both ends of a range are set together, but a case checks
                                       // just one of them: 1243 is the lower end and 1247 the
                                       // upper.
                                       d.riderWeight = {"60", "80"};
                                     },
                                     1243, 60},
                      ConversionCase{"80 kg", kMetric,
                                     [](auto& d) {
                                       d.riderWeight = {"60", "80"};
                                     },
                                     1247, 80},
                      ConversionCase{"150 lbs", kImperial,
                                     [](auto& d) {
                                       // 150 / 2.2 = 68.18. The factor matters: 0.4536 kg to the
                                       // pound would give 68.04, which is outside the tolerance.
                                       d.riderWeight = {"150", "200"};
                                     },
                                     1243, 68.18f},
                      ConversionCase{"200 lbs", kImperial,
                                     [](auto& d) {
                                       d.riderWeight = {"150", "200"};
                                     },
                                     1247, 90.91f},
                      ConversionCase{"quoted 15 lbs", kImperial, [](auto& d) { d.weight = "15"; },
                                     1212, 6.82f},
                      ConversionCase{"volume as entered", kImperial,
                                     [](auto& d) { d.volume = "120"; }, 1208, 120},
                      ConversionCase{"price as entered", kImperial,
                                     [](auto& d) { d.price = " 450 "; }, 1216, 450},
                      ConversionCase{"10 feet", kImperial,
                                     [](auto& d) {
                                       // 10 x 0.3048 = 3.048 metres, within 0.005 of the 3.05
                                       // expected.
                                       d.waveHeight = {"0", "10"};
                                     },
                                     1255, 3.05f},
                      ConversionCase{"10 inches", kImperial,
                                     [](auto& d) {
                                       // Fin sizes go to centimetres: 10 x 2.54 = 25.4.
                                       d.finSize = {"0", "10"};
                                     },
                                     1263, 25.4f},
                      ConversionCase{"100 square feet", kImperial,
                                     [](auto& d) {
                                       // A square foot is about 0.0929 square metres, so 100 of
                                       // them give 9.29.
                                       d.sail = {"0", "100"};
                                     },
                                     1275, 9.29f},
                      ConversionCase{"too large for a Single", kMetric,
                                     [](auto& d) { d.volume = "1e300"; }, 1208, FLT_MAX},
                      ConversionCase{"too small for a Single", kMetric,
                                     [](auto& d) { d.price = "-1e300"; }, 1216, -FLT_MAX}));

TEST(WebFileTest, EmptyCompanyDetailsAreSingleZeroBytes) {
  WebSaleDetails d = metricDetails();
  d.company = d.email = d.telephone = d.fax = "   ";
  const Bytes bytes = encodeWebFile(knownBoard(), d);
  EXPECT_EQ(bytes.at(27), 0);  // company
  EXPECT_EQ(textAt(bytes, 28, 10),
            "\x09"
            "A. Shaper");  // designer follows at once
  // 28 is where the designer now starts. Add its 10 bytes, the geometry and the three Singles for
  // volume, weight and price to get 1210, which is 1220 less the 10 letters of the company.
  const std::size_t email = 28 + 10 + 1160 + 12;
  // The explicit length is needed because the string would otherwise end at the first NUL. The
  // bytes are the counts of email, telephone and fax, then the 5 of the conditions.
  EXPECT_EQ(textAt(bytes, email, 4), std::string("\0\0\0\x05", 4));  // then "Waves"
  // The file loses the letters of company, email and telephone. The fax was empty before, so it
  // saves nothing.
  EXPECT_EQ(bytes.size(), 1283u - 10 - 5 - 3);
}

// One board value that is out of range or has a special meaning, and the single byte it must
// become.
struct ClampCase {
  const char* what;
  std::function<void(BoardRecord&)> set;
  std::size_t offset;
  int expected;
};

// Names the case in test listings.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.what; }

class WebFileClampTest : public ::testing::TestWithParam<ClampCase> {};

// Values a byte cannot hold still give exactly one byte, so nothing after shifts.
TEST_P(WebFileClampTest, WritesOneByteInRange) {
  const auto& c = GetParam();
  BoardRecord b = knownBoard();
  c.set(b);
  const Bytes bytes = encodeWebFile(b, metricDetails());
  // A value written as two bytes would change the size. The volume is read below as well, to show
  // that the entries behind the geometry are still in place.
  ASSERT_EQ(bytes.size(), 1283u) << c.what;
  EXPECT_EQ(bytes.at(c.offset), c.expected) << c.what;
  EXPECT_FLOAT_EQ(singleAt(bytes, 1208), 85.5f) << c.what;
}

// The rules differ by field. VSmoothing turns -1 into 2 but other negatives into 0; counts and
// FinType are limited to 0 to 255; flags become 1 for anything but 0. The angle and segment bytes
// take the absolute value first, so -32768, whose absolute value does not fit in 16 bits, must end
// as 255 and not wrap.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebFileClampTest,
    ::testing::Values(
        ClampCase{"VSmoothing -1 is smoothed", [](auto& b) { b.VSmoothing = -1; }, 1112, 2},
        ClampCase{"VSmoothing below -1", [](auto& b) { b.VSmoothing = -5; }, 1112, 0},
        ClampCase{"VSmoothing 2", [](auto& b) { b.VSmoothing = 2; }, 1112, 2},
        ClampCase{"WingerCount 300", [](auto& b) { b.WingerCount = 300; }, 122, 255},
        ClampCase{"WingerCount -3", [](auto& b) { b.WingerCount = -3; }, 122, 0},
        ClampCase{"abs byte of -32768", [](auto& b) { b.PlanAngleVariable[3] = -32768; }, 119, 255},
        ClampCase{"abs byte of 1", [](auto& b) { b.FlexiSegment[0] = 1; }, 144, 1},
        ClampCase{"flag 1", [](auto& b) { b.HasWingers = 1; }, 121, 1},
        ClampCase{"flag 5", [](auto& b) { b.DeckBox.InUse = 5; }, 1169, 1},
        ClampCase{"flag 0", [](auto& b) { b.BackStrap.InUse = 0; }, 1186, 0},
        ClampCase{"FinType 1000", [](auto& b) { b.FinBox.FinType = 1000; }, 1156, 255}));

TEST(WebFileTest, WindRangeStaysInInt16) {
  WebSaleDetails d = metricDetails();
  // Both are whole numbers outside -32768 to 32767, and must stop at the limits instead of
  // wrapping round.
  d.wind = {"-99999", "99999"};
  const Bytes bytes = encodeWebFile(knownBoard(), d);
  EXPECT_EQ(int16At(bytes, 1267), -32768);
  EXPECT_EQ(int16At(bytes, 1269), 32767);
}

TEST(WebFileTest, LongTextsAreCutTo255Bytes) {
  WebSaleDetails d = metricDetails();
  d.company = std::string(300, 'c');
  // 254 letters and a euro sign: 256 UTF-8 bytes but 255 Windows-1252 bytes.
  d.strongPoint = std::string(254, 's') + "\xE2\x82\xAC";
  const Bytes bytes = encodeWebFile(knownBoard(), d);
  EXPECT_EQ(bytes.at(27), 255);
  EXPECT_EQ(textAt(bytes, 28, 255), std::string(255, 'c'));
  const std::size_t designer = 28 + 255;
  EXPECT_EQ(bytes.at(designer), 9);
  const std::size_t strongPoint = 1237 + 245;  // the company grew by 245
  // The count byte is followed by 255 characters, so the last one is at strongPoint + 255 and the
  // lower rider weight at strongPoint + 256.
  EXPECT_EQ(bytes.at(strongPoint), 255);
  EXPECT_EQ(bytes.at(strongPoint + 255), 0x80);  // the euro sign in Windows-1252
  EXPECT_FLOAT_EQ(singleAt(bytes, strongPoint + 256), 60);
  // The strong point grew from 5 to 255 bytes, which is the 250.
  EXPECT_EQ(bytes.size(), 1283u + 245 + 250);
}

TEST(WebFileTest, DesignerNameEndsAtItsNulThenTakes48Characters) {
  BoardRecord b = knownBoard();
  // Bytes after the NUL are not part of the name.
  std::memcpy(b.DesignerName.data(), "  Bob\0Garbage", 13);
  Bytes bytes = encodeWebFile(b, metricDetails());
  EXPECT_EQ(textAt(bytes, 38, 4),
            "\x03"
            "Bob");
  EXPECT_FLOAT_EQ(singleAt(bytes, 42), 10);  // PlanPosition[0] right after

  board::setDesignerName(b, std::string(60, 'd'));  // 49 characters and the NUL
  bytes = encodeWebFile(b, metricDetails());
  EXPECT_EQ(bytes.at(38), 48);
  EXPECT_EQ(textAt(bytes, 39, 48), std::string(48, 'd'));

  // The search for the end has to stop at the end of the array, as there is no NUL to find.
  b.DesignerName.fill('e');  // no NUL at all: still 48
  bytes = encodeWebFile(b, metricDetails());
  EXPECT_EQ(bytes.at(38), 48);
}

// Gives a test an empty folder below the build directory, so that files() shows exactly what
// writeWebFile left there.
class WebFileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::path(KOR_BINARY_DIR) / "webfile_write_test";
    // Clears what an interrupted run may have left, since TearDown did not run then.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // Lists direct entries only: a folder counts as one entry and its contents are not shown. The
  // order is unspecified, so sort the result before comparing more than one path.
  std::vector<std::filesystem::path> files() const {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(m_dir)) found.push_back(e.path());
    return found;
  }

  // Binary mode and stream buffer iterators keep the bytes unchanged, without newline translation
  // or skipped blanks. A file that cannot be opened gives an empty result.
  static Bytes readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path m_dir;
};

TEST_F(WebFileWriteTest, ReplacesAnExistingFileAndLeavesNothingElse) {
  const auto target = m_dir / "board.kvi";
  // 5000 bytes are more than the 1283 written next, so old content left at the end would show. The
  // unnamed stream closes at the end of the statement, before writeWebFile touches the file.
  std::ofstream(target) << std::string(5000, 'x');
  const Bytes bytes = encodeWebFile(knownBoard(), metricDetails());
  ASSERT_TRUE(writeWebFile(target, bytes).ok());
  EXPECT_EQ(readAll(target), bytes);
  EXPECT_EQ(files(), std::vector<std::filesystem::path>{target});
}

TEST_F(WebFileWriteTest, AMissingFolderIsAnErrorAndWritesNothing) {
  const auto status = writeWebFile(m_dir / "missing" / "board.kvi", Bytes{1, 2, 3});
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message, "That path doesn't exist.");
  EXPECT_EQ(status.error().title, "File Error");
  // The missing folder has not been created, and no temporary file is left in its parent.
  EXPECT_TRUE(files().empty());
}

TEST_F(WebFileWriteTest, AFailedRenameRemovesTheTemporaryFile) {
  const auto target = m_dir / "taken.kvi";
  // The folder is not empty, so renaming a file onto it must fail after the bytes have been
  // written elsewhere.
  std::filesystem::create_directories(target / "inside");  // a folder cannot be replaced
  const auto status = writeWebFile(target, Bytes{1, 2, 3});
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message, "Can't open your file for that type of access.");
  // Only the folder remains at the top level, so the temporary file is gone from it.
  EXPECT_EQ(files(), std::vector<std::filesystem::path>{target});
  EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
}

}  // namespace
}  // namespace kor::converter
