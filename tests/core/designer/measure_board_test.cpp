/*
 * Checks how a typed distance from the tail becomes a dimension report, a warning or a parse
 * error. Most tests pass a probe with fixed measures, so the expected text depends only on the
 * typed position, the units and the formatting, while the board supplies the length that limits
 * the position. One test swaps in the probe built on the real board geometry, and the last covers
 * the prompt's proposed answer.
 */
#include "core/designer/measure_board.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

// Measures that are easy to check by hand: vee lift 0.25 x 14 x tan 45
// degrees = 3.5; rail tuck 0.75 x 14 = 10.5; plan shape height
// (0.6 + 0.4) / 2 x (7 - (3 + 3.5)) + 3.5 = 3.75.
shapelib::BoardMeasures tailMeasures() {
  shapelib::BoardMeasures m;
  m.halfWidth = 14;
  m.width = 28;
  m.deck = 7;
  m.rocker = 3;
  m.thickness = 4;
  m.vAngleDegrees = 45;
  // These fractions feed the sums above: 0.25 scales the vee lift, 1 - 0.25 = 0.75 gives the rail
  // tuck, and 0.4 and 0.6 average to 0.5 for the plan shape height.
  m.rail.A = {0, 0, 0.4f, 0};
  m.rail.B = {0.25f, 0, 0.6f, 0};
  // Entered as finished results, not computed here: a change to the inputs above must be worked
  // through to these three by hand.
  m.veeLift = 3.5;
  m.railTuck = 10.5;
  m.planShapeHeight = 3.75;
  return m;
}

// Gives the same measures at every position; only x follows the argument.
BoardProbe tailProbe() {
  return [](float x) {
    shapelib::BoardMeasures m = tailMeasures();
    m.x = x;
    return m;
  };
}

TEST(MeasureBoardTest, MeasuresAtTheTail) {
  const auto outcome = MeasureBoard("0cm", testing::waveBoard(), "/boards/wave.KV5",
                                    units::DisplayUnits::Metric, tailProbe());
  ASSERT_TRUE(outcome.report.has_value());
  EXPECT_FALSE(outcome.warning.has_value());
  // The whole text is compared, so the \n\r order, the space after "Rail tuck=" and the missing
  // break at the end all count.
  EXPECT_EQ(*outcome.report,
            " At 0.00m from the tail the dimensions\n\r"
            "of the board called '/boards/wave.KV5' are:\n\r"
            "\n\r"
            "Width=28.00cm\n\r"
            "Thickness=4.00cm\n\r"
            "Rocker Lift=3.00cm\n\r"
            "Vee lift at rail tuck=3.50cm\n\r"
            "Rail tuck= 10.50cm\n\r"
            "Plan Shape Height=3.75cm");
}

TEST(MeasureBoardTest, BeyondTheFoilLengthWarns) {
  const auto board = testing::waveBoard();  // 241.3 cm long
  const auto outcome = MeasureBoard("242.3cm", board, "", units::DisplayUnits::Metric, tailProbe());
  ASSERT_TRUE(outcome.warning.has_value());
  EXPECT_EQ(outcome.warning->message, "This distance is behind or in front of board!");
  EXPECT_EQ(outcome.warning->title, "Warning");
  EXPECT_FALSE(outcome.report.has_value());
  // The limit is inclusive: exactly the board's length still gives a report, while 1 cm past
  // either end warns.
  EXPECT_TRUE(MeasureBoard("241.3cm", board, "", units::DisplayUnits::Metric, tailProbe()).report);
  EXPECT_TRUE(MeasureBoard("-1cm", board, "", units::DisplayUnits::Metric, tailProbe()).warning);
}

TEST(MeasureBoardTest, EmptyAnswerDoesNothingAndUnreadableOneMeasuresAtZero) {
  const auto board = testing::waveBoard();
  const auto none = MeasureBoard("", board, "", units::DisplayUnits::Metric, tailProbe());
  EXPECT_FALSE(none.report || none.warning || none.parseError);

  const auto unreadable =
      MeasureBoard("here", board, "", units::DisplayUnits::Imperial, tailProbe());
  // A parse error does not exclude a report: both are set, with the position taken as zero.
  ASSERT_TRUE(unreadable.parseError.has_value());
  ASSERT_TRUE(unreadable.report.has_value());
  // At zero no figure stands before "ft", only the inches.
  EXPECT_EQ(unreadable.report->substr(0, 13), " At ft 0.0in ");
}

TEST(MeasureBoardTest, FiguresThatAreNotNumbersCountAsZero) {
  const BoardProbe probe = [](float) {
    shapelib::BoardMeasures m = tailMeasures();
    // NaN and infinity are separate cases, and both must print as 0.00.
    m.thickness = std::nan("");
    m.railTuck = std::numeric_limits<double>::infinity();
    return m;
  };
  const auto outcome =
      MeasureBoard("30cm", testing::waveBoard(), "", units::DisplayUnits::Metric, probe);
  ASSERT_TRUE(outcome.report.has_value());
  EXPECT_NE(outcome.report->find("Thickness=0.00cm"), std::string::npos) << *outcome.report;
  EXPECT_NE(outcome.report->find("Rail tuck= 0.00cm"), std::string::npos) << *outcome.report;
  // A finite figure beside them keeps its value.
  EXPECT_NE(outcome.report->find("Width=28.00cm"), std::string::npos) << *outcome.report;
}

// Through the geometry engine, at the tail end: the width and thickness are
// the stern station's.
TEST(MeasureBoardTest, MeasuresTheBoardThroughTheGeometryEngine) {
  board::BoardRecord board = testing::waveBoard();
  const auto outcome =
      MeasureBoard("0cm", board, "wave.KV5", units::DisplayUnits::Metric, shapeLibraryProbe(board));
  ASSERT_TRUE(outcome.report.has_value());
  // Searching for single figures leaves the rest of the report free to vary with the geometry.
  EXPECT_NE(outcome.report->find("Width=28.30cm"), std::string::npos) << *outcome.report;
  EXPECT_NE(outcome.report->find("Thickness=3.81cm"), std::string::npos) << *outcome.report;
  EXPECT_NE(outcome.report->find("Rocker Lift=3.21cm"), std::string::npos) << *outcome.report;
}

TEST(MeasureBoardTest, ProposesAPositionInTheDisplayUnits) {
  // Inches carry two decimals, centimetres one.
  EXPECT_EQ(measurePrompt(units::DisplayUnits::Imperial).proposed, "12.00in");
  EXPECT_EQ(measurePrompt(units::DisplayUnits::Metric).proposed, "30.0cm");
  EXPECT_EQ(measurePrompt(units::DisplayUnits::Metric).title, "Dimension Scan");
}

}  // namespace
}  // namespace kor::designer
