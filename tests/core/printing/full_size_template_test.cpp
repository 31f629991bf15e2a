/*
 * Checks templates printed at full size over many sheets, from the figure to the finished pages. A
 * board record becomes a figure in millimetres, the figure's extents are tiled into overlapping
 * sheet windows, and the printout draws those windows on pages that the tests record. Printer
 * calibration enters at the tiling, the page size and the printout, so its parsing, storing and
 * measuring are tested here too. Paper names and roll widths decide the page that the tiling
 * starts from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/printing/full_size_figure.h"
#include "core/printing/full_size_layout.h"
#include "core/printing/full_size_paper.h"
#include "core/printing/full_size_printout.h"
#include "core/printing/printer_calibration.h"
#include "core/printing/printer_setup.h"
#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/knot_layout.h"
#include "tests/core/printing/recording_pages.h"
#include "tests/support/test_boards.h"

namespace kor::printing {
namespace {

using testing::RecordingPages;

// A4 portrait less a quarter-inch margin, at 300 dpi.
constexpr double kDpi = 300;
// The margin is taken off twice: 210 - 12.7 = 197.3 mm gives 2330 dots and 284.3 mm gives 3357.
// The cast rounds down, so the area is not larger than the real one.
constexpr int kA4Width = static_cast<int>((210 - 12.7) / 25.4 * kDpi),
              kA4Height = static_cast<int>((297 - 12.7) / 25.4 * kDpi);

// Sets just the upper extents, with no lines. The lower extents keep their defaults, which the
// tiling tests count as 0.
FullSizeFigure box(double width, double height) {
  FullSizeFigure figure;
  figure.maxX = width;
  figure.maxY = height;
  return figure;
}

// The rows and columns are the expected result, not input to the tiling.
struct TilingCase {
  double width, height;  // the figure, mm
  double overlap;
  int rows, columns;
};

class TilingTest : public ::testing::TestWithParam<TilingCase> {};

// On A4 portrait the window is 197.3 - 16 - 3 = 178.3 mm across and
// 284.3 - 34 - 3 = 247.3 mm down; the figure keeps 8 mm all round.
TEST_P(TilingTest, windowsCoverTheFigureAndOverlapTheirNeighbours) {
  const TilingCase c = GetParam();
  const auto tiling = tileFigure(box(c.width, c.height), {197.3, 284.3}, {c.overlap, {}});
  ASSERT_TRUE(tiling);
  EXPECT_EQ(tiling->rows, c.rows);
  EXPECT_EQ(tiling->columns, c.columns);
  // Sheets are numbered along each row from the top left and y grows upwards. The first window
  // therefore holds the left and top edges, the last one the right and bottom edges.
  const SheetWindow first = sheetWindow(*tiling, 0);
  const SheetWindow last = sheetWindow(*tiling, tiling->count() - 1);
  EXPECT_LE(first.left, -kFigureMarginMm);
  EXPECT_GE(first.top, c.height + kFigureMarginMm);
  EXPECT_GE(last.right, c.width + kFigureMarginMm);
  EXPECT_LE(last.bottom, -kFigureMarginMm);
  if (tiling->columns > 1) {
    EXPECT_NEAR(first.right - sheetWindow(*tiling, 1).left, c.overlap, 1e-9);
  }
  if (tiling->rows > 1) {
    // The sheet whose index equals the column count is the one directly below the first.
    EXPECT_NEAR(sheetWindow(*tiling, tiling->columns).top - first.bottom, c.overlap, 1e-9);
  }
}

// A second column appears as soon as the width plus 16 mm exceeds 178.3 mm, so 162.4 needs two.
// For 2895.6 mm the first window leaves 2733.3 mm: in steps of 168.3 that takes 17 more sheets, 18
// in all, and with 30 mm overlap, in steps of 148.3, it takes 19 more, 20 in all.
INSTANTIATE_TEST_SUITE_P(Sheets, TilingTest,
                         ::testing::Values(TilingCase{100, 100, 10, 1, 1},
                                           // 162.3 mm fits one window exactly
                                           TilingCase{162.3, 100, 10, 1, 1},
                                           TilingCase{162.4, 100, 10, 1, 2},
                                           // 9'6": 2896 + 16 over steps of 168.3 mm
                                           TilingCase{2895.6, 290, 10, 2, 18},
                                           TilingCase{2895.6, 290, 30, 2, 20}));

TEST(FullSizeLayout, aSheetTooSmallForTheRulersIsRefused) {
  // A sheet this narrow gives an error, not a tiling with more columns.
  const auto tiling = tileFigure(box(100, 100), {120, 284}, {});
  ASSERT_FALSE(tiling);
  EXPECT_EQ(tiling.error().title, "Printer Error");
}

TEST(FullSizeLayout, sheetsAreLabelledByRowLetterAndColumn) {
  Tiling tiling;
  tiling.rows = 2;
  tiling.columns = 4;
  EXPECT_EQ(sheetLabel(tiling, 0), "A1 of 2\u00d74");
  // With four columns, index 6 is row 6 / 4 = 1, letter B, and column 6 % 4 = 2, counted from one
  // as 3.
  EXPECT_EQ(sheetLabel(tiling, 6), "B3 of 2\u00d74");
  tiling.rows = 30;
  tiling.columns = 1;
  // Index 26 is the row after Z, where the letters carry over to AA.
  EXPECT_EQ(sheetLabel(tiling, 26), "AA1 of 30\u00d71");
}

// Every mark lies whole inside the band it marks, on both sheets of that band.
TEST(FullSizeLayout, marksLieInsideTheSheetsTheyJoin) {
  const auto tiling = tileFigure(box(600, 500), {197.3, 284.3}, {});
  ASSERT_TRUE(tiling);
  ASSERT_GT(tiling->rows, 1);
  ASSERT_GT(tiling->columns, 1);
  const double half = markHalfSize(*tiling);
  // Windows are upright rectangles, so two opposite corners inside mean that the whole mark is
  // inside.
  const auto holds = [&](const SheetWindow& w, canvas::Point p) {
    return w.contains({p.x - half, p.y - half}) && w.contains({p.x + half, p.y + half});
  };
  const std::vector<canvas::Point> marks = alignmentMarks(*tiling);
  // There are two marks for every join between neighbours. A tiling of 3 rows by 4 columns would
  // have 3 * 3 + 2 * 4 = 17 joins and 34 marks.
  EXPECT_EQ(marks.size(), static_cast<std::size_t>(2 * ((tiling->columns - 1) * tiling->rows +
                                                        (tiling->rows - 1) * tiling->columns)));
  for (const canvas::Point& mark : marks) {
    int sheets = 0;
    for (int i = 0; i < tiling->count(); ++i) sheets += holds(sheetWindow(*tiling, i), mark);
    // Exactly two also keeps marks out of the corners, where four sheets overlap and a mark would
    // be counted four times.
    EXPECT_EQ(sheets, 2) << mark.x << ", " << mark.y;
  }
}

// The plan figure's outline spans the board's length, and its highest point
// is the widest half width.
TEST(FullSizeFigure, planOutlineIsTheBoardAtFullSize) {
  const board::BoardRecord board = kor::testing::shortboard();
  const shapelib::BoardShape shape(board);
  const FullSizeFigure figure = fullSizeFigure(FullSizeKind::Plan, board, {});
  ASSERT_EQ(figure.lines.size(), 2u);
  const auto& outline = figure.lines[1];
  double top = 0;
  for (auto p : outline) top = std::max(top, p.y);
  // The shape measures in centimetres and the figure in millimetres, hence the factor of 10.
  EXPECT_DOUBLE_EQ(outline.front().x, shape.planStart() * 10);
  EXPECT_DOUBLE_EQ(outline.back().x, shape.planLength() * 10);
  double half = 0;
  for (double x = 0; x <= shape.planLength(); x += 0.01)
    half = std::max(half, shape.planHalfWidth(x));
  EXPECT_NEAR(top, half * 10, 0.01);
  // Two ticks per station: five stations and the widest point; this board's
  // tail and nose stations lie a foot from its ends, so those are not marked twice.
  ASSERT_NEAR(shape.planStation(1), 30.48, 0.01);
  EXPECT_EQ(figure.ticks.size(), 12u);
  EXPECT_EQ(figure.labels.size(), 12u);  // by the outline and by the stringer
  // Moved off the foot, the tail station gets a mark of its own beside it.
  board::BoardRecord moved = board;
  // The station now lies at 40 cm while the foot mark stays at 30.48 cm, so one more place is
  // marked and its two labels bring 12 to 14. The knots are placed again after the move, and the
  // handles after the knots.
  moved.PlanPosition[1] = 40;
  shapelib::placeKnots(moved);
  kor::testing::handlesOnKnots(moved);
  EXPECT_EQ(fullSizeFigure(FullSizeKind::Plan, moved, {}).labels.size(), 14u);
}

// Each section is as wide as the board at its station and as thick, one
// half the mirror of the other.
TEST(FullSizeFigure, sectionsAreTheBoardAtTheRailStations) {
  const board::BoardRecord board = kor::testing::shortboard();
  const shapelib::BoardShape shape(board);
  const FullSizeFigure figure = fullSizeFigure(FullSizeKind::Sections, board, {});
  ASSERT_EQ(figure.lines.size(), 15u);  // each: outline, base line, stringer line
  for (int k = 0; k < 5; ++k) {
    // Three lines are stored per section, so section k starts at 3 * k and its base line follows
    // at 3 * k + 1.
    const auto& outline = figure.lines[3 * k];
    const double x = shape.railStations()[k];
    double left = 0, right = 0, low = 1e9, high = -1e9;
    for (auto p : outline) {
      left = std::min(left, p.x), right = std::max(right, p.x);
      low = std::min(low, p.y), high = std::max(high, p.y);
    }
    EXPECT_NEAR(right, shape.halfWidth(x) * 10, 0.01) << k;
    EXPECT_NEAR(-left, right, 1e-9) << k;
    EXPECT_NEAR(outline.back().y - outline.front().y, 0, 1e-9) << k;  // the deck centre, twice
    // Thickness is the height of the outline's top above the section's own base line.
    EXPECT_NEAR(high - figure.lines[3 * k + 1].front().y, shape.thickness(x) * 10, 0.01) << k;
  }
}

// Nothing of any sheet falls outside the printable area, and every sheet
// carries its label, the template's kind and the calibration.
TEST(FullSizePrintout, everySheetStaysInsideThePrintableArea) {
  board::BoardRecord board = kor::testing::shortboard();
  for (FullSizeKind kind : {FullSizeKind::Plan, FullSizeKind::Foil, FullSizeKind::Sections}) {
    RecordingPages pages(kA4Width, kA4Height, kDpi);
    FullSizeRequest request;
    request.kind = kind;
    request.fileName = "Short.KVB";
    // One factor enlarges and the other shrinks, so the limits below are checked with both kinds
    // of correction in force.
    request.tiles.calibration = {1.03, 0.97};
    const auto tiling = printFullSizeTemplate(pages, board, request);
    ASSERT_TRUE(tiling);
    ASSERT_EQ(static_cast<int>(pages.pages().size()), tiling->count());
    for (std::size_t i = 0; i < pages.pages().size(); ++i) {
      bool label = false, kindName = false, note = false;
      for (const auto& figure : pages.pages()[i].figures()) {
        for (auto p : figure.points) {
          // Ink reaches beyond a point by half the pen width, and by the radius for round figures,
          // so the point alone being inside is not enough.
          const double half = figure.pen.width / 2 + figure.radius;
          EXPECT_GE(p.x - half, 0);
          EXPECT_GE(p.y - half, 0);
          EXPECT_LE(p.x + half, kA4Width);
          EXPECT_LE(p.y + half, kA4Height);
        }
        label = label || figure.text == sheetLabel(*tiling, static_cast<int>(i));
        kindName = kindName || figure.text == "Short.KVB - " + fullSizeKindName(kind);
        note = note || figure.text.starts_with("Printer calibration applied: across x1.0300");
      }
      EXPECT_TRUE(label && kindName && note) << i;
    }
  }
}

TEST(FullSizePrintout, rangeAndStopBetweenSheets) {
  board::BoardRecord board = kor::testing::shortboard();
  FullSizeRequest request;
  // The range counts from one and includes both ends, so it gives two pages, and sheet 2 is index
  // 1 in the tiling.
  request.firstPage = 2;
  request.lastPage = 3;
  RecordingPages range(kA4Width, kA4Height, kDpi);
  std::vector<std::string> told;
  const auto printed = printFullSizeTemplate(range, board, request, [&](const std::string& text) {
    told.push_back(text);
    return true;
  });
  ASSERT_TRUE(printed);
  ASSERT_EQ(range.pages().size(), 2u);
  // The 3 is the last sheet asked for, not the size of the job: a board of 182.88 cm needs at
  // least eleven windows of 178.3 mm along its length.
  EXPECT_EQ(told.front(), "Printing: Full Size Plan Template Page 2 of 3");
  const auto& texts = range.pages()[0].figures();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [&](const auto& f) { return f.text == sheetLabel(*printed, 1); }));

  RecordingPages stopped(kA4Width, kA4Height, kDpi);
  int sheets = 0;
  // The callback returns true for the first sheet and false for the second. One recorded page
  // shows that it is asked before a sheet is started.
  const auto stop =
      printFullSizeTemplate(stopped, board, {}, [&](const std::string&) { return ++sheets < 2; });
  ASSERT_FALSE(stop);
  EXPECT_EQ(stop.error().code, kPrintStopped);
  EXPECT_EQ(stopped.pages().size(), 1u);
}

// The factors x and y are compared only when ok is true; the refused cases carry zeros as fillers.
struct CalibrationText {
  const char* text;
  bool ok;
  double x, y;
};

class CalibrationParseTest : public ::testing::TestWithParam<CalibrationText> {};

TEST_P(CalibrationParseTest, readsTwoFactorsNearOne) {
  const CalibrationText c = GetParam();
  const auto parsed = parseCalibration(c.text);
  ASSERT_EQ(static_cast<bool>(parsed), c.ok) << c.text;
  if (!c.ok) {
    EXPECT_EQ(parsed.error().title, "Printer Calibration");
    return;
  }
  EXPECT_DOUBLE_EQ(parsed->x, c.x);
  EXPECT_DOUBLE_EQ(parsed->y, c.y);
  const auto again = parseCalibration(formatCalibration(*parsed));
  ASSERT_TRUE(again);
  // The text form keeps six decimals, so a round trip may shift a factor by up to half of the last
  // one, 5e-7.
  EXPECT_NEAR(again->x, c.x, 5e-7);
}

// Blanks around a number are accepted, but both factors must be present and near one. The nan case
// matters because every ordered comparison with it is false, so a plain test for too small or too
// large would let it through.
INSTANTIATE_TEST_SUITE_P(Texts, CalibrationParseTest,
                         ::testing::Values(CalibrationText{"1.000,1.000", true, 1, 1},
                                           CalibrationText{" 1.02 , 0.985", true, 1.02, 0.985},
                                           CalibrationText{"1.02", false, 0, 0},
                                           CalibrationText{"1.02,", false, 0, 0},
                                           CalibrationText{"1.5,1", false, 0, 0},
                                           CalibrationText{"a,b", false, 0, 0},
                                           CalibrationText{"nan,1", false, 0, 0}));

TEST(PrinterCalibration, factorsComeFromTheMeasuredBars) {
  // The bar should be 100 mm. Measured at 98 it came out short, so the factor is 100 / 98 = 1.0204
  // and enlarges; 102 gives 0.9804 and shrinks.
  const auto measured = calibrationFromMeasured(100, 98, 102);
  ASSERT_TRUE(measured);
  EXPECT_DOUBLE_EQ(measured->x, 100.0 / 98);
  EXPECT_DOUBLE_EQ(measured->y, 100.0 / 102);
  // A zero measure would divide by zero, and 60 would give 1.667, too far from one to be accepted.
  EXPECT_FALSE(calibrationFromMeasured(100, 0, 100));
  EXPECT_FALSE(calibrationFromMeasured(100, 60, 100));
}

TEST(PrinterCalibration, keptPerPrinterBesideTheFullSizeSetup) {
  settings::MemorySettingsStore store;
  ASSERT_TRUE(savePrinterCalibration(store, "Plotter", {1.01, 0.99}));
  EXPECT_EQ(loadPrinterCalibration(store, "Plotter"), (PrinterCalibration{1.01, 0.99}));
  // A printer with nothing stored loads as a calibration that does not count as applied.
  EXPECT_FALSE(loadPrinterCalibration(store, "Laser").applied());
  EXPECT_EQ(store.get(settings::kDesignerApplication, kFullTemplate, "Calibration Plotter", ""),
            "1.010000,0.990000");
  // A value typed into the settings file by hand that is no factor counts as none.
  ASSERT_TRUE(store.set(settings::kDesignerApplication, kFullTemplate, "Calibration Laser", "2,2"));
  EXPECT_FALSE(loadPrinterCalibration(store, "Laser").applied());
}

struct PaperText {
  const char* text;
  bool landscape;
  bool ok;
  int code;
  double roll;
};

class PaperTest : public ::testing::TestWithParam<PaperText> {};

TEST_P(PaperTest, namesTheSheetOrTheRoll) {
  const PaperText c = GetParam();
  const auto paper = parseFullSizePaper(c.text, c.landscape);
  ASSERT_EQ(static_cast<bool>(paper), c.ok) << c.text;
  if (!c.ok) return;
  EXPECT_EQ(paper->paperCode, c.code);
  EXPECT_EQ(paper->rollWidthMm, c.roll);
}

// Names match in either case, as letter shows. A roll's number is its width in millimetres, kept
// as 0 for cut sheets; a roll of 100 is refused, and so are stray characters after the digits.
INSTANTIATE_TEST_SUITE_P(Texts, PaperTest,
                         ::testing::Values(PaperText{"A4", false, true, 9, 0},
                                           PaperText{"letter", true, true, 1, 0},
                                           PaperText{"A3", false, true, 8, 0},
                                           PaperText{"Legal", false, true, 5, 0},
                                           PaperText{"roll:914", false, true, 9, 914},
                                           PaperText{"roll:100", false, false, 0, 0},
                                           PaperText{"roll:9x", false, false, 0, 0},
                                           PaperText{"B5", false, false, 0, 0}));

// A roll's sheet holds the whole figure along the board.
TEST(FullSizePaper, aRollSheetIsAsLongAsTheTemplate) {
  const board::BoardRecord board = kor::testing::shortboard();
  const FullSizeFigure figure = fullSizeFigure(FullSizeKind::Plan, board, {});
  const auto paper = parseFullSizePaper("roll:610", false);
  ASSERT_TRUE(paper);
  // The roll's width becomes the page height, and the page width runs along the board. The
  // calibration is passed here as well as to the tiling, because a figure enlarged by 1.02 needs a
  // longer page to stay in one column.
  const PageSizeMm page = fullSizePageSize(*paper, figure, 6.35, {1.02, 1});
  EXPECT_EQ(page.height, 610);
  const auto tiling = tileFigure(figure, {page.width - 12.7, page.height - 12.7}, {10, {1.02, 1}});
  ASSERT_TRUE(tiling);
  EXPECT_EQ(tiling->columns, 1);
  EXPECT_EQ(tiling->rows, 1);
  const PageSizeMm landscape =
      fullSizePageSize(*parseFullSizePaper("Letter", true), figure, 6.35, {});
  // In landscape the long side of Letter, 11 in or 279.4 mm, is the page width.
  EXPECT_NEAR(landscape.width, 279.4, 1e-9);
}

}  // namespace
}  // namespace kor::printing
