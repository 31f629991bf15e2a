/*
 * Checks the drawing routines by running them on a RecordingCanvas and reading back the figures it
 * kept, with their points, pens and raster modes. Curves and rail sections are compared with
 * geometry worked out by hand from the scales passed in. The controls shown during a drag are
 * drawn twice, and the two passes are compared figure by figure. Canvas y grows downwards, so
 * heights and half widths appear negated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/canvas/recording_canvas.h"
#include "core/shapelib/draw_bezier.h"
#include "core/shapelib/draw_curves.h"
#include "core/shapelib/draw_rail.h"
#include "core/shapelib/half_section.h"
#include "core/shapelib/knot_layout.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

using canvas::DrawnFigure;
using canvas::Point;
using canvas::RasterMode;
using canvas::RecordingCanvas;

// Distance of p from the line through a and b.
double offLine(Point p, Point a, Point b) {
  // The cross product divided by the length of ab is the perpendicular distance, so a and b must
  // differ.
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::abs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

TEST(BezierCurve, HandlesOnTheLineDrawTheStraightLineWithItsMirror) {
  struct Case {
    double step;
    std::size_t points;
  };
  // The step sets the number of intervals, rounded up: 1 / 0.3 is 3.33, which makes 4 intervals
  // and 5 points. The curve thus ends on its last knot even when the step does not divide 1.
  for (const Case c : {Case{0.01, 101}, Case{0.1, 11}, Case{0.3, 5}}) {
    RecordingCanvas canvas;
    // Knots (10, 5) and (70, 20); handles on the knots.
    bezier_curv(canvas, c.step, 10, 5, 70, 20, 10, 5, 70, 20, board::kTrue, 4.0, 2.0, 1);
    const auto& figures = canvas.figures();
    ASSERT_EQ(figures.size(), 2u);
    const auto& line = figures[0].points;
    ASSERT_EQ(line.size(), c.points) << c.step;
    // The scales are 4 along and 2 across: (10, 5) lands on (40, -10) and (70, 20) on (280, -40).
    const Point a{40.0, -10.0}, b{280.0, -40.0};
    EXPECT_EQ(line.front(), a);
    EXPECT_EQ(line.back(), b);
    for (const Point& p : line) EXPECT_LT(offLine(p, a, b), 1e-9);
    EXPECT_TRUE(figures[0].antialias);
    // The mirror must have its points in the same order, with just the sign of y changed.
    for (std::size_t i = 0; i < line.size(); ++i) {
      EXPECT_EQ(figures[1].points[i], (Point{line[i].x, -line[i].y}));
    }
    EXPECT_FALSE(canvas.antialias());
  }
}

TEST(BezierCurve, FollowsItsHandlesAndSurvivesABadStep) {
  RecordingCanvas canvas;
  // Halfway, the point is (P0 + 3 H0 + 3 H1 + P1) / 8: x is (0 + 0 + 9 + 3) / 8 = 1.5 and y is (0
  // + 9 + 9 + 0) / 8 = 2.25, negated on the canvas.
  bezier_curv(canvas, 0.5, 0, 0, 3, 0, 0, 3, 3, 3, board::kFalse, 1.0, 1.0, 0);
  const auto& arch = canvas.figures().at(0).points;
  ASSERT_EQ(arch.size(), 3u);
  EXPECT_EQ(arch[1], (Point{1.5, -2.25}));  // B(1/2) = (1.5, 2.25)

  // Advancing by any of these steps would never reach the end of the curve. The call must still
  // return with one figure, of at most 10000 intervals.
  for (const double step : {0.0, -1.0, std::nan("")}) {
    RecordingCanvas bad;
    bezier_curv(bad, step, 0, 0, 3, 0, 0, 3, 3, 3, board::kFalse, 1.0, 1.0, 0);
    ASSERT_EQ(bad.figures().size(), 1u);
    EXPECT_LE(bad.figures()[0].points.size(), 10001u);
  }
}

// A flexi segment whose handles lie on its knots is drawn as the straight
// line between its stations.
TEST(BezierCurve, FlexiOutlineSegmentWithHandlesOnItsKnotsIsStraight) {
  auto record = testing::shortboard();
  record.FlexiSegment[board::kSegTailMid] = board::kTrue;
  testing::handlesOnKnots(record);
  RecordingCanvas canvas;
  PLANDRAW(canvas, record, 8, 8, board::kFalse, 0, 0, 100, 0, 0, 0);
  const Point a{record.PlanPosition[1] * 8.0, -record.PlanWidth[1] / 2.0 * 8.0};
  const Point b{record.PlanPosition[2] * 8.0, -record.PlanWidth[2] / 2.0 * 8.0};
  int inside = 0;
  for (const Point& p : canvas.figures().at(0).points) {
    // Only points strictly between the two stations are tested, since the same figure also holds
    // the rest of the outline.
    if (p.x > a.x && p.x < b.x) {
      ++inside;
      EXPECT_LT(offLine(p, a, b), 1e-6);
    }
  }
  // Makes sure the loop really tested points; with none inside it would pass unnoticed.
  EXPECT_GT(inside, 100);
}

// The animated controls draw in exclusive-or mode whatever mode the canvas
// was in, and give it back; the same call again draws exactly the same
// figures, which erases them.
TEST(ControlsWhileDragging, DrawnTwiceInExclusiveOrTheyLeaveNothing) {
  const PointPair knot{100, -50}, handle{160, -90};
  // The last field is the number of figures one call records, which is also the offset from a
  // figure to its repeat.
  struct Case {
    const char* name;
    void (*draw)(canvas::Canvas&, const PointPair&, const PointPair&);
    std::size_t figures;
  };
  const Case cases[] = {
      {"single",
       [](canvas::Canvas& c, const PointPair& k, const PointPair& h) {
         ani_bez_control(c, 7, k, h);
       },
       3},
      {"double",
       [](canvas::Canvas& c, const PointPair& k, const PointPair& h) {
         ani_dbl_bez_control(c, 1, k, h, 40.0);
       },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    c.draw(canvas, knot, handle);
    c.draw(canvas, knot, handle);
    const auto& figures = canvas.figures();
    // Has to stop the test on a mismatch, because the loop below indexes both halves.
    ASSERT_EQ(figures.size(), 2 * c.figures);
    // Not-xor gives back the old pixel only when the same pixel is hit twice with the same pen, so
    // shape, points, radius and pen must all match exactly.
    for (std::size_t i = 0; i < c.figures; ++i) {
      const DrawnFigure &first = figures[i], &second = figures[i + c.figures];
      EXPECT_EQ(first.kind, second.kind);
      EXPECT_EQ(first.points, second.points);
      EXPECT_EQ(first.radius, second.radius);
      EXPECT_EQ(first.pen, second.pen);
      EXPECT_EQ(first.mode, RasterMode::NotXorPen);
      EXPECT_EQ(second.mode, RasterMode::NotXorPen);
    }
    EXPECT_EQ(canvas.rasterMode(), RasterMode::CopyPen);
  }
}

TEST(ControlsWhileDragging, TheDoubleControlRunsThroughItsKnot) {
  RecordingCanvas canvas;
  // The arm (30, 40) is 50 long, so 25 back from the knot is half of it: (100 - 15, 100 - 20) =
  // (85, 80).
  ani_dbl_bez_control(canvas, 1, {100, 100}, {130, 140}, 25.0);  // a 50-pixel arm
  const DrawnFigure* line = nullptr;
  // Searches by kind, so the test does not depend on whether the line or the marks are drawn
  // first. The pointer refers into the canvas's list, so nothing more may be drawn while it is
  // used.
  for (const auto& f : canvas.figures()) {
    if (f.kind == DrawnFigure::Kind::Line) line = &f;
  }
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->points[0].x, 85.0, 1e-9);  // 25 pixels back along the arm
  EXPECT_NEAR(line->points[0].y, 80.0, 1e-9);
  EXPECT_EQ(line->points[1], (Point{130, 140}));
}

TEST(ControlLine, RunsFromKnotToHandleWithTheirMarks) {
  RecordingCanvas canvas;
  canvas.setPen({canvas::colors::kBlack, 1.0, canvas::PenStyle::Dash});
  bez_control(canvas, {10, 20}, {40, 60});
  const auto& f = canvas.figures();
  // Here the order matters: the line comes first and the handle's circle last.
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].points, (std::vector<Point>{{10, 20}, {40, 60}}));
  EXPECT_EQ(f[0].pen.style, canvas::PenStyle::Dash);  // the caller's pen
  EXPECT_EQ(f[2].kind, DrawnFigure::Kind::Circle);
  EXPECT_EQ(f[2].points[0], (Point{40, 60}));
}

// A rail section is one closed outline, symmetric about the stringer, with
// the bottom at the stringer on the origin and the deck at the thickness.
TEST(RailSection, SymmetricWithItsBottomOnTheOrigin) {
  const board::RailShape rail{{0.20f, 0.50f, 0.50f, 0.80f}, {0.85f, 0.92f, 0.30f, 0.10f}};
  struct Case {
    double vAngle;
    double scale;
  };
  for (const Case c : {Case{0.0, 10.0}, Case{4.0 * testing::kDegree, 25.0}}) {
    RecordingCanvas canvas(600, 300);
    // Recorded points include this origin, which is why the checks below subtract 300 or start
    // from 270.
    canvas.setViewportOrigin(300, 270);
    RDraw(canvas, 6.3, 49.5, c.vAngle, c.scale, c.scale, rail, 1);
    ASSERT_EQ(canvas.figures().size(), 1u);
    const DrawnFigure& section = canvas.figures()[0];
    EXPECT_TRUE(section.antialias);
    const auto& p = section.points;
    ASSERT_GT(p.size(), 50u);
    EXPECT_EQ(p.front(), p.back());
    EXPECT_EQ(p.front(), (Point{300, 270}));  // bottom centre on the origin
    // The outline starts and ends at the bottom centre, so point i and point n - i are mirror
    // images.
    const std::size_t n = p.size() - 1;
    // With y growing downwards the lowest point has the largest y, so lowest takes the maximum and
    // highest the minimum.
    double lowest = -1e9, highest = 1e9, widest = 0.0;
    for (std::size_t i = 0; i <= n; ++i) {
      EXPECT_NEAR(p[i].x - 300, 300 - p[n - i].x, 1e-9);
      EXPECT_NEAR(p[i].y, p[n - i].y, 1e-9);
      lowest = std::max(lowest, p[i].y);
      highest = std::min(highest, p[i].y);
      widest = std::max(widest, p[i].x - 300);
    }
    // Holds for the V bottom too: its centre stays the lowest point of the section.
    EXPECT_NEAR(lowest, 270.0, 1e-9);
    // At scale 10 the deck lies at 270 - 63 = 207, at scale 25 at 270 - 157.5 = 112.5.
    EXPECT_NEAR(highest, 270.0 - 6.3 * c.scale, 1e-9);
    // At scale 25 the half width is 618.75 pixels, beyond the 600-pixel canvas, so this relies on
    // points being recorded unclipped.
    EXPECT_NEAR(widest, 49.5 / 2 * c.scale, 1e-9);
  }
}

}  // namespace
}  // namespace kor::shapelib
