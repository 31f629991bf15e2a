/*
 * Checks the DXF writer by reading its output back and comparing the result with the drawing that
 * went in. The small fixture goes through text in memory, while the cut drawing of a whole board
 * goes through a file on disk. The last test feeds the reader text that is no complete drawing and
 * expects one fixed message.
 */
#include "core/interop/dxf_file.h"

#include <gtest/gtest.h>

#include "core/interop/dxf_board_drawing.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::interop {
namespace {

// The coordinates include negative, fractional and very small values (1e-4), and the text contains
// both quote marks, so number formatting and text handling are both put to work. One polyline is
// closed and one open, which gives the summary one of each to count.
DxfDrawing fixture() {
  DxfDrawing d;
  d.addLayer("OUTLINE", 5);
  d.addLayer("MARKS", 3);
  d.addLayer("TEXT", 7);
  d.polylines.push_back(
      {"OUTLINE", {{0, 0}, {1828.8, -0.125}, {1828.8, 247.65}, {0.5, 247.65}}, true});
  d.polylines.push_back({"MARKS", {{-3.25, 1e-4}, {12, 5}}, false});
  d.lines.push_back({"MARKS", {304.8, -10}, {304.8, 10}});
  d.texts.push_back({"TEXT", {10, -50}, 8.0, "Shortboard 6'0\" plan"});
  return d;
}

// What dxflib reads back is what was drawn: layers with their colours, the
// closed flag, every vertex, lines and texts on their layers.
TEST(DxfFile, ReadsBackWhatItWrote) {
  const DxfDrawing d = fixture();
  const std::string text = encodeDxf(d);
  // A DXF file alternates lines of group code and value. These searches fix the padding of the
  // codes too, so a change in spacing fails here even if readers would accept it.
  EXPECT_NE(text.find("$ACADVER\n  1\nAC1009\n"), std::string::npos);
  EXPECT_NE(text.find("$INSUNITS\n 70\n4\n"), std::string::npos);
  EXPECT_NE(text.find("POLYLINE"), std::string::npos);
  const auto back = readDxfSummary(text);
  ASSERT_TRUE(back) << back.error().message;
  EXPECT_EQ(back->drawing.layers, d.layers);
  ASSERT_EQ(back->drawing.polylines.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& got = back->drawing.polylines[i];
    const auto& want = d.polylines[i];
    EXPECT_EQ(got.layer, want.layer);
    EXPECT_EQ(got.closed, want.closed);
    ASSERT_EQ(got.points.size(), want.points.size());
    for (std::size_t k = 0; k < got.points.size(); ++k) {
      // Coordinates pass through decimal text, so they are compared within a millionth of a
      // millimetre.
      EXPECT_NEAR(got.points[k].x, want.points[k].x, 1e-6);
      EXPECT_NEAR(got.points[k].y, want.points[k].y, 1e-6);
    }
  }
  EXPECT_EQ(back->drawing.lines, d.lines);
  ASSERT_EQ(back->drawing.texts.size(), 1u);
  EXPECT_EQ(back->drawing.texts[0].text, d.texts[0].text);
  EXPECT_EQ(back->drawing.texts[0].layer, "TEXT");
  EXPECT_EQ(back->layers, 3);
  EXPECT_EQ(back->closedContours, 1);
  EXPECT_EQ(back->openPolylines, 1);
  // The size comes from the bounds of the named layer: y runs from -0.125 to 247.65, which is
  // 247.775 and prints as 247.8.
  EXPECT_EQ(dxfCheckLine(*back, "OUTLINE"),
            "DXF written: 3 layers, 1 closed contours, outline 1828.8 x 247.8 mm as read back");
}

TEST(DxfFile, WritesSafelyAndChecksTheFileOnDisk) {
  testing::TempFolder folder;
  const auto summary = writeDxfFile(folder / "board.dxf", boardCutDrawing(testing::shortboard()));
  ASSERT_TRUE(summary) << summary.error().message;
  EXPECT_EQ(summary->layers, 8);
  EXPECT_EQ(summary->openPolylines, 0);
  // The bounds are kept by layer name, so this also shows that the section's layer holds something
  // measurable.
  EXPECT_EQ(summary->layerBounds.count("SECTION_5"), 1u);

  // The parent folder does not exist; the writer reports that instead of creating it.
  const auto missing = writeDxfFile(folder / "none" / "board.dxf", fixture());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, "That path doesn't exist.");
}

TEST(DxfFile, ForeignOrTruncatedTextIsNotADrawing) {
  const std::string whole = encodeDxf(fixture());
  // Nothing at all, the start of another format, and the first third of a real drawing must all
  // end in the same message.
  for (const std::string& text : {std::string(), std::string("solid board\nfacet normal 0 0 1\n"),
                                  whole.substr(0, whole.size() / 3)}) {
    const auto back = readDxfSummary(text);
    ASSERT_FALSE(back) << text.size();
    EXPECT_EQ(back.error().message, "The file is not a DXF drawing that can be read.");
  }
}

}  // namespace
}  // namespace kor::interop
