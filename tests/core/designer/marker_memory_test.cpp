/*
 * Checks the memory that lets a marker be moved without repainting the view. For each slot
 * MarkerMemory keeps the last marker and returns it as the part to erase, together with the new
 * one to draw. Painting happens in an exclusive-or mode, where drawing the same marker twice
 * removes it, so the erase part must match the earlier drawing exactly. Clearing forgets the
 * markers, and the next one then starts afresh.
 */
#include "core/designer/marker_memory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/canvas/recording_canvas.h"

namespace kor::designer {
namespace {

using canvas::Point;
// Unlike the black that some slots force, so a replaced colour shows.
constexpr canvas::Color kRed{255, 0, 0};

TEST(MarkerMemoryTest, SecondMoveErasesTheFirstMarker) {
  MarkerMemory markers;
  // With a last argument of 1 there is a single point, its height negated for the view.
  const auto first = markers.DrawPointMarker(1, 60, 20, kRed, 1);
  EXPECT_TRUE(first.erase.empty());
  EXPECT_EQ(first.draw, (std::vector<Point>{{60, -20}}));
  const auto second = markers.DrawPointMarker(1, 70, 22, kRed, 1);
  EXPECT_EQ(second.erase, first.draw);
  EXPECT_EQ(second.draw, (std::vector<Point>{{70, -22}}));
  EXPECT_EQ(second.colour, kRed);
}

TEST(MarkerMemoryTest, AfterAClearTheFirstMoveErasesNothing) {
  MarkerMemory markers;
  markers.DrawPointMarker(3, 60, 20, kRed, 1);
  // After the view has been wiped, an erase would paint a stray marker instead of removing one.
  markers.clear();
  EXPECT_FALSE(markers.pointDrawn(3));
  EXPECT_TRUE(markers.DrawPointMarker(3, 70, 20, kRed, 1).erase.empty());
}

TEST(MarkerMemoryTest, PlanShapeMarksBothHalvesAndSlotTwoIsBlack) {
  MarkerMemory markers;
  // A last argument of 0 adds the mirrored half; the red passed in is ignored for this slot.
  const auto drawing = markers.DrawPointMarker(2, 60, 20, kRed, 0);
  EXPECT_EQ(drawing.draw, (std::vector<Point>{{60, 20}, {60, -20}}));
  EXPECT_EQ(drawing.colour, canvas::colors::kBlack);
  const auto pair = markers.DrawPointMarkerPair(4, 60, 2, 9, kRed, 1);
  EXPECT_EQ(pair.draw, (std::vector<Point>{{60, -2}, {60, -9}}));
}

TEST(MarkerMemoryTest, AngleMarkerStartsWithACircleThenErasesItsSegment) {
  MarkerMemory markers;
  const ViewScale scale{2, 3, 5, -300, false};
  const auto first = markers.DrawAngleMarker(1, 30, 10, 200, 0, kRed, scale, 0, 6);
  ASSERT_TRUE(first.circleCentre.has_value());
  EXPECT_EQ(*first.circleCentre, (Point{60, -30}));
  EXPECT_DOUBLE_EQ(first.circleRadius, 10);  // 0.025 x 200 cm x 2
  EXPECT_FALSE(first.erase.has_value());
  EXPECT_EQ(first.draw, (Segment{{50, -30}, {70, -30}}));

  // The half length is 0.025 x 200 = 5 units. At 45 degrees that is 3.54 each way, scaled to 7.07
  // pixels across and 10.6 down, around the centre (60, -30).
  const auto second = markers.DrawAngleMarker(1, 30, 10, 200, std::atan(1.0), kRed, scale, 0, 6);
  EXPECT_FALSE(second.circleCentre.has_value());
  EXPECT_EQ(second.erase, first.draw);
  EXPECT_EQ(second.draw, (Segment{{53, -19}, {67, -41}}));  // ends rounded to whole pixels

  markers.clearAngleFlags(0, 4);
  EXPECT_TRUE(markers.DrawAngleMarker(1, 30, 10, 200, 0, kRed, scale, 0, 6).circleCentre);
}

TEST(MarkerMemoryTest, MidDeckAngleMarkerIsBlackInFoilViews) {
  MarkerMemory markers;
  const ViewScale scale{2, 2, 5, -500, false};
  EXPECT_EQ(markers.DrawAngleMarker(2, 100, 6.35, 240, 0, kRed, scale, 1, 6.35f).colour,
            canvas::colors::kBlack);
  EXPECT_EQ(markers.DrawAngleMarker(2, 100, 6.35, 240, 0, kRed, scale, 0, 6.35f).colour, kRed);
}

TEST(MarkerMemoryTest, DrawsInExclusiveOrAndRestoresTheCanvas) {
  canvas::RecordingCanvas canvas;
  MarkerMemory markers;
  // This drawing is not painted, so the canvas below holds only what the second one brings.
  markers.DrawPointMarker(1, 10, 5, kRed, 1);
  drawPointMarker(canvas, markers.DrawPointMarker(1, 20, 5, kRed, 1));
  // Two crosses: the old one erased, the new one drawn; each a circle and two lines.
  ASSERT_EQ(canvas.figures().size(), 6u);
  for (const auto& figure : canvas.figures()) {
    EXPECT_EQ(figure.mode, canvas::RasterMode::NotXorPen);
    EXPECT_EQ(figure.pen.color, kRed);
  }
  EXPECT_EQ(canvas.figures()[0].kind, canvas::DrawnFigure::Kind::Circle);
  EXPECT_EQ(canvas.figures()[0].radius, 3);
  EXPECT_EQ(canvas.figures()[3].points[0], (Point{20, -5}));
  // Left in exclusive-or mode, whatever is drawn next would come out in wrong colours.
  EXPECT_EQ(canvas.rasterMode(), canvas::RasterMode::CopyPen);
}

}  // namespace
}  // namespace kor::designer
