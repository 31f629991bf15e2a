/*
 * Checks how rail cross-sections are placed along the board, fitted to a picture, drawn and put
 * into words. The sections come from a board shape, a frame turns their width and thickness into a
 * scale and an origin, and the drawing uses section and frame together. Positions are measured
 * from the stern, and a section without width must pass through fitting and drawing without an
 * outline.
 */
#include "core/rails/rail_sections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/canvas/recording_canvas.h"
#include "core/rails/rail_pictures.h"
#include "tests/support/test_boards.h"

namespace kor::rails {
namespace {

using canvas::DrawnFigure;

TEST(RailSections, StandWhereTheEngineBlendsTheRails) {
  const auto record = kor::testing::shortboard();
  const shapelib::BoardShape shape(record);
  const auto sections = railSections(shape);
  for (std::size_t k = 0; k < sections.size(); ++k) {
    EXPECT_DOUBLE_EQ(sections[k].position, shape.railStations()[k]);
    // At a station the blend must give back the stored rail exactly, with nothing of its
    // neighbours mixed in.
    EXPECT_EQ(shape.rail(sections[k].position), record.SectionRails[k]);
    EXPECT_TRUE(sections[k].drawable());
  }
  EXPECT_DOUBLE_EQ(sections[2].width, 2.0 * shape.halfWidth(sections[2].position));
}

TEST(RailSections, SliceRunsFromTheSternToTheBow) {
  EXPECT_DOUBLE_EQ(slicePosition(0, 1000, 182.88), 0.0);
  EXPECT_DOUBLE_EQ(slicePosition(1000, 1000, 182.88), 182.88);
  // Step over steps times length: 250 / 1000 * 200 = 50.
  EXPECT_DOUBLE_EQ(slicePosition(250, 1000, 200.0), 50.0);
}

TEST(RailSections, SectionWithoutWidthShowsItsNumbersAndNoOutline) {
  // A pointed nose: no width at the bow; the stern section of a board shorter
  // than 10 cm lies beyond it.
  auto record = kor::testing::shortboard();
  const shapelib::BoardShape shape(record);
  const RailSection tip = sectionAt(shape, shape.foilLength());
  EXPECT_FALSE(tip.drawable());
  canvas::RecordingCanvas canvas(400, 300);
  // The width is zero here, so a scale found by dividing by it alone would be infinite.
  const RailFrame frame = fitRailFrame(tip.width, tip.thickness, RailView::Whole, 400, 300);
  EXPECT_TRUE(std::isfinite(frame.scale));
  drawRailSection(canvas, tip, record.SectionRails[4], frame, "Bow", units::DisplayUnits::Metric,
                  false);
  int texts = 0;
  for (const DrawnFigure& f : canvas.figures()) {
    ASSERT_EQ(f.kind, DrawnFigure::Kind::Text);
    ++texts;
  }
  EXPECT_EQ(texts, 4);
}

TEST(RailSections, HalfViewPutsTheStringerOnTheRightEdge) {
  const RailFrame whole = fitRailFrame(50.0, 6.0, RailView::Whole, 440, 300);
  const RailFrame half = fitRailFrame(50.0, 6.0, RailView::Half, 440, 300);
  // Both views fill 400 of the 440 pixels: 50 * 8 for the whole section, 25 * 16 for half of it.
  EXPECT_DOUBLE_EQ(whole.scale, 8.0);
  EXPECT_DOUBLE_EQ(half.scale, 16.0);
  EXPECT_DOUBLE_EQ(whole.originX, 220.0);
  EXPECT_DOUBLE_EQ(half.originX, 438.0);
  // Too thick for the height: the thickness fits 1/1.05 of the room between
  // the 30 pixels below and the four lines of numbers (65 pixels) above.
  EXPECT_DOUBLE_EQ(fitRailFrame(50.0, 60.0, RailView::Whole, 440, 300).scale, 205.0 / 63.0);
}

TEST(RailSections, ReadoutAndValuesTable) {
  EXPECT_EQ(railReadout(25.4, 2.54, units::DisplayUnits::Imperial),
            " - [Wide=10.00in][Height=1.00in]");
  EXPECT_EQ(railReadout(12.345, 0.5, units::DisplayUnits::Metric),
            " - [Wide=12.35cm][Height=0.50cm]");
  std::array<board::RailShape, kSectionCount> rails{};
  // Cells show either the stored fraction or what is left to one: B[1] = 0.9 reads 90.0%, while
  // B[0] = 0.8 reads 20.0%.
  rails[2].A = {0.25f, 0.75f, 0.5f, 0.6f};
  rails[2].B = {0.8f, 0.9f, 0.4f, 0.1f};
  const auto blocks = valuesTable(rails);
  EXPECT_EQ(blocks[0][2].name, "Mid");
  EXPECT_EQ(blocks[0][2].cells, (std::array<std::string, 4>{"25.0%", "20.0%", "50.0%", "40.0%"}));
  EXPECT_EQ(blocks[1][2].cells, (std::array<std::string, 4>{"25.0%", "60.0%", "90.0%", "10.0%"}));
}

}  // namespace
}  // namespace kor::rails
