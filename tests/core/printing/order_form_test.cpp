/*
 * Prints order forms onto RecordingPages, which keeps each page's figures, texts and placed
 * pictures, and checks those records. A test usually takes the filled form of customerOrder,
 * changes what it is about and calls printOrderForm with a board. Pages come out in a fixed order
 * that the indices rely on: the sheet, its shop copy if asked for, then the compare table. The
 * last test checks price reading and formatting without a page.
 */
#include "core/printing/order_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/analysis/compare_table.h"
#include "core/converter/company_details.h"
#include "tests/core/printing/recording_pages.h"
#include "tests/support/test_boards.h"

namespace kor::printing {
namespace {

using canvas::DrawnFigure;
using testing::RecordingPages;

// A4 portrait at 300 dpi with a quarter-inch margin all round.
constexpr int kWidth = 2331, kHeight = 3358;
// Ties pixels to paper: A4 is 8.27 inches wide, less two quarter-inch margins 7.77, and 7.77 x 300
// gives the 2331 of kWidth.
constexpr double kDpi = 300;

// Leaves type at its default, which prints as an order with prices, and asks for neither a shop
// copy nor a compare table.
OrderForm customerOrder() {
  OrderForm form;
  form.boxes = {"Kai Lenny", "1 Beach Road", "Paia",  "96779", "USA", "555 0101",
                "555 0102",  "1992-10-06",   "80 kg", "1,200", "300"};
  form.shop[converter::kCompanyName] = "North Shore Shapes";
  form.shop[converter::kCompanyStreet] = "7 Harbour Lane";
  form.fileName = "gun.srf";
  form.printedAt = "2026-12-15 10:00:00";
  form.applicationTitle = "K.O.R. Designer";
  form.shopLogo = true;
  return form;
}

// Keeps the order of drawing, so the cells of a table row follow their label in the result.
std::vector<std::string> texts(const canvas::RecordingCanvas& page) {
  std::vector<std::string> out;
  for (const auto& figure : page.figures()) {
    if (figure.kind == DrawnFigure::Kind::Text) out.push_back(figure.text);
  }
  return out;
}

// Matches whole strings, leading spaces included: " Deposit" and "Deposit" are different texts
// here.
bool has(const std::vector<std::string>& all, const std::string& text) {
  return std::find(all.begin(), all.end(), text) != all.end();
}

TEST(OrderForm, ShopCopyIsASecondIdenticalSheet) {
  board::BoardRecord board = kor::testing::shortboard();
  OrderForm form = customerOrder();
  form.shopCopy = true;
  RecordingPages pages(kWidth, kHeight, kDpi);
  ASSERT_TRUE(printOrderForm(pages, board, form));
  ASSERT_EQ(pages.pages().size(), 2u);
  EXPECT_GT(pages.pages()[0].figures().size(), 50u);  // drawings, not just text
  EXPECT_EQ(pages.pages()[0].figures(), pages.pages()[1].figures());
  // Pictures and filled boxes are recorded apart from the figures, so they need a comparison of
  // their own.
  EXPECT_EQ(pages.placed()[0], pages.placed()[1]);

  form.shopCopy = false;
  RecordingPages single(kWidth, kHeight, kDpi);
  ASSERT_TRUE(printOrderForm(single, board, form));
  EXPECT_EQ(single.pages().size(), 1u);
}

// Compared with a board 2 cm narrower at the mid station: after the summary
// and its shop copy comes the compare table, both names at its head and the
// mid width's difference on its row; on a short page it runs on to a further
// sheet under the column heading again.
TEST(OrderForm, ACompareTableFollowsTheSheets) {
  board::BoardRecord board = kor::testing::shortboard();
  board::BoardRecord narrower = board;
  narrower.PlanWidth[2] -= 2;
  OrderForm form = customerOrder();
  form.type = OrderFormType::Summary;
  form.shopCopy = true;
  // The names must follow the order of the boards given to compareTable. The difference is the
  // first board less the second, so a second board 2 cm narrower shows as +2.00cm.
  form.compare = ComparePage{"Shortboard", "Magic",
                             analysis::compareTable(board, &narrower, analysis::CompareAlign::Tail,
                                                    units::DisplayUnits::Metric)};
  RecordingPages pages(kWidth, kHeight, kDpi);
  ASSERT_TRUE(printOrderForm(pages, board, form));
  ASSERT_EQ(pages.pages().size(), 3u);
  const auto table = texts(pages.pages()[2]);
  EXPECT_TRUE(has(table, "Shortboard compared with Magic"));
  const auto row = std::find(table.begin(), table.end(), "Width at Mid");
  ASSERT_NE(row, table.end());
  // Guards the read of row[3], the third cell after the label.
  ASSERT_GE(table.end() - row, 4);
  EXPECT_EQ(row[3], "+2.00cm");
  EXPECT_TRUE(has(table, "Largest distance between the boards"));

  // 600 pixels at 300 dpi is a sheet two inches high. With no shop copy the table starts on page
  // 1, so page 2 is its continuation and "Difference" there is the repeated heading.
  RecordingPages shortPages(kWidth, 600, kDpi);
  form.shopCopy = false;
  ASSERT_TRUE(printOrderForm(shortPages, board, form));
  ASSERT_GT(shortPages.pages().size(), 2u);
  EXPECT_TRUE(has(texts(shortPages.pages()[2]), "Difference"));

  RecordingPages failing(kWidth, kHeight, kDpi);
  // Pages count from 0, and form.shopCopy is false by now, so the page that fails is the first one
  // of the table.
  failing.failAtPage(1);
  const Status printed = printOrderForm(failing, board, form);
  ASSERT_FALSE(printed);
  EXPECT_EQ(printed.error().title, "Printer Error");
}

TEST(OrderForm, ShopCopyThatCannotStartReportsThePrinterError) {
  board::BoardRecord board = kor::testing::shortboard();
  OrderForm form = customerOrder();
  form.shopCopy = true;
  RecordingPages pages(kWidth, kHeight, kDpi);
  // Page 0 is the customer's sheet, which still starts; page 1 is the shop copy.
  pages.failAtPage(1);
  const Status printed = printOrderForm(pages, board, form);
  ASSERT_FALSE(printed);
  EXPECT_EQ(printed.error().title, "Printer Error");
}

TEST(OrderForm, OrderShowsTheCustomerAndThePricesReadWithThousands) {
  board::BoardRecord board = kor::testing::shortboard();
  RecordingPages pages(kWidth, kHeight, kDpi);
  ASSERT_TRUE(printOrderForm(pages, board, customerOrder()));
  const auto all = texts(pages.pages()[0]);
  for (const char* text : {"Name", "Kai Lenny", "Tel/Fax", "555 0101/555 0102", "D.O.B.",
                           "North Shore Shapes", "7 Harbour Lane", "Designed using K.O.R. Designer",
                           "Filename:gun.srf", "Board Dimensions", "$1,200.00", "$300.00"}) {
    // Some texts are drawn with two spaces of indent, and has compares whole strings, so both
    // spellings are accepted.
    EXPECT_TRUE(has(all, text) || has(all, std::string("  ") + text)) << text;
  }
  // The shop logo twice, the program's logo once, all inside the sheet.
  int shopLogos = 0, programLogos = 0;
  for (const auto& placed : pages.placed()[0]) {
    // The list also holds filled colour boxes, which are not logos.
    if (!placed.picture) continue;
    (placed.which == Picture::ShopLogo ? shopLogos : programLogos) += 1;
    EXPECT_GE(placed.topLeft.x, 0);
    EXPECT_LE(placed.topLeft.x + placed.width, kWidth + 0.5);
  }
  EXPECT_EQ(shopLogos, 2);
  EXPECT_EQ(programLogos, 1);
}

TEST(OrderForm, SummaryShowsItsThreeBoxesAndNoPrices) {
  board::BoardRecord board = kor::testing::shortboard();
  OrderForm form = customerOrder();
  form.type = OrderFormType::Summary;
  // Both form types share the boxes array: in a summary the first three hold category, conditions
  // and ability instead of the customer's name and address.
  form.boxes[0] = "Big wave gun";
  form.shopLogo = false;
  RecordingPages pages(kWidth, kHeight, kDpi);
  ASSERT_TRUE(printOrderForm(pages, board, form));
  const auto all = texts(pages.pages()[0]);
  for (const char* text : {"Category", "Conditions", "Ability", "Big wave gun"}) {
    EXPECT_TRUE(has(all, text)) << text;
  }
  EXPECT_FALSE(has(all, "Name"));
  EXPECT_FALSE(has(all, "Kai Lenny"));
  // A summary has no prices: no price lines at all, not "$0.00".
  EXPECT_FALSE(has(all, "Price"));
  EXPECT_FALSE(has(all, "$0.00"));
  for (const auto& placed : pages.placed()[0]) {
    EXPECT_FALSE(placed.picture && placed.which == Picture::ShopLogo);
  }
}

TEST(OrderForm, PricesInTheShopsCurrencyAndOnlyThoseGiven) {
  board::BoardRecord board = kor::testing::shortboard();
  OrderForm form = customerOrder();
  form.shop[converter::kCompanyCurrency] = "\xE2\x82\xAC";  // the euro sign
  // A box holding only blanks counts as not given, so its whole line is left out instead of
  // showing a zero amount.
  form.boxes[kOrderDeposit] = " ";
  RecordingPages pages(kWidth, kHeight, kDpi);
  ASSERT_TRUE(printOrderForm(pages, board, form));
  const auto all = texts(pages.pages()[0]);
  // The literal is split because a hex escape takes in every hex digit that follows; joined up,
  // the 1 of the price would become part of the last escape.
  EXPECT_TRUE(has(all,
                  "\xE2\x82\xAC"
                  "1,200.00"));
  EXPECT_TRUE(has(all, " Total Price"));
  EXPECT_FALSE(has(all, " Deposit"));
  EXPECT_FALSE(has(all, "$1,200.00"));
}

// The text boxes of a sheet, estimated as RecordingPages measures 10 pt text.
struct TextBox {
  std::string text;
  // Edges in page pixels, with y growing downwards.
  double left, top, right, bottom;
};
// At 300 dpi 10 pt is about 41.7 pixels, so a character is taken as 25 wide and a line as 50 high.
// Leading spaces only move the left edge: a text with two of them starts 50 pixels right of its
// anchor. Width goes by bytes, so a non-ASCII character counts more than once.
std::vector<TextBox> textBoxes(const canvas::RecordingCanvas& page) {
  const double charWidth = 10.0 / 72 * kDpi * 0.6, line = 10.0 / 72 * kDpi * 1.2;
  std::vector<TextBox> boxes;
  for (const auto& f : page.figures()) {
    // Blank texts cover nothing, and skipping them also ensures that the search for the first
    // non-space below finds one.
    if (f.kind != DrawnFigure::Kind::Text || f.text.find_first_not_of(' ') == std::string::npos) {
      continue;
    }
    const auto lead = static_cast<double>(f.text.find_first_not_of(' '));
    // The height is cut to 95 percent, 47.5 pixels, so that lines set closely under each other do
    // not count as overlapping.
    boxes.push_back({f.text, f.points[0].x + lead * charWidth, f.points[0].y,
                     f.points[0].x + static_cast<double>(f.text.size()) * charWidth,
                     f.points[0].y + line * 0.95});
  }
  return boxes;
}

TEST(OrderForm, LongTextsNeverRunIntoEachOtherOrOffTheSheet) {
  board::BoardRecord board = kor::testing::shortboard();
  // The two types put different labels and boxes on the sheet, so each layout is tried with
  // overlong texts.
  for (const OrderFormType type : {OrderFormType::Order, OrderFormType::Summary}) {
    OrderForm form = customerOrder();
    form.type = type;
    form.boxes[0] = type == OrderFormType::Order
                        ? "Maximilian Alexander Fitzgerald-Worthington the Third of Haleiwa"
                        : "Performance shortboard for steep and hollow waves";
    form.boxes[1] = "Beach breaks, head high and hollow, offshore mornings";
    form.boxes[2] = "Intermediate to advanced surfers who like to turn hard";
    form.shop[converter::kCompanyStreet] = "Unit 7, The Old Boatyard, 1234 Harbour Lane Extension";
    form.applicationTitle = "K.O.R. Designer '98' with a title long enough to need the room";
    RecordingPages pages(kWidth, kHeight, kDpi);
    ASSERT_TRUE(printOrderForm(pages, board, form));
    const auto boxes = textBoxes(pages.pages()[0]);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].left, 0) << boxes[i].text;
      // Clear of the white strip along the right edge, three "A" widths wide.
      EXPECT_LE(boxes[i].right, kWidth - 3 * 10.0 / 72 * kDpi * 0.6) << boxes[i].text;
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        // Being clear along one axis is enough, and boxes that merely share an edge still count as
        // apart.
        const bool apart = boxes[i].right <= boxes[j].left || boxes[j].right <= boxes[i].left ||
                           boxes[i].bottom <= boxes[j].top || boxes[j].bottom <= boxes[i].top;
        // The drawings' measures may sit on their lines; the texts of the form may not touch.
        if (boxes[i].text.ends_with("cm") && boxes[j].text.ends_with("cm")) continue;
        EXPECT_TRUE(apart) << "\"" << boxes[i].text << "\" runs into \"" << boxes[j].text << "\"";
      }
    }
  }
}

// Takes the extent of the drawings from the polylines alone, so labels do not count. Five "A"
// widths of 25 pixels each side leave 2331 - 250 = 2081 pixels for the plan, about 89 percent of
// the width and above the 80 percent asked for.
TEST(OrderForm, DrawingsFitTheSheetWidthAboveTheDimensionBox) {
  board::BoardRecord board = kor::testing::shortboard();
  RecordingPages pages(kWidth, kHeight, kDpi);
  ASSERT_TRUE(printOrderForm(pages, board, customerOrder()));
  // Each extreme starts at the opposite end, so the first point replaces it.
  double left = kWidth, right = 0, bottom = 0;
  for (const auto& figure : pages.pages()[0].figures()) {
    if (figure.kind != DrawnFigure::Kind::Polyline) continue;
    for (auto p : figure.points) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::max(bottom, p.y);
    }
  }
  // The plan length spans the sheet less five "A" widths each side.
  EXPECT_GT(right - left, kWidth * 0.8);
  EXPECT_LE(right, kWidth);
  EXPECT_GE(left, 0);
  double boxTop = kHeight;
  for (const auto& placed : pages.placed()[0]) {
    // The dimension box is recognised by its grey fill, so a change of that colour has to be made
    // here too.
    if (!placed.picture && placed.color == canvas::Color{220, 220, 220}) boxTop = placed.topLeft.y;
  }
  EXPECT_LT(bottom, boxTop);
}

TEST(OrderPrices, ReadAsTypedAndShownWithThousands) {
  struct Case {
    const char* typed;
    double value;
    const char* shown;
  };
  // Reading skips a currency sign, blanks and thousands commas, stops at trailing words and gives
  // 0 where there is no number. It does not round: 999.999 stays as it is until formatPrice makes
  // it 1,000.00, where the rounding also brings in a thousands comma.
  for (const Case& c :
       {Case{"1,200", 1200, "$1,200.00"}, Case{"$1,234,567.5", 1234567.5, "$1,234,567.50"},
        Case{" 75 ", 75, "$75.00"}, Case{"", 0, "$0.00"}, Case{"abc", 0, "$0.00"},
        Case{"-5", -5, "-$5.00"}, Case{"12.5 dollars", 12.5, "$12.50"},
        Case{"999.999", 999.999, "$1,000.00"}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_DOUBLE_EQ(parsePrice(c.typed), c.value);
    EXPECT_EQ(formatPrice(parsePrice(c.typed)), c.shown);
  }
  // The minus goes before the currency sign, which may be longer than one character.
  EXPECT_EQ(formatPrice(-1234.5, "A$"), "-A$1,234.50");
}

}  // namespace
}  // namespace kor::printing
