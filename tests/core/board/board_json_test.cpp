/*
 * Checks boardToJson and boardFromJson from three sides: the exact text written, the record read
 * back, and the message given when the text is refused. The writer tests search the text with
 * small helpers instead of parsing it, so they depend on its layout of one top-level key per line,
 * indented by two spaces. The round-trip tests compare encoded file forms, which also covers
 * fields that no single expectation names. The refusal tests mostly spoil one place in the JSON of
 * a zeroed record.
 */
#include "core/board/board_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_file.h"

namespace kor::board {
namespace {

// The keys of the top-level object, in the order written.
std::vector<std::string> topLevelKeys(const std::string& json) {
  std::vector<std::string> keys;
  std::istringstream lines(json);
  std::string line;
  while (std::getline(lines, line)) {
    // Searching backwards from position 0 can only match at the start of the line, so this is a
    // prefix test. It skips the lines holding the outer braces.
    if (line.rfind("  \"", 0) != 0) continue;
    // The name starts at index 3, after two spaces and the quote. For CalcMarker the closing quote
    // is at 13, which gives a length of 10.
    keys.push_back(line.substr(3, line.find('"', 3) - 3));
  }
  return keys;
}

// The value text of one top-level key, without a trailing comma.
std::string valueOf(const std::string& json, const std::string& key) {
  // The line break and the indent keep the search to top-level keys. Names such as Weight or InUse
  // inside an element record stand in the middle of a line and do not match.
  const std::string marker = "\n  \"" + key + "\": ";
  const auto start = json.find(marker);
  // An absent key gives an empty result, which differs from a written empty text, since that still
  // has its two quotes.
  if (start == std::string::npos) return {};
  const auto from = start + marker.size();
  // Relies on each top-level value staying on one line, arrays and element records included. A
  // value spread over several lines would be cut at the first break.
  std::string value = json.substr(from, json.find('\n', from) - from);
  if (!value.empty() && value.back() == ',') value.pop_back();
  return value;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  // The search resumes one character after the last match, so overlapping matches would count too.
  // An empty pattern would match at every position.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(BoardJsonTest, WritesEveryFieldByItsNameInRecordOrder) {
  const std::vector<std::string> expected = {"VersionSignature",
                                             "CalcMarker",
                                             "BoardName",
                                             "DesignerName",
                                             "ScaleMode3D",
                                             "AnglesConverted",
                                             "PlanPosition",
                                             "PlanWidth",
                                             "PlanAngle",
                                             "TailRoundness",
                                             "TailCurveFactor",
                                             "PlanAngleVariable",
                                             "HasWingers",
                                             "WingerCount",
                                             "FoilAngleVariable",
                                             "FlexiSegment",
                                             "KickAngle",
                                             "DeckAngle",
                                             "FoilThickness",
                                             "FoilPosition",
                                             "FoilLift",
                                             "BezierKnot",
                                             "BezierHandle",
                                             "SectionRails",
                                             "VMaxAngle",
                                             "VStart",
                                             "VMaxPosition",
                                             "VEnd",
                                             "VSmoothing",
                                             "CoreFoamDensity",
                                             "StringerThickness",
                                             "StringerDensity",
                                             "DeckSandwichDensity",
                                             "DeckSandwichThickness",
                                             "BottomSandwichDensity",
                                             "BottomSandwichThickness",
                                             "ExtraWeight",
                                             "DeckGlassWeight",
                                             "BottomGlassWeight",
                                             "Patches",
                                             "Thrusters",
                                             "FinBox",
                                             "DeckBox",
                                             "BackStrap",
                                             "FrontStraps",
                                             "CommentText",
                                             "PerformanceRatings"};
  // The vectors are compared in order, so a key that is missing, added or moved fails the test.
  EXPECT_EQ(topLevelKeys(boardToJson(zeroedRecord())), expected);
}

TEST(BoardJsonTest, WritesUnusedElementsAndElementRecordsByTheirFieldNames) {
  BoardRecord r;
  // The last element of several arrays is set, so a writer that stopped early or dropped the
  // unused tail would be noticed.
  r.PlanPosition[10] = 7.5f;
  r.BezierKnot[40] = {1.5f, -2};
  r.SectionRails[4].B[3] = 0.25f;
  r.PerformanceRatings[8] = -1;
  r.FrontStraps.InUse = kTrue;
  const std::string json = boardToJson(r);

  EXPECT_EQ(valueOf(json, "PlanPosition"), "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7.5]");
  EXPECT_EQ(valueOf(json, "PerformanceRatings"), "[0, 0, 0, 0, 0, 0, 0, 0, -1]");
  EXPECT_EQ(count(valueOf(json, "BezierKnot"), "{\"X\": "), 41u);
  // The closing bracket in the pattern ties the match to the last of the 41 knots.
  EXPECT_NE(valueOf(json, "BezierKnot").find("{\"X\": 1.5, \"Y\": -2}]"), std::string::npos);
  EXPECT_EQ(count(valueOf(json, "Patches"), "\"OnBottom\""), 6u);
  EXPECT_NE(valueOf(json, "SectionRails").find("{\"A\": [0, 0, 0, 0], \"B\": [0, 0, 0, 0.25]}]"),
            std::string::npos);
  // InUse is written as the stored number: kTrue appears as -1 and not as a JSON true.
  EXPECT_EQ(valueOf(json, "FrontStraps"),
            "{\"StrapLength\": 0, \"StrapWidth\": 0, \"FromTail\": 0, \"FromStringer\": 0, "
            "\"Angle\": 0, \"Weight\": 0, \"InUse\": -1}");
  EXPECT_EQ(valueOf(json, "DeckBox"),
            "{\"BoxLength\": 0, \"BoxWidth\": 0, \"BoxDepth\": 0, \"FromTail\": 0, \"Weight\": 0, "
            "\"InUse\": 0, \"FinType\": 0}");
}

TEST(BoardJsonTest, TextsLoseTheirPaddingAndAreEscapedUtf8) {
  BoardRecord r;
  setText(r.VersionSignature, kSignatureV41);
  setText(r.BoardName, "Fish \"Keel\" \\ twin");
  setDesignerName(r, "Ren\xC3\xA9 Shapes");  // the bytes after the NUL are spaces
  // The name takes 11 bytes in the record, because the accented letter is stored as one, so index
  // 20 lies well behind the NUL.
  r.DesignerName[20] = 'X';                  // and anything there is not part of the name
  setText(r.CommentText, "line1\nline2\t\x01 \xE2\x82\xAC");
  const std::string json = boardToJson(r);

  EXPECT_EQ(valueOf(json, "VersionSignature"), "\"K.O.R. Version 4.1\"");
  EXPECT_EQ(valueOf(json, "BoardName"), "\"Fish \\\"Keel\\\" \\\\ twin\"");
  EXPECT_EQ(valueOf(json, "DesignerName"), "\"Ren\xC3\xA9 Shapes\"");
  EXPECT_EQ(valueOf(json, "CommentText"), "\"line1\\nline2\\t\\u0001 \xE2\x82\xAC\"");
}

TEST(BoardJsonTest, SinglesReadBackToTheSameFloat) {
  // Mixes values that have no exact binary form with the limits of the type: the largest, the
  // lowest and the smallest denormal Single.
  const float values[] = {0.1f,
                          -30.48f,
                          1.0f / 3.0f,
                          182.88f,
                          1e-7f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::lowest()};
  for (const float v : values) {
    const std::string text = jsonSingle(v);
    float back = 0;
    // Parsing straight into a float avoids a second rounding by way of double, which could hide or
    // cause a difference in the last bit.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(result.ec, std::errc()) << text;
    // The parser must stop at the very end, otherwise trailing characters in the text would go
    // unnoticed.
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << text;
  }
  // The digits must be the shortest that identify the Single. Widened to double first, 0.1f would
  // come out as 0.10000000149011612.
  EXPECT_EQ(jsonSingle(0.1f), "0.1");
  EXPECT_EQ(jsonSingle(30.48f), "30.48");
}

// JSON has no notation for NaN or the infinities. All three become null, so the sign of an
// infinity does not survive the writing.
TEST(BoardJsonTest, NonFiniteSinglesAreNull) {
  BoardRecord r;
  r.VMaxAngle = std::numeric_limits<float>::quiet_NaN();
  r.PlanWidth[0] = std::numeric_limits<float>::infinity();
  r.BezierHandle[0].Y = -std::numeric_limits<float>::infinity();
  const std::string json = boardToJson(r);
  EXPECT_EQ(valueOf(json, "VMaxAngle"), "null");
  EXPECT_EQ(valueOf(json, "PlanWidth").substr(0, 7), "[null, ");
  EXPECT_EQ(valueOf(json, "BezierHandle").substr(0, 20), "[{\"X\": 0, \"Y\": null}");
}

TEST(BoardJsonTest, TheBundledBlanksReadBackToTheSameBytes) {
  int blanks = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(KOR_SOURCE_DIR) / "data/blanks")) {
    // The comparison is case-sensitive, so a file ending in .kvb would be skipped.
    if (entry.path().extension() != ".KVB") continue;
    ++blanks;
    const auto file = ReadBoardFile(entry.path());
    ASSERT_TRUE(file.ok()) << entry.path();
    const auto back = boardFromJson(boardToJson(file->record));
    ASSERT_TRUE(back.ok()) << entry.path() << ": " << back.error().message;
    EXPECT_EQ(encodeFileForm(*back), encodeFileForm(file->record)) << entry.path();
  }
  // Without this check a folder holding no blanks would let the test pass with nothing compared.
  EXPECT_GT(blanks, 0);
}

TEST(BoardJsonTest, ReadsBackEveryFieldTextsAndExtremeSingles) {
  BoardRecord r;
  setText(r.VersionSignature, kSignatureV41);
  setText(r.BoardName, "Fish \"Keel\" \xE2\x82\xAC");
  setDesignerName(r, "Ren\xC3\xA9");
  setText(r.CommentText, "line1\nline2\t\x01");
  // The two Integer fields take the ends of the 16-bit range, which the reader must still accept.
  r.CalcMarker = -32768;
  r.ScaleMode3D = 32767;
  r.PlanPosition[10] = std::numeric_limits<float>::max();
  r.PlanWidth[0] = std::numeric_limits<float>::denorm_min();
  r.PlanAngle[3] = -1.0f / 3.0f;
  r.FoilLift[0] = 7.038531e-26f;  // through the nearest double it would round twice
  r.FlexiSegment[15] = -1;
  r.BezierHandle[40] = {1e-7f, -182.88f};
  r.SectionRails[4].B[3] = 0.1f;
  r.Patches[5].OnBottom = kTrue;
  r.Thrusters.ToeInAngle = 0.0174533f;
  r.FinBox.FinType = 3;
  r.DeckBox.Weight = 0.35f;
  r.BackStrap.InUse = kTrue;
  r.FrontStraps.Angle = 12.5f;
  r.PerformanceRatings[8] = 9;
  r.VMaxAngle = std::numeric_limits<float>::quiet_NaN();

  const auto back = boardFromJson(boardToJson(r));
  ASSERT_TRUE(back.ok()) << back.error().message;
  EXPECT_TRUE(std::isnan(back->VMaxAngle));  // null reads as NaN
  BoardRecord expected = r;
  // A NaN can have many bit patterns, and null does not keep the one that was written. Taking over
  // the one read back lets the byte comparison cover all the other fields.
  expected.VMaxAngle = back->VMaxAngle;
  EXPECT_EQ(encodeFileForm(*back), encodeFileForm(expected));
}

// One edit that spoils a valid JSON text, together with the exact message the reader must give for
// it.
struct BadCase {
  std::string change;  // replaces the first occurrence of `of` in a valid record
  std::string of;
  std::string message;
};

// GoogleTest finds this overload through the type's namespace and shows the changed text in its
// listings instead of a dump of the members.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.change; }

class BoardJsonBadTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BoardJsonBadTest, IsRefusedNamingTheField) {
  std::string json = boardToJson(zeroedRecord());
  const auto at = json.find(GetParam().of);
  // Stops here if the text to replace is not found, since replacing at npos would throw. A change
  // in the written layout therefore fails with the missing text shown.
  ASSERT_NE(at, std::string::npos) << GetParam().of;
  json.replace(at, GetParam().of.size(), GetParam().change);
  const auto record = boardFromJson(json);
  ASSERT_FALSE(record.ok()) << json;
  EXPECT_EQ(record.error().message, GetParam().message);
  EXPECT_EQ(record.error().title, "JSON Error");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardJsonBadTest,
    ::testing::Values(
        BadCase{"\"CalcMarkr\"", "\"CalcMarker\"", "\"CalcMarker\" is missing."},
        BadCase{"\"Extra\": 1,\n  \"CalcMarker\"", "\"CalcMarker\"",
                "\"Extra\" is not a field of the board record."},
        BadCase{"\"CalcMarker\": 32768", "\"CalcMarker\": 0",
                "\"CalcMarker\" must be a whole number from -32768 to 32767."},
        BadCase{"\"CalcMarker\": 1.5", "\"CalcMarker\": 0",
                "\"CalcMarker\" must be a whole number from -32768 to 32767."},
        BadCase{"\"TailRoundness\": \"0\"", "\"TailRoundness\": 0",
                "\"TailRoundness\" must be a number in the range of a Single, or null."},
        BadCase{"\"TailRoundness\": 1e39", "\"TailRoundness\": 0",
                "\"TailRoundness\" must be a number in the range of a Single, or null."},
        BadCase{"\"PlanWidth\": [0, ", "\"PlanWidth\": [0, 0, ",
                "\"PlanWidth\" must be a list of 11 elements."},
        BadCase{"\"PerformanceRatings\": [true, ", "\"PerformanceRatings\": [0, ",
                "\"PerformanceRatings[0]\" must be a whole number from -32768 to 32767."},
        BadCase{"\"BezierKnot\": [{\"X\": 0, \"Y\": 0, \"Z\": 0}",
                "\"BezierKnot\": [{\"X\": 0, \"Y\": 0}",
                "\"BezierKnot[0].Z\" is not a field of the board record."},
        BadCase{"\"BezierKnot\": [{\"X\": 0}", "\"BezierKnot\": [{\"X\": 0, \"Y\": 0}",
                "\"BezierKnot[0].Y\" is missing."},
        BadCase{"\"SectionRails\": [{\"A\": [0, 0, 0, \"x\"]",
                "\"SectionRails\": [{\"A\": [0, 0, 0, 0]",
                "\"SectionRails[0].A[3]\" must be a number in the range of a Single, or null."},
        BadCase{
            "\"Thrusters\": []",
            "\"Thrusters\": {\"BoxLength\": 0, \"BoxWidth\": 0, \"BoxDepth\": 0, \"FromTail\": 0, "
            "\"FromStringer\": 0, \"ToeInAngle\": 0, \"Weight\": 0, \"InUse\": 0, \"FinType\": 0}",
            "\"Thrusters\" must be an object."},
        BadCase{"\"BoardName\": 5", "\"BoardName\": \"\"", "\"BoardName\" must be a text."},
        BadCase{"\"DesignerName\": null", "\"DesignerName\": \"\"",
                "\"DesignerName\" must be a text."},
        BadCase{
            "[", "{",
            "JSON error at line 2, column 21: syntax error while parsing array - unexpected ':'; "
            "expected ']'"},
        BadCase{"[{", "{",
                "JSON error at line 50, column 1: syntax error while parsing array - unexpected "
                "end of input; expected ']'"}));

TEST(BoardJsonTest, AnythingButAnObjectIsRefused) {
  // An empty array is valid JSON, so the parser accepts it and the refusal has to come from the
  // check of the top-level type.
  const auto record = boardFromJson("[]");
  ASSERT_FALSE(record.ok());
  EXPECT_EQ(record.error().message, "The board must be one JSON object.");
}

}  // namespace
}  // namespace kor::board
