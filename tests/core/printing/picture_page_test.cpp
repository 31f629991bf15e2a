#include "core/printing/picture_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "core/printing/board_printouts.h"
#include "core/printing/order_form.h"
#include "core/printing/page_logo.h"
#include "tests/core/printing/recording_pages.h"
#include "tests/support/test_boards.h"

namespace kor::printing {
namespace {

using canvas::DrawnFigure;
using testing::RecordingPages;
constexpr int kWidth = testing::kA4Width, kHeight = testing::kA4Height;
constexpr double kDpi = testing::kA4Dpi;

std::optional<RecordingPages::Placed> placed(const RecordingPages& pages, Picture which) {
  if (pages.placed().empty()) return std::nullopt;
  for (const auto& item : pages.placed().front()) {
    if (item.picture && item.which == which) return item;
  }
  return std::nullopt;
}

const DrawnFigure* textNamed(const RecordingPages& pages, const std::string& text) {
  for (const auto& figure : pages.pages().front().figures()) {
    if (figure.kind == DrawnFigure::Kind::Text && figure.text == text) return &figure;
  }
  return nullptr;
}

View3DPage wideView() {
  board::BoardRecord board = kor::testing::shortboard();
  return view3dPage(board, units::DisplayUnits::Metric, 800, 500);
}

// Every printout puts the program's logo through the one rule: the board
// printouts as the 3 inch banner at the left, the others as the 1.5 inch
// box centred across the sheet; the picture as high as the box, the name
// beside it inside the box.
TEST(PageLogo, EveryPrintoutPlacesTheLogoByItsPlacement) {
  board::BoardRecord board = kor::testing::shortboard();
  const struct {
    const char* name;
    LogoPlacement placement;
    std::function<void(RecordingPages&)> print;
  } printouts[] = {
      {"plan template", LogoPlacement::Banner,
       [&](RecordingPages& p) {
         ASSERT_TRUE(printThirdScaleTemplate(p, board, PrintoutKind::PlanTemplate, {}));
       }},
      {"full details", LogoPlacement::Banner,
       [&](RecordingPages& p) { ASSERT_TRUE(printFullDetails(p, board, {})); }},
      {"order form", LogoPlacement::Centred,
       [&](RecordingPages& p) {
         OrderForm form;
         ASSERT_TRUE(printOrderForm(p, board, form));
       }},
      {"3D view", LogoPlacement::Centred,
       [&](RecordingPages& p) { ASSERT_TRUE(printView3DPage(p, wideView())); }},
      {"chart", LogoPlacement::Centred, [&](RecordingPages& p) { ASSERT_TRUE(printChartPage(p)); }},
  };
  for (const auto& printout : printouts) {
    SCOPED_TRACE(printout.name);
    RecordingPages pages(kWidth, kHeight, kDpi);
    printout.print(pages);
    const bool banner = printout.placement == LogoPlacement::Banner;
    const double boxWidth = (banner ? kBannerLogoWidthInches : kLogoWidthInches) * kDpi;
    const double boxHeight = kLogoAspect * boxWidth;
    const double boxLeft = banner ? kBannerLogoLeft : (kWidth - boxWidth) / 2;
    const auto logo = placed(pages, Picture::ProgramLogo);
    ASSERT_TRUE(logo);
    EXPECT_NEAR(logo->topLeft.x, boxLeft, 1e-6);
    EXPECT_NEAR(logo->height, boxHeight, 1e-6);
    EXPECT_NEAR(logo->width, boxHeight, 1e-6);
    const DrawnFigure* name = textNamed(pages, "K.O.R.");
    ASSERT_TRUE(name);
    EXPECT_GT(name->points[0].x, logo->topLeft.x + logo->width);
    EXPECT_LT(name->points[0].x, boxLeft + boxWidth);
  }
}

TEST(PageLogo, TheBoxFollowsTheResolutionAndReturnsItsFoot) {
  for (const double dpi : {150.0, 300.0, 600.0}) {
    RecordingPages pages(static_cast<int>(8 * dpi), static_cast<int>(11 * dpi), dpi);
    const double below = placeLogo(pages, 40);
    const LogoBox box = logoBox(pages, 40);
    EXPECT_NEAR(box.width, 1.5 * dpi, 1e-6);
    EXPECT_NEAR(box.height, 0.5233 * 1.5 * dpi, 1e-6);
    EXPECT_NEAR(box.topLeft.x, (8 * dpi - 1.5 * dpi) / 2, 1e-6);
    EXPECT_DOUBLE_EQ(below, 40 + box.height);
  }
}

// The heading in its order under the logo, each line centred; the view
// below the last line keeps its shape and the sheet's width less 10 pixels
// each side.
TEST(PicturePage, TheViewGoesUnderTheHeadingAtTheSheetsWidth) {
  RecordingPages pages(kWidth, kHeight, kDpi);
  const View3DPage page = wideView();
  const auto box = printView3DPage(pages, page);
  ASSERT_TRUE(box);
  const auto figure = placed(pages, Picture::Figure);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->topLeft, (canvas::Point{box->x, box->y}));
  EXPECT_NEAR(box->width, kWidth - 20, 1e-6);
  EXPECT_NEAR(box->height / box->width, 500.0 / 800.0, 1e-9);

  const LogoBox logo = logoBox(pages, 0);
  double above = logo.bottom();
  for (const std::string& line :
       {std::string("K.O.R. Designer '98' 3D View"), "Designed By: " + page.designerName,
        "Length: " + page.length, "Width: " + page.width, "Thickness: " + page.thickness}) {
    SCOPED_TRACE(line);
    const DrawnFigure* text = textNamed(pages, line);
    ASSERT_TRUE(text);
    EXPECT_GT(text->points[0].y, above);
    EXPECT_NEAR(text->points[0].x, (kWidth - pages.textWidth(line)) / 2, kWidth * 0.05);
    above = text->points[0].y;
  }
  EXPECT_GT(box->y, above);
  EXPECT_EQ(page.length, "1.83m");
}

// A view taller than the room left is shrunk to the room, still centred and
// in its shape; a view of no size prints nothing.
TEST(PicturePage, ATallViewIsFittedToTheRoomLeft) {
  RecordingPages pages(kWidth, kHeight, kDpi);
  View3DPage page = wideView();
  page.viewWidth = 300;
  page.viewHeight = 1000;
  const auto box = printView3DPage(pages, page);
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->y + box->height, kHeight, 1e-6);
  EXPECT_NEAR(box->width / box->height, 0.3, 1e-9);
  EXPECT_NEAR(box->x + box->width / 2, kWidth / 2.0, 1e-6);

  for (const auto& [w, h] : {std::pair{0.0, 500.0}, {800.0, 0.0}, {-1.0, 500.0}}) {
    RecordingPages none(kWidth, kHeight, kDpi);
    page.viewWidth = w;
    page.viewHeight = h;
    EXPECT_FALSE(printView3DPage(none, page));
    EXPECT_FALSE(placed(none, Picture::Figure));
  }
}

// The chart fills the sheet below the logo, the whole width to the foot.
TEST(PicturePage, TheChartFillsTheSheetBelowTheLogo) {
  RecordingPages pages(kWidth, kHeight, kDpi);
  const auto box = printChartPage(pages);
  ASSERT_TRUE(box);
  const auto figure = placed(pages, Picture::Figure);
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->topLeft, (canvas::Point{0, box->y}));
  EXPECT_DOUBLE_EQ(figure->width, kWidth);
  EXPECT_NEAR(figure->topLeft.y + figure->height, kHeight, 1e-6);
  EXPECT_GT(box->y, logoBox(pages, 0).bottom());

  RecordingPages tiny(600, 200, kDpi);  // shorter than the logo
  EXPECT_FALSE(printChartPage(tiny));
}

}  // namespace
}  // namespace kor::printing
