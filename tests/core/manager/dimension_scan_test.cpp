/*
 * Checks how a typed position along a board becomes either a measured report or an error. The text
 * is first read as a distance in centimetres from the tail, using the display units for a bare
 * number, and that distance is then compared with the board's length. The tests cover this path
 * from the accepted spellings, through the limits at both ends, to the exact report text.
 */
#include "core/manager/dimension_scan.h"

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace kor::manager {
namespace {

// The volume is set here and not computed from the record, so the 60.00litres in the report comes
// from this value, and the name 'box.kv5' from the end of the path.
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
  // A unit in the text overrides the metric setting: 12in is 30.48 cm and 3ft 1in is 93.98 cm.
  // Both ends count as on the board, so 0 and 200 pass while 200.1 fails.
  const Case cases[] = {{"0cm", true},   {"200cm", true}, {"200.1cm", false},
                        {"-1cm", false}, {"50%", true},   {"30 cm", true},
                        {"abc", false},  {"12in", true},  {"3ft 1in", true}};
  for (const auto& c : cases) {
    const ScanOutcome outcome = scanBoard(c.answer, box, units::DisplayUnits::Metric);
    EXPECT_EQ(outcome.report.has_value(), c.measured) << c.answer;
    EXPECT_EQ(outcome.error.has_value(), !c.measured) << c.answer;
  }
  EXPECT_FLOAT_EQ(readScanPosition("50%", box, units::DisplayUnits::Metric).value(), 100.0f);
  EXPECT_EQ(scanBoard("abc", box, units::DisplayUnits::Metric).error->title, "K.O.R. Error");
  EXPECT_EQ(scanBoard("201cm", box, units::DisplayUnits::Metric).error->message,
            "This distance is behind or in front of board!");
  // A blank answer yields neither report nor error, so a missing report alone does not mean
  // failure.
  const ScanOutcome empty = scanBoard("", box, units::DisplayUnits::Metric);
  EXPECT_FALSE(empty.report || empty.error);
}

TEST(DimensionScan, ImperialBoxesReadAndShowAsTheGridDoes) {
  // A 5ft 8in board whose length lists as "5ft 8.0in" although it is a hair shorter.
  board::BoardRecord record = kor::testing::boxBoard();
  record.PlanPosition[4] = record.FoilPosition[5] = 172.70f;  // 67.99 in
  const BoardFile board = fileOf(record);
  const auto imperial = units::DisplayUnits::Imperial;
  ASSERT_EQ(units::FormatLength(imperial, units::LengthKind::Long, 172.70), "5ft 8.0in");
  // A bare number is in inches, as the boxes show.
  EXPECT_NEAR(readScanPosition("12", board, imperial).value(), 30.48, 1e-4);
  EXPECT_NEAR(readScanPosition("12", board, units::DisplayUnits::Metric).value(), 12, 1e-4);
  // 5ft 8in is 172.72 cm, 0.02 cm past the end, yet it must pass; 5ft 8.2in is 173.23 cm and must
  // not.
  EXPECT_TRUE(scanBoard("5ft 8in", board, imperial).report) << "the length shown is on the board";
  EXPECT_TRUE(scanBoard("5ft 8.2in", board, imperial).error);
  const auto under = scanBoard("5.5in", board, imperial);
  ASSERT_TRUE(under.report);
  EXPECT_TRUE(under.report->starts_with("At 0ft 5.5in from the tail")) << *under.report;
  const auto text = scanBoard("abc", board, imperial);
  ASSERT_TRUE(text.error);
  EXPECT_EQ(text.error->title, "K.O.R. Error");
  EXPECT_NE(text.error->message.find("the error was '\"abc\" is not a length'"), std::string::npos)
      << text.error->message;
}

TEST(DimensionScan, ReportListsTheMeasuresWithCrLfLines) {
  const ScanOutcome outcome =
      scanBoard("100cm", fileOf(kor::testing::boxBoard()), units::DisplayUnits::Metric);
  ASSERT_TRUE(outcome.report);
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
