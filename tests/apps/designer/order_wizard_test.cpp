// The print path of the Templates menu on a PDF printer with the dialog off,
// the order/summary wizard, and the paper kept after Qt's print dialog.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "apps/designer/printing/frm_order.h"
#include "apps/designer/printing/print_commands.h"
#include "core/printing/board_printouts.h"
#include "core/printing/order_csv.h"
#include "core/printing/printer_setup.h"
#include "core/settings/designer_settings.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_boards.h"

using kor::designer::Frm_Order;
namespace printing = kor::printing;

namespace {

// The file name goes on after the format is set to PDF, so whatever is printed next lands in the
// path, where a test can read it back.
void pdfOutput(QPrinter& printer, const QString& path) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
}

// Each printout kind has its own settings section, so a test passes the one it is about to print.
// A failed QVERIFY leaves this helper only: the calling test is marked failed but runs on.
void noDialog(kor::settings::SettingsStore& store, std::string_view section) {
  QVERIFY(store.set(kor::settings::kDesignerApplication, section, "Show Dialog", "False"));
}

// Binary mode keeps the line ends as the wizard wrote them. A file that can't be opened gives an
// empty string, which then fails the caller's row count.
std::string readText(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

// The slots share one temporary folder, removed with the test object, so each writes under a file
// name of its own.
class OrderWizardTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

 private slots:
  // The plan template on the kind's landscape fanfold, at the
  // low quality's resolution, with no dialog shown.
  void templatePrintsToAPdfPrinterWithTheKindsPaper() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    auto& store = mf.settingsStore();
    noDialog(store, printing::kThirdTemplate);
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_dir.filePath("plan.pdf");
    pdfOutput(printer, pdf);
    kor::designer::printBoardOn(mf, store, printing::PrintoutKind::PlanTemplate, printer);
    // The printer was made with HighResolution, so 300 shows that the print call set the
    // resolution itself.
    QCOMPARE(printer.resolution(), 300);
    const kor::testing::PdfPages pages = kor::testing::readPdf(pdf);
    // The 6'0" board at 1/3 is 24 in: the fanfold turned to print 14 3/8 in
    // across takes two sheets instead of three, as kor-print's do.
    QCOMPARE(pages.count, 2);
    // At 72 points to the inch, 14 7/8 in gives 1071 and 11 in gives 792.
    QCOMPARE(qRound(pages.points.width()), 1071);
    QCOMPARE(qRound(pages.points.height()), 792);
    QVERIFY(designer.prompter.asked.empty());
  }

  void orderWithShopCopyPrintsTwoSheetsAndFillsTheSpreadsheetsNextRow() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_dir.filePath("order.pdf");
    kor::designer::applyPrinterSetup(
        printer, printing::loadPrinterSetup(mf.settingsStore(), printing::kOrder));
    pdfOutput(printer, pdf);
    const QString csv = m_dir.filePath("orders.csv");
    // Four rows make row 5 the next free one. The unnamed stream closes at the end of this
    // statement, so the rows are on disk before the wizard is given the path.
    std::ofstream(csv.toStdString(), std::ios::binary) << "a\nb\nc\nd\n";

    Frm_Order wizard(mf, printer);
    QVERIFY(!wizard.nextButton()->isEnabled());
    QVERIFY(!wizard.finishButton()->isEnabled());
    wizard.typeOption(printing::OrderFormType::Order)->click();
    QVERIFY(wizard.nextButton()->isEnabled());
    wizard.nextButton()->click();
    QCOMPARE(wizard.page(), 1);
    // A spreadsheet would take this text as a formula; the row read back below must hold it behind
    // an apostrophe.
    wizard.detailBox(printing::kOrderName)->setText("=1+1");
    // The comma must neither split the CSV field nor stay in the number: 1,200 is stored as 1200.
    wizard.detailBox(printing::kOrderTotalPrice)->setText("1,200");
    wizard.detailBox(printing::kOrderDeposit)->setText("300");
    wizard.nextButton()->click();
    wizard.shopCopyBox()->setChecked(true);
    wizard.nextButton()->click();
    QCOMPARE(wizard.page(), 3);
    QVERIFY(!wizard.nextButton()->isEnabled());
    wizard.spreadsheetBox()->setText(csv);
    QCOMPARE(wizard.findChild<QLabel*>("FreeRow")->text(), QString("The order goes to row 5."));
    // Finish both prints and fills in the row, so the PDF and the CSV are read only after it.
    wizard.finishButton()->click();

    const kor::testing::PdfPages pages = kor::testing::readPdf(pdf);
    QCOMPARE(pages.count, 2);
    QCOMPARE(qRound(pages.points.width()), 595);  // A4 portrait
    QCOMPARE(qRound(pages.points.height()), 842);
    const auto rows = printing::readCsvRecords(readText(csv));
    // Four old rows and the new one make five, so the order is at index 4.
    QCOMPARE(rows.size(), std::size_t{5});
    QCOMPARE(rows[4][0], std::string("'=1+1"));
    QCOMPARE(rows[4][9], std::string("300"));
    QCOMPARE(rows[4][11], std::string("1200"));
    QVERIFY(designer.prompter.asked.empty());
  }

  void summaryShowsItsThreeBoxesAndEnterWalksThem() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    QPrinter printer;
    Frm_Order wizard(mf, printer);
    wizard.show();
    // Selected as the keyboard or an assistive tool selects it, without a click.
    wizard.typeOption(printing::OrderFormType::Summary)->setChecked(true);
    // click() does nothing on a disabled button, so the page turns only if setChecked, which sends
    // toggled but not clicked, has enabled Next.
    wizard.nextButton()->click();
    QCOMPARE(wizard.detailLabel(0)->text(), QString("Category"));
    // The summary uses boxes 0 to 2. isHidden() is true only for a box hidden itself, not for one
    // merely on a page out of view.
    for (int i = 3; i < printing::kOrderBoxCount; ++i) {
      QVERIFY(wizard.detailBox(i)->isHidden());
      QVERIFY(!wizard.detailBox(i)->isEnabled());
    }
    QVERIFY(!wizard.spreadsheetBox()->isEnabled());
    // A widget has the keyboard focus only in the active window, so this comes before the focus
    // steps.
    QApplication::setActiveWindow(&wizard);
    wizard.detailBox(2)->setFocus();
    // Box 2 is the last one in use, so Return wraps round to box 0.
    QTest::keyClick(wizard.detailBox(2), Qt::Key_Return);
    QTRY_VERIFY(wizard.detailBox(0)->hasFocus());
  }

  // The menu entry is live; it offers the company details first and then
  // opens the wizard.
  void orderWizardCommandOffersTheCompanyDetailsFirst() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    noDialog(mf.settingsStore(), printing::kOrder);
    QVERIFY(mf.action("OrderWizard")->isEnabled());
    designer.prompter.messageAnswers = {QMessageBox::No};
    bool wizardOpened = false;
    // Queued before the trigger, because the modal wizard holds trigger() until it closes; the
    // timer fires inside its event loop and rejects it.
    QTimer::singleShot(0, [&] {
      if (auto* wizard = qobject_cast<Frm_Order*>(QApplication::activeModalWidget())) {
        wizardOpened = true;
        wizard->reject();
      }
    });
    mf.action("OrderWizard")->trigger();
    QVERIFY(wizardOpened);
    QCOMPARE(designer.prompter.asked.size(), std::size_t{1});
    QCOMPARE(designer.prompter.asked[0].title, QString("Company Details"));
  }

  void pdfOutputGetsTheKindsPaperBackAfterTheDialogsDefault() {
    const printing::PrinterSetup fanfold = printing::defaultPrinterSetup(printing::kThirdTemplate);
    QPrinter printer(QPrinter::HighResolution);
    kor::designer::applyPrinterSetup(printer, fanfold);
    // A native printer keeps whatever the dialog left.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // Without an installed printer QPrinter starts in PDF format, so this check runs only where
    // there is a native one.
    if (printer.outputFormat() == QPrinter::NativeFormat) {
      QVERIFY(!kor::designer::keepKindPaperForPdf(printer, fanfold));
    }
    pdfOutput(printer, m_dir.filePath("x.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // True means the paper was put back: Letter gives way to the fanfold.
    QVERIFY(kor::designer::keepKindPaperForPdf(printer, fanfold));
    // Counted in eighths of an inch, 14 7/8 in is 119, while Letter's 8 1/2 in would give 68.
    QCOMPARE(qRound(printer.pageLayout().pageSize().size(QPageSize::Inch).width() * 8), 119);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A size the user picked stands.
    printer.setPageSize(QPageSize(QPageSize::A3));
    QVERIFY(!kor::designer::keepKindPaperForPdf(printer, fanfold));
    QVERIFY(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A3)));
  }
};

QTEST_MAIN(OrderWizardTest)
#include "order_wizard_test.moc"
