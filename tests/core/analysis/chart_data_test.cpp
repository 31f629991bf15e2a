/*
 * Checks the chart data made from board records: titles, axis names, line series, pie slices and
 * the figures written into their labels. A fixture board, named where a title or label quotes it,
 * goes to boardChart alone or to comparisonChart in a list. Both return a chart or an error, so
 * the result has to be tested before its lines or pies are read. The box board gives figures that
 * can be worked out by hand, while the shortboard brings a curved outline.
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

board::BoardRecord named(board::BoardRecord r, const char* name) {
  board::setText(r.BoardName, name);
  return r;
}

TEST(ChartData, VolumeDistributionRunsAlongTheBoardInTheDisplayUnits) {
  const board::BoardRecord box = named(testing::boxBoard(), "Box");
  // One unit system per chart: 50 x 6 cm of section is 0.3 litres per cm,
  // or 19.685 x 2.362 in = 46.50 cubic inches per inch.
  for (const auto& [units, cmPerUnit, axisTitle, yTitle, perLength] :
       {std::tuple{DisplayUnits::Metric, 100.0, "Length (m)", "Volume/cm (litres)", 0.3},
        std::tuple{DisplayUnits::Imperial, 30.48, "Length (ft)", "Volume/in (cu in)",
                   300 / (2.54 * 2.54)}}) {
    const auto chart = boardChart(ChartKind::Volume, box, 150, units);
    ASSERT_TRUE(chart) << chart.error().message;
    EXPECT_EQ(chart->title, "Volume Distribution of Box");
    EXPECT_EQ(chart->xAxisTitle, axisTitle);
    EXPECT_EQ(chart->yAxisTitle, yTitle);
    ASSERT_EQ(chart->lines.size(), 1u);
    const LineSeries& line = chart->lines[0];
    EXPECT_EQ(line.name.rfind("Total Volume = ", 0), 0u) << line.name;
    // Both ends of the board are sampled, so 150 points make 149 steps of about 1.342 cm on the
    // 200 cm box.
    ASSERT_EQ(line.xs.size(), 150u);
    EXPECT_DOUBLE_EQ(line.xs.front(), 0.0);
    // 200 cm is 2.0 on the metre axis and 200 / 30.48 = 6.562 on the foot axis.
    EXPECT_NEAR(line.xs.back(), 200.0 / cmPerUnit, 1e-6);
    EXPECT_NEAR(line.ys[75], perLength, perLength * 0.007);
  }
}

TEST(ChartData, AreaDistributionHasTotalDeckAndPlaningSeries) {
  const auto chart = boardChart(ChartKind::Area, testing::boxBoard(), 50, DisplayUnits::Metric);
  ASSERT_TRUE(chart);
  // The bytes C2 B2 are the superscript two in UTF-8.
  EXPECT_EQ(chart->yAxisTitle, "Area(cm\xC2\xB2/cm)");
  ASSERT_EQ(chart->lines.size(), 3u);
  // The box's girth is 2 x (50 + 6) = 112 cm, and over 200 cm that makes 22400 square cm, or 2.240
  // square metres. Deck and bottom take half each. The same 112 is the area per cm checked below.
  EXPECT_EQ(chart->lines[0].name, "Total Area = 2.240 m\xC2\xB2");
  EXPECT_EQ(chart->lines[1].name, "Deck Area = 1.120 m\xC2\xB2");
  EXPECT_EQ(chart->lines[2].name, "Planing Area = 1.120 m\xC2\xB2");
  EXPECT_NEAR(chart->lines[0].ys[20], 112.0, 1e-3);
}

// A rounded stern leaves the board with its outline rising vertically: the
// first entry is still an area per cm like its neighbours (not the stern's
// surface rate, which has no bound), the entries add up to the total area,
// and the imperial chart is in square inches per inch.
TEST(ChartData, AreaPerCmIsReadableAtARoundedSternAndAddsUpToTheTotal) {
  const board::BoardRecord board = testing::shortboard();
  const auto chart = boardChart(ChartKind::Area, board, 150, DisplayUnits::Metric);
  ASSERT_TRUE(chart);
  const LineSeries& total = chart->lines[0];
  double largest = 0, sum = 0;
  // Starts at 1 so that the stern's entry is compared with the largest of the others and not with
  // itself.
  for (std::size_t i = 1; i < total.ys.size(); ++i) largest = std::max(largest, total.ys[i]);
  EXPECT_LT(total.ys[0], largest);
  EXPECT_GT(total.ys[0], 0.0);
  // The x values are in metres, and the factor 100 brings the spacing to cm to match areas per cm.
  const double spacing = (total.xs[1] - total.xs[0]) * 100;
  for (std::size_t i = 0; i < total.ys.size(); ++i) {
    // Trapezoid rule: the first and last samples stand for half a step each, the inner ones for a
    // whole step.
    const bool end = i == 0 || i + 1 == total.ys.size();
    sum += total.ys[i] * spacing * (end ? 0.5 : 1.0);
  }
  // The total is read back from the series name. stod stops at the space before the unit, and the
  // 0.002 tolerance below has room for the label's rounding to three decimals.
  const double m2 = std::stod(total.name.substr(std::string("Total Area = ").size()));
  EXPECT_NEAR(sum * 1e-4, m2, 0.002);

  const auto imperial = boardChart(ChartKind::Area, board, 150, DisplayUnits::Imperial);
  ASSERT_TRUE(imperial);
  EXPECT_EQ(imperial->yAxisTitle, "Area(in\xC2\xB2/in)");
  // Square cm per cm become square inches per inch by dividing by 2.54 squared and multiplying by
  // 2.54, which leaves one division by 2.54.
  EXPECT_NEAR(imperial->lines[0].ys[75], total.ys[75] / 2.54, 1e-3);
}

TEST(ChartData, ProportionsOfABoardWithoutSandwichAreCoreAndStringer) {
  const auto chart = boardChart(ChartKind::VolumeProportions, named(testing::boxBoard(), "Box"),
                                150, DisplayUnits::Metric);
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->title, "Volume Proportion Analysis");
  ASSERT_EQ(chart->pies.size(), 1u);
  const Pie& pie = chart->pies[0];
  ASSERT_EQ(pie.slices.size(), 4u);
  // The slices of absent materials stay in the pie with the value zero, so the stringer keeps
  // index 3.
  EXPECT_EQ(pie.slices[0].value, 0.0);
  EXPECT_EQ(pie.slices[1].value, 0.0);
  // The stringer is 0.5 x 6 x 200 = 600 cubic cm, which is 0.6 litres.
  EXPECT_NEAR(pie.slices[3].value, 0.6, 1e-4);
  EXPECT_EQ(pie.slices[3].label, "Stringer Volume 0.60 ltrs");
  EXPECT_EQ(pie.label.rfind("Box\n(Total ", 0), 0u) << pie.label;
}

// Each board's pie carries its own figures in its labels.
TEST(ChartData, ComparisonPiesHaveTheirOwnLabels) {
  board::BoardRecord light = named(testing::boxBoard(), "Light");
  // Copied before the weights are set, so each board gets its own extra weight below. In the
  // expected labels that weight is also the whole total.
  board::BoardRecord heavy = light;
  board::setText(heavy.BoardName, "Heavy");
  light.ExtraWeight = 0.85f;
  heavy.ExtraWeight = 2.5f;
  const std::vector<board::BoardRecord> boards = {light, heavy};
  const auto chart = comparisonChart(ChartKind::Weight, boards, 150, DisplayUnits::Metric);
  ASSERT_TRUE(chart) << chart.error().message;
  EXPECT_EQ(chart->title, "Weight Comparison");
  ASSERT_EQ(chart->pies.size(), 2u);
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
  // A compared line starts with the board's name and puts the figure in brackets, whereas a single
  // board's line starts with the figure.
  EXPECT_EQ(chart->lines[0].name.rfind("Box (", 0), 0u) << chart->lines[0].name;
  const auto areas = comparisonChart(ChartKind::Area, boards, 150, DisplayUnits::Metric);
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->lines.size(), 3u);
  EXPECT_EQ(areas->lines[2].name, "Box (Planing Area = 1.120 m\xC2\xB2)");
}

// Each compared line says whose it is and which part, so the chart can give
// every board its colour.
TEST(ChartData, ComparedLinesNameTheirBoardAndPart) {
  // All four boards share one name, so the lines can be told apart only by their board index.
  const std::vector<board::BoardRecord> boards(4, named(testing::boxBoard(), "Box"));
  const auto areas = comparisonChart(ChartKind::Area, boards, 30, DisplayUnits::Metric);
  ASSERT_TRUE(areas);
  EXPECT_TRUE(areas->comparison);
  ASSERT_EQ(areas->lines.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(areas->lines[i].board, i / 3);
    EXPECT_EQ(areas->lines[i].part, static_cast<int>(i % 3));
  }
  const auto single = boardChart(ChartKind::Area, boards[0], 30, DisplayUnits::Metric);
  EXPECT_FALSE(single->comparison);
}

TEST(ChartData, AFailingBoardIsNamedInTheComparison) {
  board::BoardRecord bad = named(testing::boxBoard(), "Backwards");
  // The patch starts at 150 cm and ends at 50 cm, which is refused. Index 0 is reported as patch
  // 1.
  bad.Patches[0] = {150, 50, 0, 0.2f};
  // The bad board comes second, so a first board that charts well must not hide the error.
  const std::vector<board::BoardRecord> boards = {named(testing::boxBoard(), "Fine"), bad};
  const auto chart = comparisonChart(ChartKind::Weight, boards, 150, DisplayUnits::Metric);
  ASSERT_FALSE(chart);
  EXPECT_EQ(chart.error().message,
            "There has been an error in drawing one of the boards.(Backwards). This error cannot "
            "be corrected, the error was 'Patch 1 starts at 150.0 cm, after its end at 50.0 cm.'.");
  const auto single = boardChart(ChartKind::Weight, bad, 150, DisplayUnits::Metric);
  ASSERT_FALSE(single);
  EXPECT_EQ(single.error().message.rfind(
                "There has been an error calculating the board shape details.", 0),
            0u);
}

TEST(ChartData, ABoardOfNoVolumeChartsWithoutNotANumber) {
  board::BoardRecord flat = testing::boxBoard();
  // With no thickness the volume is zero, and a share worked out as zero over zero would be not a
  // number.
  flat.FoilThickness.fill(0.0f);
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
      // The label is text formatted from numbers, so it is searched separately from the slice
      // values.
      EXPECT_EQ(pie.label.find("NaN"), std::string::npos) << pie.label;
    }
  }
}

}  // namespace
}  // namespace kor::analysis
