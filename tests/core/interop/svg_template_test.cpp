#include "core/interop/svg_template.h"

#include <gtest/gtest.h>

#include <regex>

namespace kor::interop {
namespace {

DxfDrawing fixture() {
  DxfDrawing d;
  d.addLayer("OUTLINE", 5);
  d.addLayer("TEXT", 7);
  d.polylines.push_back({"OUTLINE", {{0, 0}, {1000, 0}, {1000, 200}}, true});
  d.texts.push_back({"TEXT", {10, -20}, 5.0, "Fish & Chips <5'8\">"});
  return d;
}

// The page is the drawing plus 10 mm each side, one unit a millimetre, the
// y axis turned so the drawing's up is up on the sheet; a group per layer,
// the texts in theirs, escaped.
TEST(SvgTemplate, MillimetrePageWithOneGroupPerLayer) {
  const std::string svg = encodeSvg(fixture(), "A & B");
  EXPECT_NE(svg.find("width=\"1020mm\" height=\"240mm\" viewBox=\"-10 -210 1020 240\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<title>A &amp; B</title>"), std::string::npos);
  const std::regex outline(
      "<g id=\"OUTLINE\"[^>]*>\\n<polygon points=\"0,0 1000,0 1000,-200\"/>\\n</g>");
  EXPECT_TRUE(std::regex_search(svg, outline)) << svg;
  const std::regex text(
      "<g id=\"TEXT\"[^>]*>\\n<text x=\"10\" y=\"20\" font-size=\"5\"[^>]*>"
      "Fish &amp; Chips &lt;5'8&quot;&gt;</text>\\n</g>");
  EXPECT_TRUE(std::regex_search(svg, text)) << svg;
  EXPECT_NE(svg.find("stroke-width=\"0.35\""), std::string::npos);
}

}  // namespace
}  // namespace kor::interop
