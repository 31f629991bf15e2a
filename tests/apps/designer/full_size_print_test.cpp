// The designer's full-size templates: the Templates menu's commands, the
// dialog's sheet count and page range on a PDF printer, and the printer
// calibration typed, kept and applied.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "apps/designer/printing/frm_calibrate.h"
#include "apps/designer/printing/frm_full_size.h"
#include "apps/designer/printing/full_size_commands.h"
#include "apps/designer/printing/print_commands.h"
#include "core/printing/printer_setup.h"
#include "core/settings/designer_settings.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_boards.h"

namespace printing = kor::printing;
using kor::designer::Frm_Calibrate;
using kor::designer::Frm_FullSize;

namespace {

// A PDF printer with the full-size templates' settings and no print dialog.
void pdfPrinter(kor::settings::SettingsStore& store, QPrinter& printer, const QString& path) {
  // This must be stored before the setup is loaded on the next statement, or the loaded setup
  // would still have the old value. QVERIFY returns from this helper only, so a failure here is
  // recorded while the calling test goes on.
  QVERIFY(store.set(kor::settings::kDesignerApplication, printing::kFullTemplate, "Show Dialog",
                    "False"));
  kor::designer::applyPrinterSetup(printer,
                                   printing::loadPrinterSetup(store, printing::kFullTemplate));
  // Format and file name are set after the stored setup is applied, so that nothing in the setup
  // can redirect the job away from the PDF file.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
}

}  // namespace

// The slots share one temporary folder, so each test that prints uses a PDF name of its own. A
// page count read back therefore can't come from another test's job.
class FullSizePrintTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

 private slots:
  void templatesMenuOffersTheFullSizeCommands() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    QMenu* templates = nullptr;
    for (QAction* menu : mf.menuBar()->actions()) {
      if (menu->text() == "Templates") templates = menu->menu();
    }
    QVERIFY(templates != nullptr);
    QStringList captions;
    for (QAction* item : templates->actions()) captions << item->text();
    for (const QString& caption :
         {QString("Full Size Plan"), QString("Full Size Foil"), QString("Full Size Sections"),
          QString::fromUtf8("Calibrate Printer\u2026")}) {
      QVERIFY2(captions.contains(caption), qPrintable(captions.join(", ")));
    }
    // The one-third-scale templates stay where they were.
    QCOMPARE(captions.front(), QString("1/3 Scale Plan Shape Template"));
  }

  void dialogCountsTheSheetsAndPrintsTheRange() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    auto& store = mf.settingsStore();
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_dir.filePath("range.pdf");
    pdfPrinter(store, printer, pdf);
    Frm_FullSize form(mf, store, printer, printing::FullSizeKind::Plan);
    printing::FullSizeRequest request = form.request();
    // The expected count is worked out apart from the dialog, from the same request and the same
    // printable area. At least three sheets are required because the range typed further down is 2
    // to 3.
    const auto tiling = printing::fullSizeTiling(kor::testing::shortboard(), request,
                                                 kor::designer::printerArea(printer));
    QVERIFY(tiling && tiling->count() >= 3);
    QCOMPARE(form.sheetsNeeded(), tiling->count());
    QVERIFY(form.findChild<QLabel*>("SheetsNeeded")
                ->text()
                .startsWith(QString::number(tiling->count()) + " ("));
    QCOMPARE(form.toBox()->value(), tiling->count());
    // A wider overlap needs at least as many sheets.
    form.overlapBox()->setValue(40);
    QVERIFY(form.sheetsNeeded() >= tiling->count());
    // The end of the range follows a changed sheet count as long as nobody has typed a range.
    QCOMPARE(form.toBox()->value(), form.sheetsNeeded());

    form.fromBox()->setValue(2);
    form.toBox()->setValue(3);
    // The preview shows the sheets of the range.
    int previewed = -1;
    // The preview runs its own event loop inside click(), so the code that inspects it has to be
    // queued beforehand. The timer fires once that loop is running.
    QTimer::singleShot(0, [&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(window);
        if (preview == nullptr || !preview->isVisible()) continue;
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        if (widget != nullptr) {
          // The pages are generated now, so that pageCount() doesn't depend on whether the preview
          // has already painted itself.
          widget->updatePreview();
          previewed = widget->pageCount();
        }
        // Without this the preview would stay open and click() below would not return.
        preview->reject();
      }
    });
    form.previewButton()->click();
    // Sheets 2 to 3 are 3 - 2 + 1 = 2 pages. The start value -1 would remain if no visible preview
    // had been found.
    QCOMPARE(previewed, 2);
    form.printButton()->click();
    QCOMPARE(kor::testing::readPdf(pdf).count, 2);
    QVERIFY(designer.prompter.asked.empty());
  }

  // Cancel in the progress window stops the job before its next sheet:
  // nothing is printed and no message is shown.
  void cancelStopsTheJobBetweenSheets() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    auto& store = mf.settingsStore();
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = m_dir.filePath("stopped.pdf");
    pdfPrinter(store, printer, pdf);
    Frm_FullSize form(mf, store, printer, printing::FullSizeKind::Sections);
    // With a single sheet there would be no gap between sheets in which a cancel could take
    // effect.
    QVERIFY(form.sheetsNeeded() > 1);
    QStringList told;
    // Queued before the job starts, because the call below returns only when the job is over. The
    // label is kept before cancel(), while the window still shows the sheet it stopped at.
    QTimer::singleShot(0, [&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(window)) {
          told << progress->labelText();
          progress->cancel();
        }
      }
    });
    kor::designer::printFullSizeWithProgress(mf, printer, kor::testing::shortboard(),
                                             form.request());
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.front().startsWith("Printing: Full Size Sections Template Page 1 of "),
             qPrintable(told.front()));
    QCOMPARE(kor::testing::readPdf(pdf).count, 0);
    QVERIFY(designer.prompter.asked.empty());
  }

  void calibrationIsKeptForThePrinterAndApplied() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    auto& store = mf.settingsStore();
    QPrinter printer(QPrinter::HighResolution);
    const QString sheet = m_dir.filePath("rulers.pdf");
    pdfPrinter(store, printer, sheet);
    {
      // Each form lives in its own block, so the next one is built from what the store holds and
      // not from a form still open.
      Frm_Calibrate form(mf, store, printer);
      form.printButton()->click();
      QCOMPARE(kor::testing::readPdf(sheet).count, 1);
      // Nothing has been measured yet, so there is nothing to accept.
      QVERIFY(!form.okButton()->isEnabled());
      form.acrossBox()->setText("98");
      form.downBox()->setText("50");  // a slip of the tape, not a printer
      // 50 measured on a 100 mm bar would mean a factor of 2, which is refused although the across
      // value alone is acceptable.
      QVERIFY(!form.okButton()->isEnabled());
      form.downBox()->setText("101");
      // The factor is nominal length over measured length: 100 / 98 = 1.0204 and 100 / 101 =
      // 0.9901. A sheet that came out short is stretched, a long one is shrunk.
      QCOMPARE(form.factorsText()->text(), QString("across x1.0204, down x0.9901"));
      QVERIFY(form.okButton()->isEnabled());
      form.okButton()->click();
    }
    // The store keeps six decimals, across first, where the form shows four.
    QCOMPARE(QString::fromStdString(store.get(kor::settings::kDesignerApplication,
                                              printing::kFullTemplate, "Calibration", "")),
             QString("1.020408,0.990099"));
    {
      Frm_FullSize form(mf, store, printer, printing::FullSizeKind::Foil);
      // The factor comes back from its stored text, so it is 1.020408 and not exactly 100 / 98.
      // The difference is about 0.0000002, well within the tolerance.
      QVERIFY(std::abs(form.request().tiles.calibration.x - 100.0 / 98) < 1e-6);
      bool noted = false;
      // The note is looked for by its opening words among all labels of the form.
      for (QLabel* label : form.findChildren<QLabel*>()) {
        noted = noted || label->text().startsWith("Printer calibration applied");
      }
      QVERIFY(noted);
    }
    {
      // Inches on the 10 in bars; "No Calibration" takes it away again.
      Frm_Calibrate form(mf, store, printer);
      form.barBox()->setCurrentIndex(1);
      form.acrossBox()->setText("10.1");
      form.downBox()->setText("10");
      // The nominal length is now 10, so 10 / 10.1 = 0.9901 and 10 / 10 = 1.
      QCOMPARE(form.factorsText()->text(), QString("across x0.9901, down x1.0000"));
      // Reset clears the stored factors by itself; OK is not pressed in this block.
      form.resetButton()->click();
    }
    QVERIFY(!printing::loadPrinterCalibration(store, "").applied());
  }
};

QTEST_MAIN(FullSizePrintTest)
#include "full_size_print_test.moc"
