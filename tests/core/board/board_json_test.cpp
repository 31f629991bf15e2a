#include "core/board/board_json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace kor::board {
namespace {

// The keys of the top-level object, in the order written.
std::vector<std::string> topLevelKeys(const std::string& json) {
  std::vector<std::string> keys;
  std::istringstream lines(json);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("  \"", 0) != 0) continue;
    keys.push_back(line.substr(3, line.find('"', 3) - 3));
  }
  return keys;
}

// The value text of one top-level key, without a trailing comma.
std::string valueOf(const std::string& json, const std::string& key) {
  const std::string marker = "\n  \"" + key + "\": ";
  const auto start = json.find(marker);
  if (start == std::string::npos) return {};
  const auto from = start + marker.size();
  std::string value = json.substr(from, json.find('\n', from) - from);
  if (!value.empty() && value.back() == ',') value.pop_back();
  return value;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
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
  EXPECT_EQ(topLevelKeys(boardToJson(zeroedRecord())), expected);
}

TEST(BoardJsonTest, WritesUnusedElementsAndElementRecordsByTheirFieldNames) {
  BoardRecord r;
  r.PlanPosition[10] = 7.5f;
  r.BezierKnot[40] = {1.5f, -2};
  r.SectionRails[4].B[3] = 0.25f;
  r.PerformanceRatings[8] = -1;
  r.FrontStraps.InUse = kTrue;
  const std::string json = boardToJson(r);

  EXPECT_EQ(valueOf(json, "PlanPosition"), "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7.5]");
  EXPECT_EQ(valueOf(json, "PerformanceRatings"), "[0, 0, 0, 0, 0, 0, 0, 0, -1]");
  EXPECT_EQ(count(valueOf(json, "BezierKnot"), "{\"X\": "), 41u);
  EXPECT_NE(valueOf(json, "BezierKnot").find("{\"X\": 1.5, \"Y\": -2}]"), std::string::npos);
  EXPECT_EQ(count(valueOf(json, "Patches"), "\"OnBottom\""), 6u);
  EXPECT_NE(valueOf(json, "SectionRails").find("{\"A\": [0, 0, 0, 0], \"B\": [0, 0, 0, 0.25]}]"),
            std::string::npos);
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
  r.DesignerName[20] = 'X';                  // and anything there is not part of the name
  setText(r.CommentText, "line1\nline2\t\x01 \xE2\x82\xAC");
  const std::string json = boardToJson(r);

  EXPECT_EQ(valueOf(json, "VersionSignature"), "\"K.O.R. Version 4.1\"");
  EXPECT_EQ(valueOf(json, "BoardName"), "\"Fish \\\"Keel\\\" \\\\ twin\"");
  EXPECT_EQ(valueOf(json, "DesignerName"), "\"Ren\xC3\xA9 Shapes\"");
  EXPECT_EQ(valueOf(json, "CommentText"), "\"line1\\nline2\\t\\u0001 \xE2\x82\xAC\"");
}

TEST(BoardJsonTest, SinglesReadBackToTheSameFloat) {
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
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(result.ec, std::errc()) << text;
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << text;
  }
  EXPECT_EQ(jsonSingle(0.1f), "0.1");
  EXPECT_EQ(jsonSingle(30.48f), "30.48");
}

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

}  // namespace
}  // namespace kor::board
