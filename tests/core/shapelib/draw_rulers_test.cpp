#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/canvas/recording_canvas.h"
#include "core/shapelib/rulers.h"

namespace kor::shapelib {
namespace {

using canvas::DrawnFigure;
using units::DisplayUnits;

TEST(RulerSteps, LabelsStandFarEnoughApartAtEveryScale) {
  struct Case {
    double pixelsPerCm;
    DisplayUnits units;
    double majorCm;
    int divisions;
  };
  const Case cases[] = {
      {8.7, DisplayUnits::Metric, 10.0, 10},          // a 6 ft board across 1600 pixels
      {1.0, DisplayUnits::Metric, 100.0, 10},         // 100 px per metre
      {0.3, DisplayUnits::Metric, 200.0, 10},         // 60 px per 2 m, 6 px per 20 cm
      {300.0, DisplayUnits::Metric, 0.2, 10},         // rail pictures: 2 mm, ticks every 0.2 mm
      {8.7, DisplayUnits::Imperial, 3 * 2.54, 3},     // 22 px per inch: 3 in, every inch
      {5.8, DisplayUnits::Imperial, 6 * 2.54, 6},     // 15 px per inch: 6 in
      {1.5, DisplayUnits::Imperial, 24 * 2.54, 12},   // 2 ft; 2 in apart
      {0.5, DisplayUnits::Imperial, 60 * 2.54, 10},   // 5 ft; 6 in apart
      {60.0, DisplayUnits::Imperial, 0.5 * 2.54, 4},  // half inches in eighths
  };
  for (const Case& c : cases) {
    const RulerSteps steps = rulerSteps(c.pixelsPerCm, c.units);
    EXPECT_NEAR(steps.major, c.majorCm, 1e-9) << c.pixelsPerCm;
    EXPECT_EQ(steps.divisions, c.divisions) << c.pixelsPerCm;
    EXPECT_GE(steps.major * c.pixelsPerCm, kMinLabelSpacing);
    EXPECT_GE(steps.major / steps.divisions * c.pixelsPerCm, kMinTickSpacing);
  }
  // No scale makes the ruler loop or divide by zero.
  for (const double bad : {0.0, -3.0, 1e-300, 1e300}) {
    const RulerSteps steps = rulerSteps(bad, DisplayUnits::Metric);
    EXPECT_GT(steps.major, 0.0);
    EXPECT_GE(steps.divisions, 1);
  }
}

std::vector<std::string> topLabels(const canvas::RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const auto& f : canvas.figures()) {
    if (f.kind == DrawnFigure::Kind::Text && f.points[0].y == 9.0) out.push_back(f.text);
  }
  return out;
}

TEST(PlotRulers, TickTextInBothUnitSystemsAndTheOriginLeftForTheDrawing) {
  struct Case {
    int units;
    double xScale;
    std::vector<std::string> first;
  };
  const Case cases[] = {
      {0, 8.7, {"0", "10cm", "20cm", "30cm"}},
      {1, 5.8, {"0", "6in", "12in", "18in"}},
      {1, 0.5, {"0", "5ft", "10ft", "15ft"}},
  };
  for (const Case& c : cases) {
    canvas::RecordingCanvas canvas(1600, 600);
    PlotRulers(canvas, c.xScale, c.units, 1.0, -5, -300, 1600, 600, 0);
    EXPECT_EQ(canvas.windowOrigin(), (canvas::Point{-5, -300}));
    const auto labels = topLabels(canvas);
    ASSERT_GE(labels.size(), c.first.size());
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + c.first.size()), c.first);
    // The stern's 0 stands by a long tick 5 pixels in from the left edge.
    bool zeroTick = false;
    for (const auto& f : canvas.figures()) {
      if (f.kind == DrawnFigure::Kind::Line && f.points[0] == canvas::Point{5, 0} &&
          f.points[1] == canvas::Point{5, 10}) {
        zeroTick = true;
      }
    }
    EXPECT_TRUE(zeroTick);
  }
}

TEST(PlotRulers, TheSideRulerMeasuresFromTheZeroLine) {
  canvas::RecordingCanvas canvas(1600, 600);
  PlotRulers(canvas, 8.7, 0, 2.0, -5, -514, 1600, 600, 0);  // foil view, y stretched twice
  std::vector<std::pair<double, std::string>> side;
  for (const auto& f : canvas.figures()) {
    if (f.kind == DrawnFigure::Kind::Text && f.points[0].x > 10 && f.points[0].x < 14) {
      side.push_back({f.points[0].y + 6.0, f.text});
    }
  }
  // 17.4 px per cm: a label every 5 cm, the zero on the zero line at y = 514.
  bool zero = false, five = false;
  for (const auto& [y, text] : side) {
    if (text == "0") zero = std::abs(y - 514.0) < 1e-9;
    if (text == "5cm" && y < 514.0) five = five || std::abs(y - (514.0 - 5 * 17.4)) < 1e-9;
  }
  EXPECT_TRUE(zero);
  EXPECT_TRUE(five);
}

}  // namespace
}  // namespace kor::shapelib
