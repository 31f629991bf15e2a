// The order/summary wizard's flow on a real session without a window: the
// pages and their buttons, what each page collects, the form Finish prints,
// the spreadsheet row of an order (in a real CSV file), a summary that
// records nothing, and leaving without Finish writing nothing.

#include "core/designer/order_wizard_flow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/board/board_file.h"
#include "core/company/company_details.h"
#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"
#include "tests/core/rails/scripted_prompts.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using printing::OrderFormType;
constexpr std::chrono::year_month_day kToday{std::chrono::year{2027} / 1 / 3};

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class OrderWizardFlowTest : public ::testing::Test {
 protected:
  OrderWizardFlowTest() : session({&disk, &prompts, &store, "tester", "", "", "KOR98"}) {
    const std::string path = (folder / "Short.KV5").string();
    EXPECT_TRUE(board::WriteBoardFile(path, kor::testing::shortboard()));
    EXPECT_TRUE(session.open(OpenSource::CommandLine, path).done);
  }
  std::string remembered() {
    return store.get(settings::kDesignerApplication, kOrderWizardSection, kSpreadsheetKey, "");
  }

  kor::testing::TempFolder folder;
  DiskBoardFiles disk;
  rails::testing::ScriptedPrompts prompts;
  settings::MemorySettingsStore store;
  DesignSession session;
};

TEST_F(OrderWizardFlowTest, AnOrderWalksThePagesAndFinishFillsTheSpreadsheetsNextRows) {
  const std::filesystem::path csv = folder / "orders.csv";
  std::ofstream(csv, std::ios::binary) << "a\nb\nc\nd\n";
  ASSERT_TRUE(store.set(settings::kDesignerApplication, kOrderWizardSection, kSpreadsheetKey,
                        csv.string()));
  company::CompanyDetails shop;
  shop[company::kCompanyName] = "Reef Shapes";
  ASSERT_TRUE(company::writeCompanyDetails(store, shop));

  OrderWizardFlow flow(session, store);
  EXPECT_EQ(flow.spreadsheet(), csv.string());  // the file used last
  // Next and Finish wait for a type; Back is live past the first page.
  EXPECT_EQ(flow.page(), OrderPage::Type);
  EXPECT_FALSE(flow.nextEnabled());
  EXPECT_FALSE(flow.finishEnabled());
  flow.next();
  EXPECT_EQ(flow.page(), OrderPage::Type);
  flow.chooseType(OrderFormType::Order);
  EXPECT_TRUE(flow.finishEnabled());
  struct Step {
    OrderPage page;
    bool back, next;
  };
  for (const Step& step :
       {Step{OrderPage::Details, true, true}, Step{OrderPage::Options, true, true},
        Step{OrderPage::Link, true, false}, Step{OrderPage::Link, true, false}}) {
    flow.next();
    EXPECT_EQ(flow.page(), step.page);
    EXPECT_EQ(flow.backEnabled(), step.back);
    EXPECT_EQ(flow.nextEnabled(), step.next);
  }
  flow.back();
  EXPECT_EQ(flow.page(), OrderPage::Options);

  EXPECT_EQ(flow.detailsPrompt(), "Please fill in your customer details below.");
  EXPECT_EQ(flow.boxLabels()[printing::kOrderDeposit], "Deposit");
  EXPECT_EQ(flow.nextBox(printing::kOrderDeposit), 0);  // Enter after the last box: the first
  flow.setBox(printing::kOrderName, "=1+1");
  flow.setBox(printing::kOrderTotalPrice, "1,200");
  flow.setBox(printing::kOrderDeposit, "300");
  flow.setShopCopy(true);
  EXPECT_EQ(flow.freeRowText(), "The order goes to row 5.");

  const printing::OrderForm form = flow.orderForm("K.O.R. Designer '98'", "03/01/2027 10:00");
  EXPECT_EQ(form.type, OrderFormType::Order);
  EXPECT_EQ(form.boxes[printing::kOrderName], "=1+1");
  EXPECT_EQ(form.fileName, "Short.KV5");
  EXPECT_EQ(form.shop[company::kCompanyName], "Reef Shapes");
  EXPECT_EQ(form.units, units::DisplayUnits::Imperial);
  EXPECT_TRUE(form.shopCopy);
  EXPECT_FALSE(form.shopLogo);
  EXPECT_FALSE(form.compare);
  EXPECT_EQ(form.applicationTitle, "K.O.R. Designer '98'");
  EXPECT_EQ(flow.board(), *session.currentBoard());

  // Until Finish enters it the file is as it was.
  EXPECT_EQ(readText(csv), "a\nb\nc\nd\n");
  const auto row = flow.orderRow(kToday);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->fileName, "Short.KV5");
  EXPECT_EQ(row->boxes[printing::kOrderDeposit], "300");
  for (int expected : {5, 6}) {
    const auto entered = flow.enterOrder(kToday);
    ASSERT_TRUE(entered && *entered);
    EXPECT_EQ(**entered, expected);
  }
  const auto rows = printing::readCsvRecords(readText(csv));
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[4][0], "'=1+1");
  EXPECT_EQ(rows[4][printing::kOrderDepositColumn - 1], "300");
  EXPECT_EQ(rows[4][printing::kOrderTotalColumn - 1], "1200");
  EXPECT_EQ(rows[4][printing::kOrderFileColumn - 1], "Short.KV5");
}

// A summary shows three boxes, prints only them and records nothing, even
// with a spreadsheet remembered and a customer's name typed before the type
// changed.
TEST_F(OrderWizardFlowTest, ASummaryPrintsItsThreeBoxesAndRecordsNoRow) {
  const std::filesystem::path csv = folder / "orders.csv";
  ASSERT_TRUE(store.set(settings::kDesignerApplication, kOrderWizardSection, kSpreadsheetKey,
                        csv.string()));
  OrderWizardFlow flow(session, store);
  flow.chooseType(OrderFormType::Order);
  flow.setBox(printing::kOrderWeight, "80kg");
  flow.chooseType(OrderFormType::Summary);
  flow.setBox(0, "Shortboard");
  EXPECT_EQ(flow.detailsPrompt(), "Please fill in your board summary details below.");
  EXPECT_EQ(flow.boxLabels()[0], "Category");
  for (int i = 0; i < printing::kOrderBoxCount; ++i) EXPECT_EQ(flow.boxShown(i), i < 3) << i;
  EXPECT_EQ(flow.nextBox(2), 0);
  EXPECT_EQ(flow.nextBox(0), 1);
  EXPECT_FALSE(flow.spreadsheetEnabled());
  EXPECT_EQ(flow.freeRowText(), "");

  const printing::OrderForm form = flow.orderForm("K.O.R. Designer '98'", "");
  EXPECT_EQ(form.type, OrderFormType::Summary);
  EXPECT_EQ(form.boxes[0], "Shortboard");
  EXPECT_EQ(form.boxes[printing::kOrderWeight], "");
  EXPECT_FALSE(flow.orderRow(kToday));
  EXPECT_FALSE(flow.enterOrder(kToday));
  EXPECT_FALSE(std::filesystem::exists(csv));
  EXPECT_EQ(remembered(), csv.string());
}

TEST_F(OrderWizardFlowTest, TheLinkSaysWhereTheOrderGoesOrWhyItCannot) {
  OrderWizardFlow flow(session, store);
  flow.chooseType(OrderFormType::Order);
  EXPECT_EQ(flow.freeRowText(), "");  // no file: print only
  EXPECT_FALSE(flow.orderRow(kToday));

  const std::filesystem::path fresh = folder / "new.csv";
  flow.setSpreadsheet("  " + fresh.string() + " ");
  EXPECT_EQ(flow.freeRowText(), "A new file: the order goes to row 1.");
  flow.setBox(printing::kOrderName, "Kai");
  const auto first = flow.enterOrder(kToday);
  ASSERT_TRUE(first && *first);
  EXPECT_EQ(**first, 1);
  EXPECT_EQ(remembered(), fresh.string());  // trimmed, for the next order

  // A folder is no spreadsheet: the link says so and Finish reports it.
  flow.setSpreadsheet(folder.path().string());
  EXPECT_FALSE(flow.freeRowText().empty());
  EXPECT_EQ(flow.freeRowText().find("The order goes"), std::string::npos);
  const auto refused = flow.enterOrder(kToday);
  ASSERT_TRUE(refused);
  EXPECT_FALSE(*refused);

  // An order without a name is refused and the file keeps what it had.
  flow.setSpreadsheet(fresh.string());
  const std::string kept = readText(fresh);
  flow.setBox(printing::kOrderName, "");
  const auto nameless = flow.enterOrder(kToday);
  ASSERT_TRUE(nameless);
  EXPECT_FALSE(*nameless);
  EXPECT_EQ(readText(fresh), kept);
}

TEST_F(OrderWizardFlowTest, AComparedBoardAddsItsTable) {
  session.compare().board = kor::testing::waveBoard();
  session.compare().name = "Wave";
  const OrderWizardFlow flow(session, store);
  session.compare().board.reset();  // the board compared when the wizard opened counts
  const printing::OrderForm form = flow.orderForm("K.O.R. Designer '98'", "");
  ASSERT_TRUE(form.compare);
  EXPECT_EQ(form.compare->comparedName, "Wave");
}

}  // namespace
}  // namespace kor::designer
