#include "core/shapelib/draw_picture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "core/canvas/svg_canvas.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

// Checks that a text is well-formed XML of the kind the SVG canvas writes:
// one declaration, one root element, every element closed in order, every
// attribute quoted, text free of stray '<' and '&'. Returns the root's name
// and counts the elements by name into `counts`, or gives "" when the text
// is not well-formed.
std::string wellFormedRoot(const std::string& xml, std::map<std::string, int>& counts) {
  std::size_t i = 0;
  if (xml.rfind("<?xml", 0) == 0) {
    i = xml.find("?>");
    if (i == std::string::npos) return "";
    i += 2;
  }
  std::vector<std::string> open;
  std::string root;
  while (i < xml.size()) {
    if (xml[i] != '<') {
      if (xml[i] == '&') {
        const std::size_t semi = xml.find(';', i);
        if (semi == std::string::npos || semi - i > 6) return "";
      }
      if (open.empty() && !std::isspace(static_cast<unsigned char>(xml[i]))) return "";
      ++i;
      continue;
    }
    const std::size_t end = xml.find('>', i);
    if (end == std::string::npos) return "";
    std::string tag = xml.substr(i + 1, end - i - 1);
    i = end + 1;
    if (!tag.empty() && tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return "";
      open.pop_back();
      continue;
    }
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing) tag.pop_back();
    const std::size_t space = tag.find_first_of(" \n");
    const std::string name = tag.substr(0, space);
    if (name.empty() || tag.find('<') != std::string::npos) return "";
    // Attributes: name="value" pairs.
    std::size_t a = space;
    while (a != std::string::npos && a < tag.size()) {
      a = tag.find_first_not_of(" \n", a);
      if (a == std::string::npos) break;
      const std::size_t eq = tag.find('=', a);
      if (eq == std::string::npos || eq + 1 >= tag.size() || tag[eq + 1] != '"') return "";
      const std::size_t close = tag.find('"', eq + 2);
      if (close == std::string::npos) return "";
      a = close + 1;
    }
    if (open.empty()) {
      if (!root.empty()) return "";  // a second root
      root = name;
    }
    ++counts[name];
    if (!selfClosing) open.push_back(name);
  }
  return open.empty() ? root : "";
}

TEST(WellFormedCheck, RefusesBrokenDocuments) {
  std::map<std::string, int> counts;
  EXPECT_EQ(wellFormedRoot("<svg><line x=\"1\"/></svg>", counts), "svg");
  for (const char* broken : {"<svg><line x=\"1\"></svg>", "<svg x=1></svg>", "<svg></svg><svg/>",
                             "<svg>a < b</svg>", "<svg>"}) {
    EXPECT_EQ(wellFormedRoot(broken, counts), "") << broken;
  }
}

TEST(BoardPicture, FitsAsTheDesignViewDoes) {
  const BoardShape shape(testing::shortboard());
  const ViewFit plan = fitPlanView(shape, 1600, 600);
  EXPECT_DOUBLE_EQ(plan.xScale, 1590.0 / 182.88f);
  EXPECT_DOUBLE_EQ(plan.yScale, plan.xScale);
  EXPECT_DOUBLE_EQ(plan.marginX, 5.0);
  EXPECT_DOUBLE_EQ(plan.originY, -300.0);
  const ViewFit foil = fitFoilView(shape, 1600, 601);
  EXPECT_DOUBLE_EQ(foil.originY, -3606.0 / 7.0);  // the zero line at 6/7 of the height
  // A section fills the width, or the height when it is thick for its width.
  EXPECT_DOUBLE_EQ(fitSectionScale(50.0, 6.0, 550, 300), 10.0);
  EXPECT_DOUBLE_EQ(fitSectionScale(10.0, 30.0, 550, 345), 10.0);
  EXPECT_DOUBLE_EQ(fitSectionScale(0.0, 0.0, 550, 300), 1.0);
}

TEST(BoardPicture, EachKindIsAWellFormedSvgWithItsLines) {
  const BoardShape shape(testing::shortboard());
  struct Case {
    PictureKind kind;
    bool flatAreas;
    int polylines;  // at least
    const char* mark;
  };
  const Case cases[] = {
      {PictureKind::Plan, true, 5, "stroke=\"#0000a0\""},  // outline, tuck and deck edge lines
      {PictureKind::Foil, true, 4, "stroke=\"#a00000\""},  // rocker, deck, rail and tuck lines
      {PictureKind::Rail, false, 1, "The Rail at 88.00cm from the stern"},
  };
  for (const Case& c : cases) {
    canvas::SvgCanvas canvas(800, 300);
    PictureOptions options;
    options.kind = c.kind;
    options.railX = 88.0;
    options.flatAreas = c.flatAreas;
    drawBoardPicture(canvas, shape, options);
    const std::string svg = canvas.svg();
    std::map<std::string, int> counts;
    EXPECT_EQ(wellFormedRoot(svg, counts), "svg");
    EXPECT_GE(counts["polyline"], c.polylines);
    EXPECT_NE(svg.find(c.mark), std::string::npos) << c.mark;
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
}

// The command-line tool, when it has been built beside these tests.
TEST(KorDraw, WritesAWellFormedSvgForEachKind) {
  const std::filesystem::path kor = std::filesystem::path(KOR_BINARY_DIR) / "tools/kor/kor";
  if (!std::filesystem::exists(kor)) GTEST_SKIP() << "kor is not built";
  kor::testing::TempFolder folder;
  const auto board = folder / "board.KV5";
  ASSERT_TRUE(board::WriteBoardFile(board, testing::shortboard()).ok());
  const std::vector<std::string> kinds = {"--plan", "--foil", "--rail 36in"};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const auto out = folder / ("picture" + std::to_string(k) + ".svg");
    const std::string command = "\"" + kor.string() + "\" draw \"" + board.string() + "\" " +
                                kinds[k] + " \"" + out.string() + "\" --width 900 --height 400";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(out);
    std::stringstream text;
    text << file.rdbuf();
    std::map<std::string, int> counts;
    EXPECT_EQ(wellFormedRoot(text.str(), counts), "svg") << kinds[k];
    EXPECT_NE(text.str().find("width=\"900\" height=\"400\""), std::string::npos);
    EXPECT_GE(counts["polyline"], 1);
  }
  // A section off the board is refused.
  const std::string off = "\"" + kor.string() + "\" draw \"" + board.string() + "\" --rail 300 \"" +
                          (folder / "off.svg").string() + "\" 2>/dev/null";
  EXPECT_NE(std::system(off.c_str()), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "off.svg"));
}

}  // namespace
}  // namespace kor::shapelib
