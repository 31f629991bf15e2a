// The fittings window on a real main window: visiting every tab leaves the
// board exactly as it was; an edit reaches the board the window was opened
// on, as one Undo step; unreadable lengths and negative weights are refused
// and the board keeps its values.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "apps/designer/fittings/man_info.h"
#include "apps/designer/shell/main_window.h"
#include "core/board/board_file.h"
#include "core/text/number_format.h"
#include "core/units/length_parse.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::ManInfo;
using kor::designer::Mf;
using kor::designer::testing::Designer;

namespace {

// A board whose fittings hold values no box shows exactly.
kor::board::BoardRecord fittedBoard() {
  kor::board::BoardRecord b = kor::testing::shortboard();
  b.BackStrap = {14.1234567f, 3.3333333f, 61.987654f, 0.1234567f, kor::board::kTrue};
  b.FrontStraps = {15.55555f, 3.21f, 88.888888f, 7.7777777f, 0.1745329f, 0.0987654f, 0};
  b.FinBox = {20.0101f, 1.2345678f, 2.2222222f, 9.8765432f, 0.3333333f, kor::board::kTrue, 1};
  b.Thrusters = {11.11111f, 1.0f / 3, 1.5f, 30.30303f, 12.345678f, 0.0523599f, 0.1111111f, 0, 0};
  b.DeckGlassWeight = 0.7777777f;
  b.Patches[0] = {10.123456f, 40.98765f, 1, 0.0555555f};
  b.Patches[5].Weight = 0.3456789f;
  b.CoreFoamDensity = 24.123456f;
  b.StringerThickness = 0.3175f;
  return b;
}

}  // namespace

class FittingsTest : public QObject {
  Q_OBJECT

 private slots:
  void visitingEveryTabChangesNothing() {
    for (const auto units :
         {kor::units::DisplayUnits::Metric, kor::units::DisplayUnits::Imperial}) {
      Designer d;
      Mf& mf = d.start(fittedBoard());
      mf.SetDisplayUnits(units);
      const kor::board::BoardRecord before = *mf.session().currentBoard();
      const auto& history = mf.boards().current()->history;
      const int entries = history.EntryCount();
      const bool changed = history.SuggestSave(before);
      ManInfo form(mf);
      for (int t = 1; t < form.tabs()->count(); ++t) form.tabs()->setCurrentIndex(t);
      form.tabs()->setCurrentIndex(0);
      form.accept();
      QCOMPARE(form.result(), int(QDialog::Accepted));
      QVERIFY(*mf.session().currentBoard() == before);
      QCOMPARE(history.EntryCount(), entries);
      QCOMPARE(history.SuggestSave(*mf.session().currentBoard()), changed);
      QVERIFY(d.prompter.asked.empty());
    }
  }

  // The diagram is drawn at the size it is shown, not drawn small and
  // enlarged pixel by pixel: in an enlarged picture every aligned 2 x 2
  // block is one colour, in one drawn at size the edges cross blocks.
  void theDiagramIsDrawnAtTheSizeShown() {
    Designer d;
    Mf& mf = d.start(fittedBoard());
    ManInfo form(mf);
    auto* diagram = form.findChild<QLabel*>("Picture1");
    QVERIFY(diagram);
    const QImage picture = diagram->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(402, 82) * diagram->devicePixelRatioF());
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2) {
      for (int x = 0; x + 1 < picture.width(); x += 2) {
        const QRgb corner = picture.pixel(x, y);
        mixedBlocks += picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner ||
                               picture.pixel(x + 1, y + 1) != corner
                           ? 1
                           : 0;
      }
    }
    QVERIFY2(mixedBlocks > 100, qPrintable(QString::number(mixedBlocks)));
  }

  void anEditReachesTheBoardItWasOpenedOn() {
    Designer d;
    Mf& mf = d.start(fittedBoard());
    QTemporaryDir dir;
    const QString second = dir.filePath("Second.KV5");
    QVERIFY(kor::board::WriteBoardFile(second.toStdString(), kor::testing::waveBoard()));
    QVERIFY(mf.OpenBoard(kor::designer::OpenSource::CommandLine, second));
    mf.SelectBoard(0);
    const kor::board::BoardRecord other = mf.boards().slot(1).record;

    ManInfo form(mf);
    form.boxes()[3]->setText("0.5 Kg");  // the back strap's weight
    mf.SelectBoard(1);
    form.accept();
    QCOMPARE(mf.boards().slot(0).record.BackStrap.Weight, 0.5f);
    QVERIFY(mf.boards().slot(1).record == other);
  }

  void eachStoredTabIsOneUndoStep() {
    Designer d;
    Mf& mf = d.start(fittedBoard());
    const kor::board::BoardRecord before = *mf.session().currentBoard();
    ManInfo form(mf);
    form.boxes()[3]->setText("0.5");  // the back strap's weight
    form.tabs()->setCurrentIndex(2);  // the fin box: leaving stores the strap
    form.boxes()[0]->setText("9in");
    form.accept();
    QCOMPARE(mf.session().currentBoard()->FinBox.BoxLength, 9 * 2.54f);
    QVERIFY(mf.action("Undo")->isEnabled());
    mf.undo();
    QVERIFY(mf.session().currentBoard()->FinBox == before.FinBox);
    QCOMPARE(mf.session().currentBoard()->BackStrap.Weight, 0.5f);
    mf.undo();
    QVERIFY(mf.session().currentBoard()->BackStrap == before.BackStrap);
  }

  void unreadableLengthsAndNegativeWeightsAreRefused() {
    Designer d;
    Mf& mf = d.start(fittedBoard());
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    const kor::board::BoardRecord before = *mf.session().currentBoard();
    ManInfo form(mf);
    form.boxes()[2]->setText("1m50cm");  // the back strap's distance from the tail
    form.boxes()[3]->setText("-0.2Kg");
    form.accept();
    QVERIFY(form.result() != QDialog::Accepted);
    QCOMPARE(d.prompter.asked.size(), 2u);
    const std::string parserMessage =
        kor::units::ParseLength("1m50cm", kor::units::ParseContext::Short).error().message;
    QCOMPARE(d.prompter.asked[0].text, QString::fromStdString("From Tail: " + parserMessage));
    QCOMPARE(d.prompter.asked[1].text, QString("Weight: A weight cannot be negative."));
    QVERIFY(*mf.session().currentBoard() == before);
    QCOMPARE(form.boxes()[2]->text(), QString("61.99cm"));  // the kept value again

    form.tabs()->setCurrentIndex(6);  // foam
    form.boxes()[2]->setText("-30");  // stringer density
    form.tabs()->setCurrentIndex(0);
    QCOMPARE(d.prompter.asked.size(), 3u);
    QCOMPARE(d.prompter.asked[2].text,
             QString("Stringer Density (Kg/m\u00b3): A density cannot be negative."));
    QVERIFY(*mf.session().currentBoard() == before);
  }

  // Esc and the close box keep what was typed on the tab in view, as
  // leaving a tab does, on a fitting tab and on the foam tab alike.
  void closingWithoutOkKeepsTheTabInView_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("back strap, Esc") << 0 << 2 << false;
    QTest::newRow("back strap, close box") << 0 << 2 << true;
    QTest::newRow("foam, Esc") << 6 << 1 << false;
    QTest::newRow("foam, close box") << 6 << 1 << true;
  }
  void closingWithoutOkKeepsTheTabInView() {
    QFETCH(int, tab);
    QFETCH(int, box);
    QFETCH(bool, closeBox);
    Designer d;
    Mf& mf = d.start(fittedBoard());
    mf.SetDisplayUnits(kor::units::DisplayUnits::Imperial);
    ManInfo form(mf);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.tabs()->setCurrentIndex(tab);
    form.boxes()[static_cast<std::size_t>(box)]->setText("5cm");
    if (closeBox) {
      form.close();
    } else {
      QTest::keyClick(&form, Qt::Key_Escape);
    }
    QVERIFY(!form.isVisible());
    const kor::board::BoardRecord& board = *mf.session().currentBoard();
    QCOMPARE(tab == 0 ? board.BackStrap.FromTail : board.StringerThickness, 5.0f);
    QVERIFY(d.prompter.asked.empty());
  }

  // A box that cannot be read keeps the window open on Esc, with its message.
  void escWithAnUnreadableBoxStaysOpen() {
    Designer d;
    Mf& mf = d.start(fittedBoard());
    ManInfo form(mf);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.boxes()[2]->setText("1m50cm");
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QCOMPARE(d.prompter.asked.size(), 1u);
  }

  // The toe-in distance is shown and read in the session's units: 3in off
  // the stringer at the nose, not 3 cm.
  void theToeInDistanceHasUnits() {
    for (const auto& [units, typed, cm] :
         {std::tuple{kor::units::DisplayUnits::Imperial, "3in", 7.62},
          std::tuple{kor::units::DisplayUnits::Metric, "3cm", 3.0},
          std::tuple{kor::units::DisplayUnits::Imperial, "7.62cm", 7.62}}) {
      Designer d;
      Mf& mf = d.start(fittedBoard());
      mf.SetDisplayUnits(units);
      ManInfo form(mf);
      form.tabs()->setCurrentIndex(3);  // thrusters
      QVERIFY(form.toeInButton()->isVisibleTo(&form));
      d.prompter.inputAnswers = {QString(typed)};
      form.toeInButton()->click();
      QCOMPARE(d.prompter.asked.size(), 1u);
      const kor::board::BoardRecord& board = *mf.session().currentBoard();
      const double expected = *kor::designer::toeInAngle(board, cm);
      QCOMPARE(form.boxes()[5]->text(),
               QString::fromStdString(kor::text::formatNumber(expected, "##0.000")) +
                   QString::fromUtf8("\xC2\xB0"));
    }
  }
};

QTEST_MAIN(FittingsTest)
#include "fittings_test.moc"
