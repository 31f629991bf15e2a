/*
 * Feeds typed positions to scanBoard for a plain 200 x 50 x 6 cm box, whose measures can be worked
 * out by hand. An outcome carries a report, an error or, for an empty answer, neither. Both the
 * reading of the answer and the exact wording of the report are checked.
 */
#include "core/manager/dimension_scan.h"

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace kor::manager {
namespace {

// No loader runs here, so the volume is set by hand to the box's 200 * 50 * 6 / 1000 = 60 litres.
// The path supplies the name quoted in the report.
BoardFile fileOf(board::BoardRecord record) {
  BoardFile file;
  file.path = "/boards/box.kv5";
  file.board = record;
  file.volume = 60;
  return file;
}

TEST(DimensionScan, PositionsAreLengthsOrAPercentageAndStayOnTheBoard) {
  const BoardFile box = fileOf(kor::testing::boxBoard());
  ASSERT_EQ(box.foilLength(), 200.0);
  struct Case {
    const char* answer;
    bool measured;
  };
  // Both ends of the board count as on it. Units may be mixed with metric display: 12in is 30.48
  // cm and 3ft 1in is 93.98 cm.
  const Case cases[] = {{"0cm", true},   {"200cm", true}, {"200.1cm", false},
                        {"-1cm", false}, {"50%", true},   {"30 cm", true},
                        {"abc", false},  {"12in", true},  {"3ft 1in", true}};
  for (const auto& c : cases) {
    const ScanOutcome outcome = scanBoard(c.answer, box, units::DisplayUnits::Metric);
    EXPECT_EQ(outcome.report.has_value(), c.measured) << c.answer;
    EXPECT_EQ(outcome.error.has_value(), !c.measured) << c.answer;
  }
  // Half of the 200 cm foil length.
  EXPECT_FLOAT_EQ(readScanPosition("50%", box).value(), 100.0f);
  EXPECT_EQ(scanBoard("abc", box, units::DisplayUnits::Metric).error->title, "K.O.R. Error");
  EXPECT_EQ(scanBoard("201cm", box, units::DisplayUnits::Metric).error->message,
            "This distance is behind or in front of board!");
  const ScanOutcome empty = scanBoard("", box, units::DisplayUnits::Metric);
  EXPECT_FALSE(empty.report || empty.error);
}

TEST(DimensionScan, ReportListsTheMeasuresWithCrLfLines) {
  const ScanOutcome outcome =
      scanBoard("100cm", fileOf(kor::testing::boxBoard()), units::DisplayUnits::Metric);
  ASSERT_TRUE(outcome.report);
  // The plan shape height is worked out from the rail data: the mean of two values of the middle
  // rail, scaled by the thickness of 6.
  EXPECT_EQ(*outcome.report,
            "At 1.00m from the tail the dimensions\r\n"
            " of the board called 'box.kv5' are:\r\n\r\n"
            "Width=50.00cm\r\n"
            "Thickness=6.00cm\r\n"
            "Rocker lift=0.00cm\r\n"
            "Vee lift at rail tuck=0.00cm\r\n"
            "Plan shape height=" +
                units::FormatLength(units::DisplayUnits::Metric, units::LengthKind::Short,
                                    (kor::testing::boxBoard().SectionRails[2].B[2] +
                                     kor::testing::boxBoard().SectionRails[2].A[2]) /
                                        2.0 * 6.0) +
                "\r\nTotal Volume = 60.00litres");
  EXPECT_NE(scanBoard("12in", fileOf(kor::testing::boxBoard()), units::DisplayUnits::Imperial)
                .report->find("Vee lift at rail tuck=0.000in"),
            std::string::npos);
}

}  // namespace
}  // namespace kor::manager
