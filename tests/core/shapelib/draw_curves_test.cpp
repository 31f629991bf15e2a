#include "core/shapelib/draw_curves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/canvas/recording_canvas.h"
#include "core/shapelib/draw_flat_areas.h"
#include "core/shapelib/draw_rocker_scan.h"
#include "core/shapelib/draw_style.h"
#include "core/shapelib/shape_library.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

using canvas::DrawnFigure;
using canvas::Point;
using canvas::RecordingCanvas;
using Kind = DrawnFigure::Kind;

// The design view's mapping: the stern 5 pixels in, the zero line at y = 300.
constexpr double kMarginX = 5.0, kZeroY = 300.0;

RecordingCanvas viewCanvas() {
  RecordingCanvas canvas(1600, 600);
  canvas.setWindowOrigin(-kMarginX, -kZeroY);
  return canvas;
}

// Device point of a board point (cm, heights up).
Point device(double x, double y, double xScale, double yScale) {
  return {x * xScale + kMarginX, kZeroY - y * yScale};
}

std::vector<const DrawnFigure*> figuresOf(const RecordingCanvas& canvas, Kind kind) {
  std::vector<const DrawnFigure*> out;
  for (const auto& f : canvas.figures()) {
    if (f.kind == kind) out.push_back(&f);
  }
  return out;
}

double nearest(const std::vector<Point>& points, Point p) {
  double best = 1e300;
  for (const Point& q : points) best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
  return best;
}

board::BoardRecord wingerBoard() {
  auto record = testing::shortboard();
  record.HasWingers = board::kTrue;
  record.WingerCount = 2;
  record.BezierKnot[1] = {15.0f, 26.0f};
  record.BezierKnot[3] = {22.0f, 30.0f};
  placeKnots(record);
  testing::handlesOnKnots(record);
  return record;
}

struct Scales {
  double x, y;
};
void PrintTo(const Scales& s, std::ostream* os) { *os << s.x << " x " << s.y << " px/cm"; }

class OutlineAtScale : public ::testing::TestWithParam<Scales> {};

// The outline is one polyline through every station and winger point, and
// fine enough that no chord strays half a pixel from the curve.
TEST_P(OutlineAtScale, PassesThroughTheStationsAndFollowsTheCurve) {
  const Scales s = GetParam();
  for (auto record : {testing::shortboard(), wingerBoard()}) {
    const BoardShape shape(record);
    RecordingCanvas canvas = viewCanvas();
    PLANDRAW(canvas, record, s.x, s.y, board::kTrue, 0, 0, 100.0f, 0, 0, 0);
    const auto lines = figuresOf(canvas, Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    const auto& points = lines[0]->points;

    const PiecewiseCurve& curve = shape.planCurve();
    for (std::size_t k = 0; k <= curve.size(); ++k) {
      const double x = k < curve.size() ? curve.segment(k).x0() : curve.end();
      const double half = shape.planHalfWidth(x);
      EXPECT_LT(nearest(points, device(x, half, s.x, s.y)), 0.5) << "upper, point " << k;
      EXPECT_LT(nearest(points, device(x, -half, s.x, s.y)), 0.5) << "lower, point " << k;
    }
    // Every chord of the upper half stays on the curve at its midpoint, and
    // the points lie about one to two pixels apart.
    double longest = 0.0;
    std::size_t upper = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      const Point a = points[i], b = points[i + 1];
      if (a.y > kZeroY || b.y > kZeroY || !(b.x > a.x)) continue;
      ++upper;
      longest = std::max(longest, std::hypot(b.x - a.x, b.y - a.y));
      const double midX = ((a.x + b.x) / 2 - kMarginX) / s.x;
      const double curveY = kZeroY - shape.planHalfWidth(midX) * s.y;
      EXPECT_NEAR((a.y + b.y) / 2, curveY, 0.5) << "chord at x = " << midX;
    }
    EXPECT_LE(longest, 2.5);
    const double pixels = shape.planLength() * s.x;
    EXPECT_GT(upper, static_cast<std::size_t>(pixels / 2.0));
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, OutlineAtScale,
                         ::testing::Values(Scales{8.7, 8.7}, Scales{2.0, 2.0}, Scales{30.0, 30.0},
                                           Scales{8.7, 40.0}));

TEST(PlanDraw, BothHalvesAreAMirroredClosedOutlineAndOneHalfSitsOnTheCentreLine) {
  auto record = testing::shortboard();
  const double scale = 8.0;

  RecordingCanvas both = viewCanvas();
  PLANDRAW(both, record, scale, scale, board::kTrue, 0, 0, 100.0f, 0, 0, 0);
  const auto& closed = figuresOf(both, Kind::Polyline).at(0)->points;
  ASSERT_GE(closed.size(), 4u);
  EXPECT_EQ(closed.front(), closed.back());
  // Point i of the upper half and point n - i of the lower half mirror each
  // other (the lower stern corner, point 0 and point n, mirrors point 1).
  const std::size_t n = closed.size() - 1;
  for (std::size_t i = 1; i < n; ++i) {
    EXPECT_DOUBLE_EQ(closed[i].x, closed[n + 1 - i].x);
    EXPECT_DOUBLE_EQ(closed[i].y - kZeroY, kZeroY - closed[n + 1 - i].y);
  }

  RecordingCanvas half = viewCanvas();
  PLANDRAW(half, record, scale, scale, board::kFalse, 0, 0, 100.0f, 0, 0, 0);
  const auto& open = figuresOf(half, Kind::Polyline).at(0)->points;
  EXPECT_EQ(open.front(), (Point{kMarginX, kZeroY}));  // stern edge from the centre line
  EXPECT_EQ(open.back().y, kZeroY);                    // down to it at the bow
  for (const Point& p : open) EXPECT_LE(p.y, kZeroY);
  // The upper half of both drawings is the same line.
  EXPECT_EQ(2 * open.size() - 2, closed.size());
}

// Markers sit on the stations in the point colours when asked for, and only
// then; a marker's colour follows the point, not its place in the drawing.
TEST(CurveMarkers, StandOnTheStationsInThePointColours) {
  auto plain = testing::shortboard();
  auto winged = wingerBoard();
  const double s = 8.0;
  struct Case {
    const char* name;
    board::BoardRecord* record;
    int curve;  // 0 plan, 1 deck, 2 rocker
    std::vector<int> colours;
  };
  const Case cases[] = {
      {"plan", &plain, 0, {0, 1, 2, 3, 4}},
      {"plan with wingers", &winged, 0, {0, 5, 6, 1, 2, 3, 4}},
      {"deck", &plain, 1, {0, 1, 2, 3, 4, 5}},
      {"rocker", &plain, 2, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BoardShape shape(*c.record);
    for (const board::Integer markers : {board::kTrue, board::kFalse}) {
      RecordingCanvas canvas = viewCanvas();
      if (c.curve == 0) PLANDRAW(canvas, *c.record, s, s, board::kFalse, markers, 0, 100, 0, 0, 0);
      if (c.curve == 1) DECKDRAW(canvas, *c.record, s, s, markers, 0, 100, 0, 0, 0);
      if (c.curve == 2) ROCKERDRAW(canvas, *c.record, s, s, markers, 0, 100, 0, 0);
      const auto circles = figuresOf(canvas, Kind::Circle);
      if (!markers) {
        EXPECT_TRUE(circles.empty());
        continue;
      }
      ASSERT_EQ(circles.size(), c.colours.size());
      for (std::size_t k = 0; k < circles.size(); ++k) {
        double x, y;
        if (c.curve == 0) {
          const auto& curve = shape.planCurve();
          x = k < curve.size() ? curve.segment(k).x0() : curve.end();
          y = shape.planHalfWidth(x);
        } else {
          x = shape.foilStation(static_cast<int>(k));
          y = c.curve == 1 ? shape.deck(x) : shape.rocker(x);
        }
        const Point at = circles[k]->points[0];
        EXPECT_NEAR(at.x, device(x, y, s, s).x, 1e-9) << k;
        EXPECT_NEAR(at.y, device(x, y, s, s).y, 1e-9) << k;
        EXPECT_EQ(circles[k]->pen.color, kPointColours[c.colours[k]]) << k;
      }
    }
  }
}

TEST(CurveMarkers, BothHalvesOfThePlanAreMarked) {
  auto record = testing::shortboard();
  RecordingCanvas canvas = viewCanvas();
  PLANDRAW(canvas, record, 8, 8, board::kTrue, board::kTrue, 0, 100, 0, 0, 0);
  EXPECT_EQ(figuresOf(canvas, Kind::Circle).size(), 10u);
}

// On a printer the curves are black and thicker, the caller's pen style
// stays, and the station measures are written in the chosen units.
TEST(PrinterDrawing, BlackThickLinesAndMeasuresInTheUnits) {
  auto record = testing::shortboard();
  for (const board::Integer printer : {board::kFalse, board::kTrue}) {
    for (const board::Integer units : {0, 1}) {
      RecordingCanvas canvas = viewCanvas();
      canvas.setPen({canvas::colors::kBlack, 1.0, canvas::PenStyle::Dash});
      PLANDRAW(canvas, record, 8, 8, board::kFalse, 0, 0, 50, printer, units, 0);
      const DrawnFigure& outline = *figuresOf(canvas, Kind::Polyline).at(0);
      EXPECT_EQ(outline.pen.style, canvas::PenStyle::Dash);
      const auto texts = figuresOf(canvas, Kind::Text);
      if (!printer) {
        EXPECT_EQ(outline.pen.color, draw_colors::kOutline);
        EXPECT_EQ(outline.pen.width, kScreenPenWidth);
        EXPECT_TRUE(texts.empty());
        continue;
      }
      EXPECT_EQ(outline.pen.color, canvas::colors::kBlack);
      EXPECT_EQ(outline.pen.width, kPrinterPenWidth);
      ASSERT_EQ(texts.size(), 3u);
      // The mid station's full width, 49.5 cm.
      EXPECT_EQ(texts[1]->text, units == 0 ? "49.50cm" : "19.488in");
    }
  }
}

// Drawing gives the canvas back as it found it, and hands the antialias flag
// to the figures it draws.
TEST(CurveDrawing, AntialiasReachesTheFiguresAndTheStateIsGivenBack) {
  auto record = testing::shortboard();
  RecordingCanvas canvas = viewCanvas();
  const canvas::Pen pen{canvas::colors::kGreen, 2.0, canvas::PenStyle::DashDot};
  canvas.setPen(pen);
  PLANDRAW(canvas, record, 8, 8, board::kTrue, board::kTrue, board::kTrue, 100, 0, 0, 1);
  DECKDRAW(canvas, record, 8, 8, 0, 0, 100, 0, 0, 0);
  bool plan = true;
  for (const auto& f : canvas.figures()) {
    if (f.kind == Kind::Polyline && f.pen.color == draw_colors::kDeck && !f.antialias) plan = false;
    EXPECT_EQ(f.antialias, plan);
  }
  EXPECT_FALSE(plan);
  EXPECT_EQ(canvas.pen(), pen);
  EXPECT_FALSE(canvas.antialias());
  EXPECT_TRUE(canvas.fillTransparent());
  EXPECT_EQ(canvas.rasterMode(), canvas::RasterMode::CopyPen);
}

// The curvature comb: teeth only when asked, and on a straight piece none
// stick out.
TEST(CurveAnalysis, CombTeethFollowTheCurvature) {
  auto record = testing::boxBoard();
  RecordingCanvas off = viewCanvas();
  ROCKERDRAW(off, record, 8, 8, 0, 0, 100, 0, 0);
  EXPECT_TRUE(figuresOf(off, Kind::Line).empty());

  RecordingCanvas on = viewCanvas();
  ROCKERDRAW(on, record, 8, 8, 0, board::kTrue, 100, 0, 0);
  const auto teeth = figuresOf(on, Kind::Line);
  ASSERT_FALSE(teeth.empty());
  for (const DrawnFigure* tooth : teeth) {
    EXPECT_NEAR(tooth->points[0].y, tooth->points[1].y, 1e-9);  // flat rocker: no curvature
  }

  auto curved = testing::shortboard();
  RecordingCanvas comb = viewCanvas();
  ROCKERDRAW(comb, curved, 8, 8, 0, board::kTrue, 100, 0, 0);
  double longest = 0.0;
  for (const DrawnFigure* t : figuresOf(comb, Kind::Line)) {
    longest = std::max(longest, std::abs(t->points[1].y - t->points[0].y));
  }
  EXPECT_GT(longest, 5.0);
}

// The elliptical stern curve alone, drawn in the caller's exclusive-or mode:
// drawn twice it is the same figures, so the second erases the first.
TEST(TailCurve, DrawsTheSternCurveInTheCallersModeAndRepeatsExactly) {
  auto record = testing::shortboard();
  const BoardShape shape(record);
  RecordingCanvas canvas = viewCanvas();
  canvas.setRasterMode(canvas::RasterMode::NotXorPen);
  eliptical_curve(canvas, record, 8, 8, board::kTrue);
  eliptical_curve(canvas, record, 8, 8, board::kTrue);
  const auto& figures = canvas.figures();
  ASSERT_EQ(figures.size(), 4u);  // both halves, twice
  EXPECT_EQ(figures[0].points, figures[2].points);
  EXPECT_EQ(figures[1].points, figures[3].points);
  for (const auto& f : figures) EXPECT_EQ(f.mode, canvas::RasterMode::NotXorPen);
  const auto& upper = figures[0].points;
  EXPECT_EQ(upper.front(), device(0.0, shape.planHalfWidth(0.0), 8, 8));
  EXPECT_NEAR(upper.back().x, device(shape.planStation(1), 0, 8, 8).x, 1e-9);
  EXPECT_NEAR(upper.back().y, device(0, shape.planHalfWidth(shape.planStation(1)), 8, 8).y, 1e-9);
  // The elliptical curve is steep at the stern: its first step rises more
  // than it runs.
  EXPECT_GT(upper[0].y - upper[1].y, upper[1].x - upper[0].x);
}

TEST(FlatAreas, TuckAndRailLinesComeFromTheSections) {
  auto record = testing::shortboard();
  const BoardShape shape(record);
  const double s = 8.0;
  const double mid = shape.railStations()[2];
  const HalfSection section = shape.section(mid);

  RecordingCanvas plan = viewCanvas();
  PLANBev(plan, record, s, s, board::kTrue);
  const auto planLines = figuresOf(plan, Kind::Polyline);
  ASSERT_EQ(planLines.size(), 4u);  // tuck and deck edge, both halves
  EXPECT_LT(nearest(planLines[0]->points, device(mid, section.tuckPoint().x, s, s)), 1e-6);
  EXPECT_LT(nearest(planLines[1]->points, device(mid, -section.tuckPoint().x, s, s)), 1e-6);
  EXPECT_EQ(planLines[2]->pen.style, canvas::PenStyle::Dot);
  for (const Point& p : planLines[0]->points) {
    const double x = (p.x - kMarginX) / s;
    EXPECT_LE(kZeroY - p.y, shape.planHalfWidth(x) * s + 1e-6);
  }

  RecordingCanvas foil = viewCanvas();
  FOILBev(foil, record, s, s);
  const auto foilLines = figuresOf(foil, Kind::Polyline);
  ASSERT_EQ(foilLines.size(), 2u);  // rail line at the widest point, tuck line
  EXPECT_LT(nearest(foilLines[0]->points, device(mid, section.apex().y, s, s)), 1e-6);
  EXPECT_LT(nearest(foilLines[1]->points, device(mid, section.tuckPoint().y, s, s)), 1e-6);
  for (const Point& p : foilLines[0]->points) {
    const double x = (p.x - kMarginX) / s;
    EXPECT_LE(p.y, kZeroY - shape.rocker(x) * s + 1e-6);
    EXPECT_GE(p.y, kZeroY - shape.deck(x) * s - 1e-6);
  }
}

TEST(SandwichLines, MoveInByTheSkinThicknessesAndVanishWithoutSkins) {
  auto record = testing::boxBoard();  // 200 x 50 x 6 cm
  const double s = 4.0;
  RecordingCanvas none = viewCanvas();
  innerP(none, record, s, s);
  innerF(none, record, s, s);
  EXPECT_TRUE(none.figures().empty());

  record.DeckSandwichThickness = 1.0f;
  record.BottomSandwichThickness = 0.5f;
  RecordingCanvas plan = viewCanvas();
  innerP(plan, record, s, s);
  const auto planLines = figuresOf(plan, Kind::Polyline);
  ASSERT_EQ(planLines.size(), 1u);
  const auto& inner = planLines[0]->points;
  EXPECT_NEAR(inner.front().x, device(1.0, 0, s, s).x, 1e-9);  // the stern moved in
  EXPECT_NEAR(inner.front().y, kZeroY, 1e-9);
  EXPECT_LT(nearest(inner, device(100.0, 24.0, s, s)), 0.5);  // 25 cm half width less 1

  RecordingCanvas foil = viewCanvas();
  innerF(foil, record, s, s);
  const auto foilLines = figuresOf(foil, Kind::Polyline);
  ASSERT_EQ(foilLines.size(), 2u);
  EXPECT_LT(nearest(foilLines[0]->points, device(100.0, 5.0, s, s)), 1e-6);  // deck 6 less 1
  EXPECT_LT(nearest(foilLines[1]->points, device(100.0, 0.5, s, s)), 1e-6);  // bottom 0 plus 0.5
}

TEST(RockerScanDrawing, DrawsTheStepsAndMarksTheCrossing) {
  auto record = testing::shortboard();
  const double s = 8.0;
  const float expected = ScanRocker(record, 4.5f, board::kTrue, 0.3f);
  RecordingCanvas canvas = viewCanvas();
  const float x = ScanRocker(canvas, record, 4.5f, board::kTrue, 0.3f, s, s);
  EXPECT_EQ(x, expected);
  EXPECT_NEAR(x, record.FoilPosition[4], 0.01);
  const auto circles = figuresOf(canvas, Kind::Circle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0]->points[0].x, device(x, 0, s, s).x, 1e-3);
  EXPECT_NEAR(circles[0]->points[0].y, device(0, 4.5, s, s).y, 1e-3);
  // Steps of 0.3 cm are 2.4 pixels: every second step gets a tick.
  const auto ticks = figuresOf(canvas, Kind::Line);
  const double scanned = (x - record.FoilPosition[2]) / 0.3;
  EXPECT_NEAR(static_cast<double>(ticks.size()), scanned / 2, 3.0);

  RecordingCanvas never = viewCanvas();
  EXPECT_EQ(ScanRocker(never, record, 50.0f, board::kTrue, 0.3f, s, s), -1.0f);
  EXPECT_TRUE(figuresOf(never, Kind::Circle).empty());
  EXPECT_FALSE(figuresOf(never, Kind::Line).empty());

  RecordingCanvas refused = viewCanvas();
  EXPECT_EQ(ScanRocker(refused, record, 2.0f, board::kTrue, 0.0f, s, s), -1.0f);
  EXPECT_TRUE(refused.figures().empty());
}

// Boards the checks would refuse still draw finite lines.
TEST(CurveDrawing, BrokenBoardsDrawFiniteLines) {
  auto record = testing::shortboard();
  record.PlanPosition[2] = record.PlanPosition[1] - 5.0f;
  record.FoilThickness[3] = -2.0f;
  record.TailRoundness = 0.0f;
  record.FoilPosition[5] = 0.0f;
  RecordingCanvas canvas = viewCanvas();
  PLANDRAW(canvas, record, 8, 8, board::kTrue, board::kTrue, board::kTrue, 100, 0, 0, 0);
  DECKDRAW(canvas, record, 8, 8, board::kTrue, board::kTrue, 100, 0, 0, 0);
  ROCKERDRAW(canvas, record, 8, 8, board::kTrue, board::kTrue, 100, 0, 0);
  PLANBev(canvas, record, 8, 8, board::kTrue);
  FOILBev(canvas, record, 8, 8);
  ASSERT_FALSE(canvas.figures().empty());
  for (const auto& f : canvas.figures()) {
    for (const Point& p : f.points) {
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
  }
}

}  // namespace
}  // namespace kor::shapelib
