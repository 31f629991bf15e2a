/*
 * Checks board pictures at three depths: the numbers of the fit, the figures drawn, and the
 * finished SVG text. The fit tests call the scaling functions with hand-worked sizes, the
 * composing tests draw into a recording canvas and recognise lines by pen colour, and the last
 * tests read SVG from the canvas or from the command-line tool. Both SVG tests rely on
 * wellFormedRoot, a small parser that has a test of its own, so a passing picture test means
 * something only while that check still refuses broken text.
 */
#include "core/designer/board_picture.h"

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
#include "core/canvas/recording_canvas.h"
#include "core/canvas/svg_canvas.h"
#include "core/shapelib/draw_picture.h"
#include "core/shapelib/draw_style.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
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
    // A declaration that never ends makes the whole text malformed. Otherwise reading starts just
    // past the "?>", so the element loop never sees the declaration.
    if (i == std::string::npos) return "";
    i += 2;
  }
  std::vector<std::string> open;
  std::string root;
  while (i < xml.size()) {
    if (xml[i] != '<') {
      if (xml[i] == '&') {
        const std::size_t semi = xml.find(';', i);
        // An entity must end within six characters of its '&': in "&quot;" the semicolon is five
        // on, which passes. Only the distance is checked, not the name, and the loop then steps
        // through the entity as ordinary text.
        if (semi == std::string::npos || semi - i > 6) return "";
      }
      // Outside the root only white space may stand, so "<svg></svg>x" is refused here.
      if (open.empty() && !std::isspace(static_cast<unsigned char>(xml[i]))) return "";
      ++i;
      continue;
    }
    const std::size_t end = xml.find('>', i);
    if (end == std::string::npos) return "";
    std::string tag = xml.substr(i + 1, end - i - 1);
    i = end + 1;
    if (!tag.empty() && tag[0] == '/') {
      // The stack holds the names still open, innermost last. A closing tag must match the last
      // one, so in "<svg><line x="1"></svg>" the "/svg" meets "line" and fails.
      if (open.empty() || open.back() != tag.substr(1)) return "";
      open.pop_back();
      continue;
    }
    const bool selfClosing = !tag.empty() && tag.back() == '/';
    // The slash goes before the name and attributes are read. Left in place, "svg/" would become
    // the name, or the attribute loop would look for another '=' after the last value and refuse a
    // good tag.
    if (selfClosing) tag.pop_back();
    // Without attributes this is npos: the name is then the whole tag and the attribute loop does
    // not run.
    const std::size_t space = tag.find_first_of(" \n");
    const std::string name = tag.substr(0, space);
    if (name.empty() || tag.find('<') != std::string::npos) return "";
    // Attributes: name="value" pairs.
    std::size_t a = space;
    while (a != std::string::npos && a < tag.size()) {
      a = tag.find_first_not_of(" \n", a);
      if (a == std::string::npos) break;
      const std::size_t eq = tag.find('=', a);
      // The bound on eq + 1 comes before the index, so a tag ending in '=' is refused without
      // reading past its end. In "svg x=1" the character after '=' is '1', not a quote, which is
      // refused too.
      if (eq == std::string::npos || eq + 1 >= tag.size() || tag[eq + 1] != '"') return "";
      const std::size_t close = tag.find('"', eq + 2);
      if (close == std::string::npos) return "";
      a = close + 1;
    }
    if (open.empty()) {
      if (!root.empty()) return "";  // a second root
      root = name;
    }
    // Counts are added to whatever the caller's map already holds, and a text refused later leaves
    // its partial counts behind. Callers that read the counts therefore pass a new map for each
    // document.
    ++counts[name];
    if (!selfClosing) open.push_back(name);
  }
  // Elements still open at the end mean failure. Empty input also gives "", because no root was
  // ever named.
  return open.empty() ? root : "";
}

TEST(WellFormedCheck, RefusesBrokenDocuments) {
  std::map<std::string, int> counts;
  EXPECT_EQ(wellFormedRoot("<svg><line x=\"1\"/></svg>", counts), "svg");
  // Each text breaks a different rule, in order: a close out of order, an unquoted value, a second
  // root, a stray '<' and an element never closed.
  for (const char* broken : {"<svg><line x=\"1\"></svg>", "<svg x=1></svg>", "<svg></svg><svg/>",
                             "<svg>a < b</svg>", "<svg>"}) {
    EXPECT_EQ(wellFormedRoot(broken, counts), "") << broken;
  }
}

TEST(ModeCurves, OneTableForEveryDesignMode) {
  struct Case {
    int mode;
    ModeCurves curves;  // outline, plan flat areas, rocker, deck, foil flat areas, datum, expanded
  };
  const Case cases[] = {
      {0, {true, false, false, false, false, false, false}},
      {1, {false, false, true, true, false, true, false}},
      {2, {}},
      {3, {}},
      {4, {true, true, false, false, false, false, false}},
      {5, {false, false, true, true, true, true, false}},
      {6, {false, false, false, true, false, false, false}},
      {7, {false, false, true, false, false, false, false}},
      // The Expanded Foil View draws the rocker, the deck and the foil flat
      // areas, stretched upwards; it has no datum line.
      {8, {false, false, true, true, true, false, true}},
      {9, {}},
      {-1, {}},
  };
  // Every flag is compared on its own, so a failure names the curve and prints the mode. The rows
  // for 9 and -1 lie just outside the modes 0 to 8 and pin what unknown numbers give.
  for (const Case& c : cases) {
    const ModeCurves got = modeCurves(c.mode);
    EXPECT_EQ(got.outline, c.curves.outline) << c.mode;
    EXPECT_EQ(got.planFlatAreas, c.curves.planFlatAreas) << c.mode;
    EXPECT_EQ(got.rocker, c.curves.rocker) << c.mode;
    EXPECT_EQ(got.deck, c.curves.deck) << c.mode;
    EXPECT_EQ(got.foilFlatAreas, c.curves.foilFlatAreas) << c.mode;
    EXPECT_EQ(got.foilDatum, c.curves.foilDatum) << c.mode;
    EXPECT_EQ(got.expanded, c.curves.expanded) << c.mode;
  }
}

TEST(BoardPicture, FitsAsTheDesignViewDoes) {
  const board::BoardRecord board = testing::shortboard();
  ViewFrame frame;
  frame.width = 1600;
  frame.height = frame.maxHeight = 600;
  const auto plan = fitModeView(ViewScale{}, frame, board, 4);
  ASSERT_TRUE(plan.ok());
  // With a margin of 5 pixels on both sides, 1600 - 2 * 5 = 1590 pixels remain for a length of
  // 182.88, about 8.69 pixels to the unit. The origin expected below is half the height, -600 / 2
  // = -300.
  EXPECT_FLOAT_EQ(plan->scale.xScale, static_cast<float>(1590.0 / 182.88f));
  EXPECT_FLOAT_EQ(plan->scale.yScale, plan->scale.xScale);
  EXPECT_FLOAT_EQ(plan->scale.marginX, 5.0f);
  EXPECT_FLOAT_EQ(plan->scale.originY, -300.0f);
  frame.height = frame.maxHeight = 601;
  const auto foil = fitModeView(ViewScale{}, frame, board, 1);
  ASSERT_TRUE(foil.ok());
  // 601 * 6 / 7 = 3606 / 7, about 515.14 pixels down; the origin is negative, as in the plan.
  EXPECT_FLOAT_EQ(foil->scale.originY, static_cast<float>(-3606.0 / 7.0));  // zero line at 6/7
  EXPECT_FLOAT_EQ(foil->scale.yScale, foil->scale.xScale);
  // Expanded: the zero line at 19/20 and the bow's deck 10 pixels below the top.
  const auto expanded = fitModeView(ViewScale{}, frame, board, 8);
  ASSERT_TRUE(expanded.ok());
  EXPECT_FLOAT_EQ(expanded->scale.originY, static_cast<float>(-11419.0 / 20.0));
  const double bowDeck = board.FoilLift[board::kFoilBow] + board.FoilThickness[board::kFoilBow];
  // The zero line lies 601 * 19 / 20 = 570.95 pixels down, so a bow deck drawn 560.95 pixels above
  // it ends 10 pixels from the top.
  EXPECT_NEAR(bowDeck * expanded->scale.yScale, 11419.0 / 20.0 - 10.0, 1e-3);
  // A section fills the width, or the height when it is thick for its width.
  EXPECT_DOUBLE_EQ(shapelib::fitSectionScale(50.0, 6.0, 550, 300), 10.0);
  // Here the thickness decides: at scale 10 the section is 300 pixels high out of 345, but only
  // 100 wide out of 550.
  EXPECT_DOUBLE_EQ(shapelib::fitSectionScale(10.0, 30.0, 550, 345), 10.0);
  // A section without size has nothing to divide by and gets the plain scale 1.
  EXPECT_DOUBLE_EQ(shapelib::fitSectionScale(0.0, 0.0, 550, 300), 1.0);
}

TEST(BoardPicture, ComposesWhatTheModeDraws) {
  struct Case {
    int mode;
    bool blue;  // the outline or the deck line
    bool rocker;
    bool flatAreas;
    bool vMarkers;
  };
  const Case cases[] = {
      {0, true, false, false, false}, {1, true, true, false, true},
      {4, true, false, true, false},  {5, true, true, true, true},
      {6, true, false, false, false}, {7, false, true, false, true},
      {8, true, true, true, true},    {2, false, false, false, false},
  };
  for (const Case& c : cases) {
    board::BoardRecord board = testing::shortboard();
    canvas::RecordingCanvas canvas(800, 300);
    PictureOptions options;
    options.rulers = true;
    // The result is an optional error, so an empty one means the picture was composed.
    ASSERT_FALSE(composeBoardPicture(canvas, board, c.mode, options)) << c.mode;
    bool blue = false, rocker = false, flatAreas = false, vMarkers = false;
    for (const canvas::DrawnFigure& f : canvas.figures()) {
      if (f.kind == canvas::DrawnFigure::Kind::Polyline) {
        // Colour is the only way to tell the lines apart here, and the outline and the deck line
        // share one, hence the single flag for both. The flags gather over all figures, so one
        // matching polyline is enough.
        blue |= f.pen.color == shapelib::draw_colors::kOutline;
        rocker |= f.pen.color == shapelib::draw_colors::kRocker;
        flatAreas |= f.pen.color == shapelib::draw_colors::kFlatArea;
      }
      vMarkers |= f.kind == canvas::DrawnFigure::Kind::Text && f.text == "V Max.";
    }
    EXPECT_EQ(blue, c.blue) << c.mode;
    EXPECT_EQ(rocker, c.rocker) << c.mode;
    EXPECT_EQ(flatAreas, c.flatAreas) << c.mode;
    EXPECT_EQ(vMarkers, c.vMarkers) << c.mode;
  }
}

TEST(BoardPicture, ABoardOfNoLengthIsAFitError) {
  board::BoardRecord board = testing::shortboard();
  // The bow's plan position is the length the fit divides by. Zero must come back as an error, not
  // as an infinite scale.
  board.PlanPosition[board::kPlanBow] = 0;
  canvas::RecordingCanvas canvas(800, 300);
  const auto error = composeBoardPicture(canvas, board, 0, PictureOptions{});
  ASSERT_TRUE(error);
  EXPECT_EQ(*error, planFitError("Division by zero"));
}

TEST(BoardPicture, EachKindIsAWellFormedSvgWithItsLines) {
  struct Case {
    int mode;       // -1: the rail section at 88 cm
    int polylines;  // at least
    const char* mark;
  };
  const Case cases[] = {
      {4, 5, "stroke=\"#0000a0\""},  // outline, tuck and deck edge lines
      {5, 4, "stroke=\"#a00000\""},  // rocker, deck, rail and tuck lines
      {-1, 1, "The Rail at 88.00cm from the stern"},
  };
  for (const Case& c : cases) {
    board::BoardRecord board = testing::shortboard();
    canvas::SvgCanvas canvas(800, 300);
    PictureOptions options;
    options.rulers = options.markers = options.antialias = true;
    if (c.mode < 0) {
      shapelib::drawSectionPicture(canvas, shapelib::BoardShape(board), 88.0,
                                   units::DisplayUnits::Metric, true);
    } else {
      ASSERT_FALSE(composeBoardPicture(canvas, board, c.mode, options));
    }
    const std::string svg = canvas.svg();
    std::map<std::string, int> counts;
    EXPECT_EQ(wellFormedRoot(svg, counts), "svg");
    EXPECT_GE(counts["polyline"], c.polylines);
    EXPECT_NE(svg.find(c.mark), std::string::npos) << c.mark;
    // A coordinate that is not a finite number would still leave well-formed XML, so it has to be
    // looked for separately. The search covers the whole text, captions included.
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
  }
}

// The command-line tool, when it has been built beside these tests.
TEST(KorDraw, WritesAWellFormedSvgForEachKind) {
  const std::filesystem::path kor = std::filesystem::path(KOR_BINARY_DIR) / "tools/kor/kor";
  // The tool is a separate build target, so its absence skips the test instead of failing it.
  if (!std::filesystem::exists(kor)) GTEST_SKIP() << "kor is not built";
  kor::testing::TempFolder folder;
  const auto board = folder / "board.KV5";
  ASSERT_TRUE(board::WriteBoardFile(board, testing::shortboard()).ok());
  const std::vector<std::string> kinds = {"--plan", "--foil", "--rail 36in"};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const auto out = folder / ("picture" + std::to_string(k) + ".svg");
    // The paths are quoted in case the temporary folder's name holds a space. The kind stays
    // unquoted because the shell must split "--rail 36in" into two arguments.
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
  // A refusal must also leave no file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(folder / "off.svg"));
}

}  // namespace
}  // namespace kor::designer
