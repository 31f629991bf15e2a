/*
 * Checks the printed templates, the full details table and the printout headers by printing to
 * recorded sheets instead of a device. A test board is stretched to the length wanted, printed on
 * RecordingPages, and the figures left on the sheets are measured in pixels or searched for text.
 * Template sheets lie side by side along the board, so a position on the board is the sheet's
 * index times the sheet width plus the x on that sheet. The table tests read the rows directly
 * first and then count them again on the printed sheets.
 */
#include "core/printing/board_printouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/printing/full_details_table.h"
#include "core/shapelib/shape_library.h"
#include "tests/core/printing/recording_pages.h"
#include "tests/support/test_boards.h"

namespace kor::printing {
namespace {

using testing::RecordingPages;

// US standard fanfold in landscape at 300 dpi, with a quarter-inch margin all round.
constexpr int kSheetWidth = static_cast<int>(14.375 * 300),
              kSheetHeight = static_cast<int>(10.5 * 300);
constexpr double kDpi = 300;

// Scales a 182.88 cm board along its length; for 274.32 cm, k is 1.5. The factor is taken before
// the loops because the first loop overwrites PlanPosition[4], the length it is worked from. Knots
// are placed after the positions have moved, and the handles after the knots they sit on.
board::BoardRecord stretched(double length) {
  board::BoardRecord board = kor::testing::shortboard();
  const double k = length / board.PlanPosition[4];
  for (auto& x : board.PlanPosition) x = static_cast<float>(x * k);
  for (auto& x : board.FoilPosition) x = static_cast<float>(x * k);
  shapelib::placeKnots(board);
  kor::testing::handlesOnKnots(board);
  return board;
}

// The x extent of every polyline drawn, in board pixels from the stern.
std::pair<double, double> polylineExtent(const RecordingPages& pages) {
  // The limits start reversed so that the first point sets both. With no polyline at all, low
  // stays above high.
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (std::size_t i = 0; i < pages.pages().size(); ++i) {
    for (const auto& figure : pages.pages()[i].figures()) {
      if (figure.kind != canvas::DrawnFigure::Kind::Polyline) continue;
      for (auto p : figure.points) {
        // The index counts recorded sheets, not sheets of the whole job. When printing starts at
        // sheet 2, x is therefore measured from the left edge of sheet 2.
        const double x = p.x + static_cast<double>(i) * kSheetWidth;
        low = std::min(low, x);
        high = std::max(high, x);
      }
    }
  }
  return {low, high};
}

TEST(ThirdScaleTemplate, SheetsCoverTheBoardAtOneThirdOfItsLength) {
  struct Case {
    double length;
    PrintoutKind kind;
    int sheets;
  };
  // 6'0" at 1/3 is 24 in: two 14 3/8 in sheets; 9'0" is 36 in: three.
  for (const Case& c :
       {Case{182.88, PrintoutKind::PlanTemplate, 2}, Case{274.32, PrintoutKind::PlanTemplate, 3},
        Case{274.32, PrintoutKind::FoilTemplate, 3}}) {
    SCOPED_TRACE(c.length);
    board::BoardRecord board = stretched(c.length);
    RecordingPages pages(kSheetWidth, kSheetHeight, kDpi);
    ASSERT_TRUE(printThirdScaleTemplate(pages, board, c.kind, {}));
    EXPECT_EQ(pages.pages().size(), static_cast<std::size_t>(c.sheets));
    const auto [low, high] = polylineExtent(pages);
    EXPECT_NEAR(low, 0.0, 2.0);
    // For 182.88 cm this is 72 in / 3 * 300 = 7200 pixels, more than one sheet of 4312 but less
    // than two. For 274.32 cm it is 10800, which needs a third.
    EXPECT_NEAR(high - low, c.length / 2.54 / 3 * kDpi, 3.0);  // within a hundredth of an inch
  }
}

TEST(ThirdScaleTemplate, PageCountFollowsThePrintableWidth) {
  // 90 cm at 1/3 scale is 30 cm: one sheet when 30 cm are printable, two when a hair less.
  const double perCm = kDpi / 2.54;
  // 30 cm is about 3543.3 pixels: rounded up to 3544 it fits one sheet, while 3541 falls short and
  // needs a second.
  EXPECT_EQ(thirdScalePageCount(90, perCm, static_cast<int>(std::ceil(30 * perCm))), 1);
  EXPECT_EQ(thirdScalePageCount(90, perCm, static_cast<int>(30 * perCm) - 2), 2);
  // A board without length or a sheet without width still counts as one page.
  EXPECT_EQ(thirdScalePageCount(0, perCm, 1000), 1);
  EXPECT_EQ(thirdScalePageCount(90, perCm, 0), 1);
}

TEST(ThirdScaleTemplate, PageRangePrintsThoseSheetsWithTheHeaderOnTheFirst) {
  board::BoardRecord board = stretched(274.32);
  RecordingPages pages(kSheetWidth, kSheetHeight, kDpi);
  PrintRequest request;
  // Sheets are numbered from 1 and both ends of the range are printed, so this asks for two of the
  // three.
  request.firstPage = 2;
  request.lastPage = 3;
  request.header.fileName = "NINE.KVB";
  std::vector<std::string> progress;
  ASSERT_TRUE(printThirdScaleTemplate(pages, board, PrintoutKind::PlanTemplate, request,
                                      [&](const std::string& text) {
                                        progress.push_back(text);
                                        return true;
                                      }));
  ASSERT_EQ(pages.pages().size(), 2u);
  const auto& firstSheet = pages.pages()[0].figures();
  EXPECT_TRUE(std::any_of(firstSheet.begin(), firstSheet.end(), [](const auto& f) {
    return f.text == "Plan Shape Template of NINE.KVB";
  }));
  // Sheet 2 starts one sheet width from the stern: the outline enters at its left edge.
  const auto [low, high] = polylineExtent(pages);
  EXPECT_LT(low, 2.0);
  // Progress numbers the sheets within the whole template, so the second sheet printed is still
  // page 3 of 3.
  EXPECT_EQ(progress.back(), "Printing: Full Size Plan Template Page 3 of 3");
}

TEST(ThirdScaleTemplate, StopAndPrinterFailureEndTheJobWithAReason) {
  board::BoardRecord board = stretched(274.32);
  RecordingPages stoppedPages(kSheetWidth, kSheetHeight, kDpi);
  // The callback agrees twice and refuses the third time, which must end the job with
  // kPrintStopped rather than a printer error.
  int calls = 0;
  const Status stopped =
      printThirdScaleTemplate(stoppedPages, board, PrintoutKind::FoilTemplate, {},
                              [&](const std::string&) { return ++calls < 3; });
  ASSERT_FALSE(stopped);
  EXPECT_EQ(stopped.error().code, kPrintStopped);

  RecordingPages failing(kSheetWidth, kSheetHeight, kDpi);
  // The first sheet starts and the second is refused. The board needs three, so the job is certain
  // to reach the failure.
  failing.failAtPage(1);
  const Status failed = printThirdScaleTemplate(failing, board, PrintoutKind::PlanTemplate, {});
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().title, "Printer Error");
}

TEST(FullDetails, OneRowPerCentimetreToTheBowWithTheFullWidth) {
  board::BoardRecord board = kor::testing::shortboard();
  const FullDetailsTable metric = fullDetailsTable(board, units::DisplayUnits::Metric);
  ASSERT_EQ(metric.rows.size(), 183u);  // 0 .. 182 cm of a 182.88 cm board
  EXPECT_EQ(metric.headings[1], "Width(cm)");
  // PLANFUNC gives half the width at a station, so it is doubled. Rows are one centimetre apart
  // from 0, which makes row 88 the station at 88 cm.
  const double mid = 2 * shapelib::PLANFUNC(board, 88.0f);
  EXPECT_NEAR(std::stod(metric.rows[88][1]), mid, 1e-3);
  EXPECT_NEAR(std::stod(metric.rows[88][4]),
              shapelib::DECKFUNC(board, 88.0f) - shapelib::ROCKERFUNC(board, 88.0f), 1e-3);

  const FullDetailsTable imperial = fullDetailsTable(board, units::DisplayUnits::Imperial);
  // The rows stay one centimetre apart in imperial units; only the figures are converted, so row 1
  // reads 1 / 2.54 = 0.3937.
  EXPECT_EQ(imperial.rows[1][0], "0.3937");
  EXPECT_EQ(imperial.rows[2][0], "0.7874");
  EXPECT_EQ(imperial.rows[88][6], metric.rows[88][6]);  // litres stay litres
  EXPECT_EQ(imperial.headings[5], "V(in)");
}

TEST(FullDetails, MeasuredAlongTheRockerTheTableStillEndsAtTheBow) {
  board::BoardRecord board = kor::testing::shortboard();
  // Switching this mode must not change the number of rows, and the width near the middle must
  // still be a real one.
  board.ScaleMode3D = board::kFalse;
  const FullDetailsTable table = fullDetailsTable(board, units::DisplayUnits::Metric);
  ASSERT_EQ(table.rows.size(), 183u);
  EXPECT_GT(std::stod(table.rows[88][1]), 40.0);
}

TEST(FullDetails, RunsOverSheetsRepeatingTheHeadingOnEach) {
  board::BoardRecord board = kor::testing::shortboard();
  RecordingPages pages(static_cast<int>(8.27 * 300), static_cast<int>(11 * 300), kDpi);
  PrintRequest request;
  request.header.fileName = "SIX.KVB";
  ASSERT_TRUE(printFullDetails(pages, board, request));
  // With a single sheet the check for repeated headings would prove nothing.
  ASSERT_GE(pages.pages().size(), 2u);
  std::size_t rows = 0;
  for (const auto& sheet : pages.pages()) {
    int headings = 0;
    for (const auto& f : sheet.figures()) {
      if (f.text == "Length(cm)") ++headings;
      // A table row is recognised by its first cell: text at the left edge that begins with a
      // digit. The cast is needed because isdigit is undefined for a negative char.
      if (f.kind == canvas::DrawnFigure::Kind::Text && f.points[0].x == 0 && !f.text.empty() &&
          std::isdigit(static_cast<unsigned char>(f.text[0]))) {
        ++rows;
        // The row's y is taken as its top, so a full line height must still fit below it on the
        // sheet.
        EXPECT_LE(f.points[0].y + pages.lineHeight(), pages.height());
      }
    }
    EXPECT_EQ(headings, 1);
  }
  EXPECT_EQ(rows, 183u);
}

TEST(PrintoutHeader, FoilHeaderReadsTheStationsAFootInWhenImperial) {
  board::BoardRecord board = kor::testing::shortboard();
  HeaderOptions options;
  options.fileName = "SIX.KVB";
  options.units = units::DisplayUnits::Imperial;
  const PrintoutHeader header = printoutHeader(PrintoutKind::FoilTemplate, board, options);
  EXPECT_EQ(header.title, "Foil Profile Template of SIX.KVB");
  ASSERT_EQ(header.dimensions.size(), 6u);
  EXPECT_EQ(header.dimensions[0].label, "Length");
  EXPECT_EQ(header.dimensions[0].imperial, "6ft 0.0in");
  EXPECT_EQ(header.dimensions[2].label, "Tail Lift");
  // Metric text is filled in even though imperial units were asked for; the test board's tail lift
  // is 1.3 cm.
  EXPECT_EQ(header.dimensions[2].metric,
            units::FormatLength(units::DisplayUnits::Metric, units::LengthKind::Short, 1.3));
  EXPECT_TRUE(printoutHeader(PrintoutKind::FullDetails, board, options).dimensions.size() == 1);
}

}  // namespace
}  // namespace kor::printing
