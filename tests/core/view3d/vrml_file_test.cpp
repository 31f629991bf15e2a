/*
 * Encodes station tables as VRML text and takes the text apart again, first into lines and then
 * into the point and index lists of each shape. Counts are checked against formulas in the number
 * of stations, and single points against the tables they came from. The helpers rely on the exact
 * tabs and brackets of the layout, so a change of formatting breaks them even where the VRML stays
 * valid.
 */
#include "core/view3d/vrml_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::view3d {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    // EXPECT does not stop the function, and npos + 2 wraps round to 1, so without the break the
    // loop would start over from there without end.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Each shape's point and index lines, in file order.
struct ShapeLines {
  std::vector<std::string> points, triangles;
};
std::vector<ShapeLines> shapesOf(const std::vector<std::string>& lines) {
  std::vector<ShapeLines> shapes;
  // Points into the last shape, which adding another shape may move. The closing bracket clears
  // it, so it is set anew for every list.
  std::vector<std::string>* list = nullptr;
  for (const std::string& line : lines) {
    if (line == "Shape{") shapes.emplace_back();
    if (line == "\t\t\tpoint [")
      list = &shapes.back().points;
    else if (line == "\tcoordIndex [")
      list = &shapes.back().triangles;
    else if (line == "\t\t]")
      list = nullptr;
    else if (list != nullptr)
      list->push_back(line);
  }
  return shapes;
}

std::vector<float> numbersOf(const std::string& line) {
  std::vector<float> values;
  std::istringstream in(line);
  std::string word;
  while (in >> word) values.push_back(std::stof(word));
  return values;
}

TEST(VrmlFile, HasItsLineLayoutShapesAndCounts) {
  const shapelib::StationTables tables =
      shapelib::sampleStations(shapelib::BoardShape(testing::shortboard()), 1);
  const std::size_t n = static_cast<std::size_t>(tables.last());
  const auto lines = linesOf(encodeVrml(tables, "Jo"));
  // Each station adds 4 x 21 + 5 x 2 = 94 point lines, and each gap between stations 4 x 40 + 5 x
  // 2 = 170 triangle lines; the other 189 are fixed.
  EXPECT_EQ(lines.size(), 189 + 94 * (n + 1) + 170 * n);
  EXPECT_EQ(lines[0], "#VRML V2.0 utf8");
  EXPECT_EQ(lines[6], "\ttitle \"Designed By: Jo\"");
  EXPECT_EQ(lines[15], "\tcolor           1 1 0");

  const auto shapes = shapesOf(lines);
  ASSERT_EQ(shapes.size(), 9u);
  for (std::size_t s = 0; s < 9; ++s) {
    SCOPED_TRACE(s + 1);
    EXPECT_EQ(shapes[s].points.size(), (s < 4 ? 21 : 2) * (n + 1));
    // Two rows of 21 points enclose 20 four-sided patches of two triangles each, hence 40; rows of
    // two points enclose one patch.
    EXPECT_EQ(shapes[s].triangles.size(), (s < 4 ? 40 : 2) * n);
    for (const auto& p : shapes[s].points) EXPECT_EQ(p.rfind("\t\t\t\t", 0), 0u);
    for (const auto& p : shapes[s].points) EXPECT_EQ(p.back(), ',');
    for (const auto& t : shapes[s].triangles) EXPECT_EQ(t.substr(t.size() - 5), ", -1,");
  }
  // Shapes 8 and 9 carry the V bottom: from the tuck of the fine bottom half
  // to the bottom centre at the rocker height, z first.
  const std::size_t i = n / 2;
  // Narrow shapes hold two points per station, so station i owns entries 2i and 2i + 1.
  const auto tuck = numbersOf(shapes[7].points[2 * i]);
  const auto centre = numbersOf(shapes[8].points[2 * i + 1]);
  EXPECT_FLOAT_EQ(tuck[0], tables.xs[i]);
  EXPECT_FLOAT_EQ(tuck[1], tables.s168b[i].y[20]);
  EXPECT_FLOAT_EQ(tuck[2], tables.s168b[i].x[20]);
  EXPECT_FLOAT_EQ(numbersOf(shapes[8].points[2 * i])[2], -tables.s168b[i].x[20]);
  EXPECT_FLOAT_EQ(centre[1], tables.rocker[i]);
  EXPECT_EQ(centre[2], 0.0f);
  // The deck + side winds q, p + 1, p then p + 1, q, q + 1.
  EXPECT_EQ(shapes[0].triangles[0], "\t\t\t\t21, 1, 0, -1,");
  EXPECT_EQ(shapes[0].triangles[1], "\t\t\t\t1, 21, 22, -1,");
  // With rows of two, p is 0 and q is 2. This triangle runs q + 1, q, p + 1, the reverse of the
  // order in the first shape, so it faces the other way.
  EXPECT_EQ(shapes[6].triangles[1], "\t\t\t\t3, 2, 1, -1,");
}

TEST(VrmlFile, OneStationHasPointsAndNoTriangles) {
  shapelib::StationTables one =
      shapelib::sampleStations(shapelib::BoardShape(testing::boxBoard()), 1);
  // With one station left there are no gaps, so the formula above shrinks to 189 + 94 lines.
  for (auto* v : {&one.xs, &one.rocker, &one.plan, &one.deck, &one.sizes}) v->resize(1);
  one.s168a.resize(1);
  one.s168b.resize(1);
  const auto lines = linesOf(encodeVrml(one, ""));
  EXPECT_EQ(lines.size(), 189u + 94u);
  EXPECT_EQ(lines[6], "\ttitle \"Designed By: \"");
  for (const auto& shape : shapesOf(lines)) EXPECT_TRUE(shape.triangles.empty());
}

TEST(VrmlFile, DesignerNameIsUtf8AndEscaped) {
  board::BoardRecord board = testing::boxBoard();
  board::setDesignerName(board, "Zoë \"Z\" \\ Ltd");
  // Empty tables are enough, as only the title line is looked at.
  const auto lines = linesOf(encodeVrml(shapelib::StationTables{}, board::designerName(board)));
  // The ë becomes the two bytes C3 AB, and quotes and backslashes each gain a backslash so that
  // they don't end the VRML string early.
  EXPECT_EQ(lines[6], "\ttitle \"Designed By: Zo\xC3\xAB \\\"Z\\\" \\\\ Ltd\"");
}

TEST(VrmlFile, NumbersAreShortSingles) {
  struct Case {
    float value;
    std::string text;
  };
  // At most seven significant digits, without trailing zeros; negative zero loses its sign, and
  // very small values use an exponent.
  for (const Case& c :
       {Case{0.1f, "0.1"}, Case{-12.5f, "-12.5"}, Case{100.0f, "100"}, Case{-0.0f, "0"},
        Case{1234567.0f, "1234567"}, Case{0.333333343f, "0.3333333"}, Case{1e-5f, "1e-05"}}) {
    EXPECT_EQ(vrmlNumber(c.value), c.text);
  }
}

TEST(VrmlFile, IsWrittenThroughTheSafeWriter) {
  testing::TempFolder folder;
  const auto tables = shapelib::sampleStations(shapelib::BoardShape(testing::boxBoard()), 1);
  ASSERT_TRUE(writeVrmlFile(folder / "board.wrl", tables, "A"));
  const auto bytes = testing::readAll(folder / "board.wrl");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), encodeVrml(tables, "A"));
  // The writer reports a missing folder as a failure.
  EXPECT_FALSE(writeVrmlFile(folder / "missing" / "board.wrl", tables, "A"));
}

}  // namespace
}  // namespace kor::view3d
