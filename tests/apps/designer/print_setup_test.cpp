// The printout setup form and the Templates menu's printing commands.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include "apps/designer/printing/frm_print_setup.h"
#include "apps/designer/printing/print_commands.h"
#include "apps/designer/shell/main_window.h"
#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::Frm_PrintSetup;
namespace printing = kor::printing;

// Checks the printout setup form on a settings store held in memory, then the step that puts a
// kind's settings on a QPrinter, and last the Templates commands in a running main window. The
// form tests find widgets by object name, choose a kind of printout by its tab, and look at the
// boxes or, after accepting or cancelling, at the store. Stores are local to their test, so a key
// nobody wrote gives back the fallback passed when reading it.
class PrintSetupTest : public QObject {
  Q_OBJECT

  kor::qt::ScriptedPrompter m_prompter;

  // Fails on a text the box does not list, before an index of -1 could clear the selection.
  static void chooseText(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
  }

 private slots:
  void freshSettingsShowTheTemplateDefaults() {
    kor::settings::MemorySettingsStore store;
    Frm_PrintSetup form(store, m_prompter);
    auto* tabs = form.findChild<QTabBar*>("TabStrip");
    QCOMPARE(tabs->tabText(2), QString("1/3 Size templates"));
    tabs->setCurrentIndex(2);
    // The button is found by position, so this depends on Landscape being the form's second radio
    // button.
    QVERIFY(form.findChildren<QRadioButton*>().at(1)->isChecked());  // L&andscape
    QCOMPARE(form.findChild<QComboBox*>("PaperSize")->currentText(),
             QString("U.S. Standard Fanfold, 14 7/8 x 11 in."));
    QCOMPARE(form.findChild<QComboBox*>("PaperSource")->currentText(), QString("tractor feeder."));
    QCOMPARE(form.findChild<QComboBox*>("Quality")->currentText(), QString("Low resolution"));
    QVERIFY(!form.findChild<QCheckBox*>("Colour")->isChecked());
  }

  void okStoresTheOddCodesAndShowsThemAgain() {
    kor::settings::MemorySettingsStore store;
    {
      Frm_PrintSetup form(store, m_prompter);
      form.findChild<QTabBar*>("TabStrip")->setCurrentIndex(3);
      // The text must match the list entry exactly, odd space included.
      chooseText(form.findChild<QComboBox*>("PaperSize"), "User -defined");
      chooseText(form.findChild<QComboBox*>("PaperSource"), "attached cassette cartridge.");
      form.accept();
    }
    const auto app = kor::settings::kDesignerApplication;
    QCOMPARE(store.get(app, printing::kFullDetails, "Paper Size", ""), std::string("256"));
    QCOMPARE(store.get(app, printing::kFullDetails, "Paper Source", ""), std::string("14"));
    // The other kinds were saved as they were shown.
    QCOMPARE(store.get(app, printing::kThirdTemplate, "Paper Size", ""), std::string("39"));
    // A second form on the same store has to turn the stored 256 back into its list entry. The tab
    // is chosen again because each kind has its own settings.
    Frm_PrintSetup again(store, m_prompter);
    again.findChild<QTabBar*>("TabStrip")->setCurrentIndex(3);
    QCOMPARE(again.findChild<QComboBox*>("PaperSize")->currentText(), QString("User -defined"));
  }

  void cancelAfterSeveralTabsStoresNothing() {
    kor::settings::MemorySettingsStore store;
    Frm_PrintSetup form(store, m_prompter);
    auto* tabs = form.findChild<QTabBar*>("TabStrip");
    // Going through several tabs shows that leaving a tab does not write its changes to the store;
    // they wait for OK.
    for (int tab : {0, 4, 6}) {
      tabs->setCurrentIndex(tab);
      chooseText(form.findChild<QComboBox*>("Quality"), "High resolution");
      form.findChild<QCheckBox*>("Colour")->toggle();
    }
    form.reject();
    // "none" comes back only if the key was never written.
    QCOMPARE(store.get(kor::settings::kDesignerApplication, printing::kOrder, "Resolution", "none"),
             std::string("none"));
  }

  void showDialogBoxOnlyWhereThePrintoutReadsIt() {
    kor::settings::MemorySettingsStore store;
    Frm_PrintSetup form(store, m_prompter);
    auto* tabs = form.findChild<QTabBar*>("TabStrip");
    auto* showDialog = form.findChild<QCheckBox*>("ShowDialog");
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      // Tabs count from 0, so the box is greyed on the sixth and seventh.
      QCOMPARE(showDialog->isEnabled(), tab != 5 && tab != 6);
    }
  }

  // With no printer named, a fresh printer still takes the kind's paper,
  // orientation and colour.
  void aFreshPrinterTakesTheKindsSettings() {
    kor::settings::MemorySettingsStore store;
    QPrinter printer(QPrinter::HighResolution);
    kor::designer::applyPrinterSetup(printer,
                                     printing::loadPrinterSetup(store, printing::kThirdTemplate));
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const QSizeF inches = printer.pageLayout().pageSize().size(QPageSize::Inch);
    // Counting in eighths makes the width a whole number: 14.875 x 8 = 119. Rounding absorbs small
    // differences from converting the page size.
    QCOMPARE(std::round(inches.width() * 8), 119.0);  // 14 7/8 in
    QCOMPARE(std::round(inches.height()), 11.0);
    QCOMPARE(printer.colorMode(), QPrinter::GrayScale);
    QCOMPARE(printer.resolution(), 300);  // the templates' low quality
  }

  // Templates > Printer Setup opens on the templates' own settings and keeps
  // what is chosen there for their printouts; Cancel keeps nothing.
  void printerSetupStartsFromTheTemplatesKindAndKeepsTheChoice() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    kor::settings::MemorySettingsStore store;
    const auto app = kor::settings::kDesignerApplication;
    // Cancel has to come first, as both rounds share the store. After an accepted round the
    // orientation would be stored as "1", so a cancelled one could no longer find "none", nor
    // would the dialog open on Landscape.
    for (const bool accept : {false, true}) {
      bool wasLandscape = false;
      // Queued before the call below, because that call blocks in the dialog's own event loop; the
      // timer fires inside that loop, once the dialog is the active modal widget.
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QRadioButton* portrait = nullptr;
        for (QRadioButton* option : dialog->findChildren<QRadioButton*>()) {
          // Button texts can carry an & for the keyboard mnemonic, which would spoil the
          // comparison.
          const QString text = option->text().remove('&');
          if (text == "Landscape") wasLandscape = option->isChecked();
          if (text == "Portrait") portrait = option;
        }
        QVERIFY(portrait);
        portrait->click();
        // Either way the dialog closes, which lets the blocked call return.
        accept ? dialog->accept() : dialog->reject();
      });
      kor::designer::setUpTemplatePrinter(mf, store);
      QVERIFY(wasLandscape);
      QCOMPARE(store.get(app, printing::kThirdTemplate, "Orientation", "none"),
               std::string(accept ? "1" : "none"));
    }
    // Only the orientation was changed, yet accepting also wrote the kind's paper size, the same
    // 39 the form saves for it.
    QCOMPARE(store.get(app, printing::kThirdTemplate, "Paper Size", ""), std::string("39"));
    QCOMPARE(printing::loadPrinterSetup(store, printing::kThirdTemplate).orientation,
             printing::kPortrait);
  }

  void templatesMenuIsLiveWithABoard() {
    kor::designer::testing::Designer designer;
    kor::designer::Mf& mf = designer.start(kor::testing::shortboard());
    for (const char* key : {"PlanTemplate", "FoilTemplate", "FullDetails", "PrinterSetup",
                            "PrintoutSetup", "CompanyDetails", "OrderWizard"}) {
      // The key doubles as the failure message, so a failure names the disabled action.
      QVERIFY2(mf.action(key)->isEnabled(), key);
    }
  }
};

QTEST_MAIN(PrintSetupTest)
#include "print_setup_test.moc"
