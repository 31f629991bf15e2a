#include "core/printing/board_printouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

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
  double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
  for (std::size_t i = 0; i < pages.pages().size(); ++i) {
    for (const auto& figure : pages.pages()[i].figures()) {
      if (figure.kind != canvas::DrawnFigure::Kind::Polyline) continue;
      for (auto p : figure.points) {
        const double x = p.x + sheetStart(static_cast<int>(i) + 1, kDpi / 2.54, kSheetWidth);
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
  // 6'0" at 1/3 is 24 in: two 14 3/8 in sheets; 9'0" is 36 in: three
  // (neighbours share a centimetre).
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

// Every sheet is named and numbered, carries the stringer (or zero) line
// over its stretch of the board and the distances of the stations on it,
// keeps its texts inside the sheet, and marks the join with each neighbour
// at one place on the board.
TEST(ThirdScaleTemplate, SheetsCarryWhatJoinsThem) {
  for (const PrintoutKind kind : {PrintoutKind::PlanTemplate, PrintoutKind::FoilTemplate}) {
    SCOPED_TRACE(static_cast<int>(kind));
    board::BoardRecord board = stretched(274.32);
    board::setText(board.BoardName, "Nine footer");
    RecordingPages pages(kSheetWidth, kSheetHeight, kDpi);
    PrintRequest request;
    request.header.fileName = "NINE.KVB";
    ASSERT_TRUE(printThirdScaleTemplate(pages, board, kind, request));
    const int count = static_cast<int>(pages.pages().size());
    ASSERT_EQ(count, 3);
    const double perCm = kDpi / 2.54;
    const double drawn = 274.32 * perCm / 3;
    std::vector<std::vector<double>> cuts(count);  // board x of each sheet's cut lines
    std::map<std::string, int> stations;
    for (int i = 0; i < count; ++i) {
      const double start = sheetStart(i + 1, perCm, kSheetWidth);
      bool named = false, lineNamed = false;
      double lineFrom = 1e9, lineTo = -1e9;
      for (const auto& f : pages.pages()[i].figures()) {
        if (f.kind == canvas::DrawnFigure::Kind::Text) {
          // A text that shows on the sheet at all shows whole (texts of other
          // sheets fall wholly outside and are clipped away).
          const double w = 8.0 / 72 * kDpi * 0.6 * static_cast<double>(f.text.size());
          const double x = f.points[0].x;
          if (x + w > 0 && x < kSheetWidth) {
            EXPECT_GE(x, 0) << f.text << " on sheet " << i + 1;
            EXPECT_LE(x + w, kSheetWidth + 1) << f.text << " on sheet " << i + 1;
          }
          named |= f.text.find("Sheet " + std::to_string(i + 1) + " of 3") != std::string::npos;
          lineNamed |=
              f.text == (kind == PrintoutKind::PlanTemplate ? "Stringer line" : "Zero line");
          if (f.text.ends_with(" cm")) ++stations[f.text];
        }
        if (f.kind != canvas::DrawnFigure::Kind::Line) continue;
        const auto a = f.points[0], b = f.points[1];
        if (f.pen.style == canvas::PenStyle::Dash && a.x == b.x) cuts[i].push_back(start + a.x);
        if (a.y == b.y && std::abs(b.x - a.x) > kSheetWidth / 4.0) {
          lineFrom = std::min({lineFrom, a.x, b.x});
          lineTo = std::max({lineTo, a.x, b.x});
        }
      }
      EXPECT_TRUE(named) << "sheet " << i + 1;
      EXPECT_TRUE(lineNamed) << "sheet " << i + 1;
      // The line runs over the whole sheet, from the tail on the first, to the nose on the last.
      EXPECT_NEAR(lineFrom, i == 0 ? 0.0 : 0.0, 1.0);
      EXPECT_NEAR(lineTo, i == count - 1 ? drawn - start : kSheetWidth, 1.0);
      EXPECT_EQ(cuts[i].size(), i == 0 || i == count - 1 ? 1u : 2u);
    }
    // Both sheets of a join draw its cut line at the same place on the board.
    for (int i = 0; i + 1 < count; ++i) {
      EXPECT_NEAR(cuts[i].back(), cuts[i + 1].front(), 1e-6);
      EXPECT_GT(cuts[i].back(), sheetStart(i + 2, perCm, kSheetWidth));
    }
    // Stations every 30 cm, each on the sheet that shows it (twice in a shared strip).
    for (int k = 1; k * 30 < 274.32; ++k)
      EXPECT_GE(stations[std::to_string(30 * k) + " cm"], 1) << k;
  }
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
  // 0 .. 182 cm of a 182.88 cm board, then the bow itself.
  ASSERT_EQ(metric.rows.size(), 184u);
  EXPECT_EQ(metric.rows.back()[0], "182.8800");
  EXPECT_EQ(metric.headings[1], "Width(cm)");
  const double mid = 2 * shapelib::PLANFUNC(board, 88.0f);
  EXPECT_NEAR(std::stod(metric.rows[88][1]), mid, 1e-3);
  EXPECT_NEAR(std::stod(metric.rows[88][4]),
              shapelib::DECKFUNC(board, 88.0f) - shapelib::ROCKERFUNC(board, 88.0f), 1e-3);

  const FullDetailsTable imperial = fullDetailsTable(board, units::DisplayUnits::Imperial);
  EXPECT_EQ(imperial.rows[1][0], "0.3937");
  EXPECT_EQ(imperial.rows[2][0], "0.7874");
  EXPECT_EQ(imperial.rows[88][6], metric.rows[88][6]);  // litres stay litres
  EXPECT_EQ(imperial.headings[5], "V(in)");
}

TEST(FullDetails, MeasuredAlongTheRockerTheTableStillEndsAtTheBow) {
  board::BoardRecord board = kor::testing::shortboard();
  board.ScaleMode3D = board::kFalse;
  const FullDetailsTable table = fullDetailsTable(board, units::DisplayUnits::Metric);
  ASSERT_EQ(table.rows.size(), 184u);
  EXPECT_GT(std::stod(table.rows[88][1]), 40.0);
}

TEST(FullDetails, RunsOverSheetsRepeatingTheHeadingOnEach) {
  board::BoardRecord board = kor::testing::shortboard();
  RecordingPages pages(static_cast<int>(8.27 * 300), static_cast<int>(11 * 300), kDpi);
  PrintRequest request;
  request.header.fileName = "SIX.KVB";
  ASSERT_TRUE(printFullDetails(pages, board, request));
  ASSERT_GE(pages.pages().size(), 2u);
  std::size_t rows = 0;
  for (const auto& sheet : pages.pages()) {
    int headings = 0;
    for (const auto& f : sheet.figures()) {
      if (f.text == "Length(cm)") ++headings;
      if (f.kind == canvas::DrawnFigure::Kind::Text && f.points[0].x == 0 && !f.text.empty() &&
          std::isdigit(static_cast<unsigned char>(f.text[0]))) {
        ++rows;
        EXPECT_LE(f.points[0].y + pages.lineHeight(), pages.height());
      }
    }
    EXPECT_EQ(headings, 1);
  }
  EXPECT_EQ(rows, 184u);
}

// The header's tail and nose figures are the ones the drawing writes at its
// stations, in both templates.
TEST(PrintoutHeader, TemplateHeadersAgreeWithTheDrawingsMeasures) {
  for (const PrintoutKind kind : {PrintoutKind::PlanTemplate, PrintoutKind::FoilTemplate}) {
    board::BoardRecord board = kor::testing::shortboard();
    board.PlanPosition[1] = 36.0f;  // stations away from 30 cm and a foot
    board.FoilPosition[1] = 35.0f;
    shapelib::placeKnots(board);
    kor::testing::handlesOnKnots(board);
    RecordingPages pages(kSheetWidth, kSheetHeight, kDpi);
    PrintRequest request;
    ASSERT_TRUE(printThirdScaleTemplate(pages, board, kind, request));
    std::vector<std::string> drawn;
    for (const auto& sheet : pages.pages()) {
      for (const auto& f : sheet.figures()) drawn.push_back(f.text);
    }
    const PrintoutHeader header = printoutHeader(kind, board, request.header);
    for (const auto& line : header.dimensions) {
      const bool station = line.label == "Tail Width" || line.label == "Nose Width";
      const bool thickness = line.label2 == "Tail Thickness" || line.label2 == "Nose Thickness";
      if (station) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line.metric), drawn.end()) << line.label;
      }
      if (thickness) {
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), line.metric2), drawn.end()) << line.label2;
      }
    }
  }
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
  EXPECT_EQ(header.dimensions[3].label, "Zero Lift Point");
  EXPECT_EQ(header.dimensions[2].metric,
            units::FormatLength(units::DisplayUnits::Metric, units::LengthKind::Short, 1.3));
  EXPECT_TRUE(printoutHeader(PrintoutKind::FullDetails, board, options).dimensions.size() == 1);
}

// The foil template's length is the foil's, the plan template's the plan's.
TEST(PrintoutHeader, EachTemplateGivesTheLengthItIsDrawnAlong) {
  board::BoardRecord board = kor::testing::shortboard();
  board.ScaleMode3D = board::kTrue;
  board.PlanPosition[4] = 170.0f;
  board.FoilPosition[5] = 190.0f;
  HeaderOptions options;
  const auto metric = [](double cm) {
    return units::FormatLength(units::DisplayUnits::Metric, units::LengthKind::Long, cm);
  };
  EXPECT_EQ(printoutHeader(PrintoutKind::FoilTemplate, board, options).dimensions[0].metric,
            metric(190));
  EXPECT_EQ(printoutHeader(PrintoutKind::PlanTemplate, board, options).dimensions[0].metric,
            metric(170));
}

}  // namespace
}  // namespace kor::printing
