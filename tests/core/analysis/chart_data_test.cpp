/*
 * Checks the titles, series names, values and pie labels that are built for a single board and for
 * a comparison of several. The box board keeps the expected numbers simple, and the tests vary its
 * name, extra weight, patches or thickness to reach each case. boardChart takes one record and
 * comparisonChart a list. Both return either a chart or an error, so the result is asserted before
 * its lines or pies are read.
 */
#include "core/analysis/chart_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "core/analysis/board_weights.h"
#include "tests/support/test_boards.h"

namespace kor::analysis {
namespace {

using units::DisplayUnits;

// Takes the record by value and returns the changed copy, so one box can be given several names
// without touching the source.
board::BoardRecord named(board::BoardRecord r, const char* name) {
  board::setText(r.BoardName, name);
  return r;
}

TEST(ChartData, VolumeDistributionRunsAlongTheBoardInTheDisplayUnits) {
  const board::BoardRecord box = named(testing::boxBoard(), "Box");
  // Only the length axis follows the display units: 200 cm ends at 2.0 m or about 6.56 ft, while
  // the height stays in litres per cm in both passes.
  for (const auto& [units, cmPerUnit, axisTitle] :
       {std::tuple{DisplayUnits::Metric, 100.0, "Length (m)"},
        std::tuple{DisplayUnits::Imperial, 30.48, "Length (ft)"}}) {
    const auto chart = boardChart(ChartKind::Volume, box, 150, units);
    ASSERT_TRUE(chart) << chart.error().message;
    EXPECT_EQ(chart->title, "Volume Distribution of Box");
    EXPECT_EQ(chart->xAxisTitle, axisTitle);
    EXPECT_EQ(chart->yAxisTitle, "Volume/cm (litres)");
    ASSERT_EQ(chart->lines.size(), 1u);
    const LineSeries& line = chart->lines[0];
    // A search from position 0 that returns 0 is a prefix test. The figure after it is left open
    // because the volume is computed numerically.
    EXPECT_EQ(line.name.rfind("Total Volume = ", 0), 0u) << line.name;
    ASSERT_EQ(line.xs.size(), 150u);
    EXPECT_DOUBLE_EQ(line.xs.front(), 0.0);
    EXPECT_NEAR(line.xs.back(), 200.0 / cmPerUnit, 1e-6);
    // 50 x 6 cm of section: 0.3 litres per cm.
    EXPECT_NEAR(line.ys[75], 0.3, 0.002);
  }
}

TEST(ChartData, AreaDistributionHasTotalDeckAndPlaningSeries) {
  const auto chart = boardChart(ChartKind::Area, testing::boxBoard(), 50, DisplayUnits::Metric);
  ASSERT_TRUE(chart);
  // The escaped bytes are the UTF-8 form of the superscript two.
  EXPECT_EQ(chart->yAxisTitle, "Area(cm\xC2\xB2/cm)");
  ASSERT_EQ(chart->lines.size(), 3u);
  EXPECT_EQ(chart->lines[0].name, "Total Area = 2.240 m\xC2\xB2");
  EXPECT_EQ(chart->lines[1].name, "Deck Area = 1.120 m\xC2\xB2");
  EXPECT_EQ(chart->lines[2].name, "Planing Area = 1.120 m\xC2\xB2");
  // The girth of the section is 2 x (50 + 6) = 112 cm, which is also the area in cm² for each cm
  // of length.
  EXPECT_NEAR(chart->lines[0].ys[20], 112.0, 1e-3);
}

TEST(ChartData, ProportionsOfABoardWithoutSandwichAreCoreAndStringer) {
  const auto chart = boardChart(ChartKind::VolumeProportions, named(testing::boxBoard(), "Box"),
                                150, DisplayUnits::Metric);
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->title, "Volume Proportion Analysis");
  ASSERT_EQ(chart->pies.size(), 1u);
  const Pie& pie = chart->pies[0];
  // Parts that are absent keep their slice with the value zero, so the index of a part does not
  // depend on the board.
  ASSERT_EQ(pie.slices.size(), 4u);
  EXPECT_EQ(pie.slices[0].value, 0.0);
  EXPECT_EQ(pie.slices[1].value, 0.0);
  EXPECT_NEAR(pie.slices[3].value, 0.6, 1e-4);
  EXPECT_EQ(pie.slices[3].label, "Stringer Volume 0.60 ltrs");
  EXPECT_EQ(pie.label.rfind("Box\n(Total ", 0), 0u) << pie.label;
}

// Each board's pie carries its own figures in its labels.
TEST(ChartData, ComparisonPiesHaveTheirOwnLabels) {
  board::BoardRecord light = named(testing::boxBoard(), "Light");
  board::BoardRecord heavy = light;
  board::setText(heavy.BoardName, "Heavy");
  light.ExtraWeight = 0.85f;
  heavy.ExtraWeight = 2.5f;
  const std::vector<board::BoardRecord> boards = {light, heavy};
  const auto chart = comparisonChart(ChartKind::Weight, boards, 150, DisplayUnits::Metric);
  ASSERT_TRUE(chart) << chart.error().message;
  EXPECT_EQ(chart->title, "Weight Comparison");
  ASSERT_EQ(chart->pies.size(), 2u);
  // The slice label keeps its leading zero, unlike the total in the pie label. The total equals
  // the extra weight, as the plain box has no other weights set.
  EXPECT_EQ(chart->pies[0].slices[kMiscellaneous].label, "Miscellaneous 0.850Kg");
  EXPECT_EQ(chart->pies[1].slices[kMiscellaneous].label, "Miscellaneous 2.500Kg");
  // Below 1 kg the total has no leading zero.
  EXPECT_EQ(chart->pies[0].label, "Weight Analysis for Light\n(Total Weight = .850Kg)");
  EXPECT_EQ(chart->pies[1].label, "Weight Analysis for Heavy\n(Total Weight = 2.500Kg)");
}

TEST(ChartData, OneBoardComparedIsOneSeriesNamedAfterIt) {
  const std::vector<board::BoardRecord> boards = {named(testing::boxBoard(), "Box")};
  const auto chart = comparisonChart(ChartKind::Volume, boards, 150, DisplayUnits::Metric);
  ASSERT_TRUE(chart);
  ASSERT_EQ(chart->lines.size(), 1u);
  // In a comparison the board's name comes first and the figure follows in brackets, even when
  // there is just one board.
  EXPECT_EQ(chart->lines[0].name.rfind("Box (", 0), 0u) << chart->lines[0].name;
  const auto areas = comparisonChart(ChartKind::Area, boards, 150, DisplayUnits::Metric);
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->lines.size(), 3u);
  EXPECT_EQ(areas->lines[2].name, "Box (Planing Area = 1.120 m\xC2\xB2)");
}

TEST(ChartData, AFailingBoardIsNamedInTheComparison) {
  board::BoardRecord bad = named(testing::boxBoard(), "Backwards");
  bad.Patches[0] = {150, 50, 0, 0.2f};
  // The good board comes first, so the error must name the board that failed and not simply the
  // first. One failure refuses the whole chart.
  const std::vector<board::BoardRecord> boards = {named(testing::boxBoard(), "Fine"), bad};
  const auto chart = comparisonChart(ChartKind::Weight, boards, 150, DisplayUnits::Metric);
  ASSERT_FALSE(chart);
  EXPECT_EQ(chart.error().message,
            "There has been an error in drawing one of the boards.(Backwards). This error cannot "
            "be corrected, the error was 'Patch 1 starts at 150.0 cm, after its end at 50.0 cm.'.");
  // A single chart needs no board name, so the same patch error gets a different opening.
  const auto single = boardChart(ChartKind::Weight, bad, 150, DisplayUnits::Metric);
  ASSERT_FALSE(single);
  EXPECT_EQ(single.error().message.rfind(
                "There has been an error calculating the board shape details.", 0),
            0u);
}

TEST(ChartData, ABoardOfNoVolumeChartsWithoutNotANumber) {
  board::BoardRecord flat = testing::boxBoard();
  flat.FoilThickness.fill(0.0f);
  // Volume and area give lines while weight and proportions give pies, so both loops below are
  // needed to cover the four kinds.
  for (const ChartKind kind :
       {ChartKind::Volume, ChartKind::Area, ChartKind::Weight, ChartKind::VolumeProportions}) {
    const auto chart = boardChart(kind, flat, 150, DisplayUnits::Metric);
    ASSERT_TRUE(chart);
    for (const LineSeries& line : chart->lines) {
      for (const double y : line.ys) EXPECT_TRUE(std::isfinite(y));
    }
    for (const Pie& pie : chart->pies) {
      for (const PieSlice& slice : pie.slices)
        EXPECT_TRUE(std::isfinite(slice.value)) << slice.label;
      EXPECT_EQ(pie.label.find("NaN"), std::string::npos) << pie.label;
    }
  }
}

}  // namespace
}  // namespace kor::analysis
