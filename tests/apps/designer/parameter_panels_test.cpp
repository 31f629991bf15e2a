// The parameter panels with real widgets: pressing into a panel that is not
// the active one recalculates the board from every box; a roundness click
// redraws the tail curve in place with a tangent marker; keys typed with no
// board loaded are swallowed.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/panel_window.h"
#include "apps/designer/shell/status_panels.h"
#include "core/designer/view_fit.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::Mf;
using kor::designer::Panel;
using kor::designer::PanelId;
using kor::designer::testing::Designer;
using kor::testing::savedBoard;

namespace {

void typeOver(QLineEdit* box, const QString& text) {
  box->selectAll();
  QTest::keyClicks(box, text);
}

QToolButton* spinnerButton(Mf& mf, PanelId id, Qt::ArrowType arrow) {
  for (QToolButton* b : mf.panel(id)->findChildren<QToolButton*>()) {
    if (b->arrowType() == arrow) return b;
  }
  return nullptr;
}

// The picture's columns that differ between two pictures.
std::pair<int, int> changedColumns(const QImage& a, const QImage& b) {
  int first = a.width(), last = -1;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

}  // namespace

class ParameterPanelsTest : public QObject {
  Q_OBJECT
 private slots:
  void pressingIntoAnotherPanelRecalculates() {
    Designer d;
    Mf& mf = d.start(savedBoard("Panels"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    QLineEdit* mid = mf.parameterPanels().box({Panel::Widths, 2});
    QLineEdit* tail = mf.parameterPanels().box({Panel::Widths, 1});
    QLineEdit* length = mf.parameterPanels().box({Panel::PlanLengths, 1});
    mf.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mf));
    QTest::mouseClick(mid, Qt::LeftButton);
    QCoreApplication::processEvents();  // the activation's recalculation
    QCOMPARE(mf.panel(PanelId::kWidths)->mdiArea()->activeSubWindow(), mf.panel(PanelId::kWidths));
    typeOver(mid, "45cm");
    // A press in the panel already active leaves the typed width in its box.
    QTest::mouseClick(tail, Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 40.0f);
    // A press into another panel reads it into the board.
    QTest::mouseClick(length, Qt::LeftButton);
    QTRY_COMPARE(mf.boards().current()->record.PlanWidth[2], 45.0f);
    QVERIFY(mf.action("Undo")->isEnabled());
    QVERIFY(d.prompter.asked.empty());
  }

  void aRoundnessClickRedrawsOnlyTheTailCurve() {
    Designer d;
    Mf& mf = d.start(savedBoard("Panels"));
    const QImage before = mf.view()->picture().copy();
    QToolButton* up = spinnerButton(mf, PanelId::kPlanRoundness, Qt::UpArrow);
    QVERIFY(up && up->isEnabled());
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(mf.boards().current()->record.TailRoundness, 1.55f);
    QCOMPARE(mf.parameterPanels().box({Panel::PlanRound, 0})->text(), QString("1.550"));
    const QImage after = mf.view()->picture();
    const auto [first, last] = changedColumns(before, after);
    const auto s = mf.drawing().scale();
    // The stern curve changed, and the tangent marker sits around the tail
    // point; nothing beyond a tangent's reach of the tail moved.
    QVERIFY(last >= first);
    QVERIFY2(first <= qRound(kor::designer::pixelX(5, s)), qPrintable(QString::number(first)));
    const double reach = 0.025 * 183 + 1;
    QVERIFY2(last <= qRound(kor::designer::pixelX(30 + reach, s)),
             qPrintable(QString::number(last)));
    // The step never leaves 1.00 going down from 1.00.
    mf.boards().current()->record.TailRoundness = 1.0f;
    mf.ShowBoardInPanels();
    QTest::mouseClick(spinnerButton(mf, PanelId::kPlanRoundness, Qt::DownArrow), Qt::LeftButton);
    QCOMPARE(mf.boards().current()->record.TailRoundness, 1.0f);
  }

  void undoAndRedoKeysInABoxReachTheBoard() {
    Designer d;
    Mf& mf = d.start(savedBoard("Panels"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    auto& status = mf.statusPanels();
    const QString firstVolume = status.text("QVol");
    QLineEdit* mid = mf.parameterPanels().box({Panel::Widths, 2});
    mf.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mf));
    mid->setFocus();
    QTRY_VERIFY(mid->hasFocus());
    typeOver(mid, "45cm");
    QTest::keyClick(mid, Qt::Key_Return);
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 45.0f);
    const QString widerVolume = status.text("QVol");
    QVERIFY(widerVolume != firstVolume);
    QVERIFY(!mf.action("Redo")->isEnabled());

    // Ctrl+Z in the box undoes the board, not the box's typing.
    QTest::keyClick(mid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 40.0f);
    QCOMPARE(mid->text(), QString("40.00cm"));
    QCOMPARE(status.text("QVol"), firstVolume);
    QVERIFY(mf.action("Redo")->isEnabled());
    // Ctrl+A is Redo, not the box's select all.
    QTest::keyClick(mid, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 45.0f);
    QCOMPARE(status.text("QVol"), widerVolume);
    QVERIFY(!mf.action("Redo")->isEnabled());
    // With Redo disabled the key does nothing, in the box either.
    mid->setCursorPosition(0);
    QTest::keyClick(mid, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(!mid->hasSelectedText());
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 45.0f);
    // Ctrl+C copies the box's text; it does not run Close.
    mid->selectAll();
    QTest::keyClick(mid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), mid->text());
    QCOMPARE(mf.boards().LastIndex(), 0);
    QVERIFY(d.prompter.asked.empty());
  }

  // Keys typed through the window server reach the shortcuts of the main
  // window from a box in a panel window, as they do from a box of the main
  // window itself.
  void undoAndRedoTypedInAPanelWindowReachTheBoard() {
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool is not installed");
    Designer d;
    Mf& mf = d.start(savedBoard("Panels"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    QLineEdit* mid = mf.parameterPanels().box({Panel::Widths, 2});
    mf.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mf));
    QTest::mouseClick(mid, Qt::LeftButton);
    QTRY_VERIFY(mid->hasFocus());
    typeOver(mid, "45cm");
    QTest::keyClick(mid, Qt::Key_Return);
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 45.0f);
    QTRY_VERIFY(mid->hasFocus());

    QCOMPARE(QProcess::execute("xdotool", {"key", "ctrl+z"}), 0);
    QTRY_COMPARE(mf.boards().current()->record.PlanWidth[2], 40.0f);
    QCOMPARE(mid->text(), QString("40.00cm"));
    QCOMPARE(QProcess::execute("xdotool", {"key", "ctrl+a"}), 0);
    QTRY_COMPARE(mf.boards().current()->record.PlanWidth[2], 45.0f);
    QVERIFY(!mid->hasSelectedText());
  }

  void anUnreadableBoxShowsItsValueAgainAfterTheMessage() {
    Designer d;
    Mf& mf = d.start(savedBoard("Panels"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    QLineEdit* mid = mf.parameterPanels().box({Panel::Widths, 2});
    typeOver(mid, "abc");
    QTest::keyClick(mid, Qt::Key_Return);
    QCOMPARE(d.prompter.asked.size(), std::size_t{1});
    QCOMPARE(d.prompter.asked[0].title, QString("K.O.R. Error"));
    QCOMPARE(mid->text(), QString("40.00cm"));
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 40.0f);
    // The next recalculation reads the board's value without a message.
    mf.action("Calculate")->trigger();
    QCOMPARE(d.prompter.asked.size(), std::size_t{1});
  }

  // The board length reads to a tenth of a centimetre in metric, and the plan
  // length box greyed in 2D scale mode says why in its tool tip.
  void boardLengthBoxesShowMillimetresAndTheGreyedOneSaysWhy() {
    Designer d;
    kor::board::BoardRecord board = savedBoard("Panels");
    board.PlanPosition[4] = 172.14f;
    board.FoilPosition[5] = 172.14f;
    Mf& mf = d.start(board);
    mf.action("Metric")->trigger();
    QLineEdit* plan = mf.parameterPanels().box({Panel::PlanLengths, 4});
    QLineEdit* foil = mf.parameterPanels().box({Panel::FoilLengths, 5});
    QCOMPARE(plan->text(), QString("1.721m"));
    QCOMPARE(foil->text(), QString("1.721m"));
    QVERIFY(plan->isEnabled());
    QVERIFY(plan->toolTip().isEmpty());

    mf.action("ScaleMode")->trigger();  // to 2D: the plan length follows the rocker
    QVERIFY(!plan->isEnabled());
    QVERIFY(plan->toolTip().contains("3D Scale Mode"));
    mf.action("ScaleMode")->trigger();
    QVERIFY(plan->isEnabled());
    QVERIFY(plan->toolTip().isEmpty());
  }

  // The spinners draw their arrows: dark when they can be clicked, pointing
  // the way they step, and grey when the box is disabled.
  void spinnersShowTheirArrows() {
    Designer d;
    Mf& mf = d.start(savedBoard("Panels"));
    const auto arrowRows = [](QToolButton* button, bool dark) {
      const QImage image = button->grab().toImage();
      std::vector<int> rows;
      for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 1; x + 1 < image.width(); ++x) {
          const int grey = qGray(image.pixel(x, y));
          if (dark ? grey < 110 : grey > 140 && grey < 200) ++n;
        }
        if (n) rows.push_back(n);
      }
      return rows;
    };
    auto* up = mf.findChild<QToolButton*>("Widths_2_up");
    auto* down = mf.findChild<QToolButton*>("Widths_2_down");
    QVERIFY(up && down && up->isEnabled());
    QCOMPARE(up->height() + down->height(), mf.parameterPanels().box({Panel::Widths, 2})->height());
    QCOMPARE(arrowRows(up, true), (std::vector<int>{1, 3, 5, 7}));
    QCOMPARE(arrowRows(down, true), (std::vector<int>{7, 5, 3, 1}));
    auto* disabled = mf.findChild<QToolButton*>("PlanAngles_0_up");
    QVERIFY(disabled && !disabled->isEnabled());
    QVERIFY(arrowRows(disabled, true).empty());
    QCOMPARE(arrowRows(disabled, false), (std::vector<int>{1, 3, 5, 7}));
  }

  void arrowKeysInABoxStepAsItsSpinnerDoes_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("mid width") << "Widths_2";
    QTest::newRow("plan mid") << "PlanLengths_2";
    QTest::newRow("board length") << "PlanLengths_4";
    QTest::newRow("entry thickness") << "Thickness_3";
    QTest::newRow("roundness") << "PlanRound_0";
  }
  void arrowKeysInABoxStepAsItsSpinnerDoes() {
    QFETCH(QString, box);
    for (const auto& [key, button] :
         {std::pair{Qt::Key_Up, QString("_up")}, std::pair{Qt::Key_Down, QString("_down")}}) {
      Designer clicked;
      Mf& a = clicked.start(savedBoard("Panels"));
      auto* spinner = a.findChild<QToolButton*>(box + button);
      QVERIFY(spinner && spinner->isEnabled());
      QTest::mouseClick(spinner, Qt::LeftButton);

      Designer typed;
      Mf& b = typed.start(savedBoard("Panels"));
      auto* edit = b.findChild<QLineEdit*>(box);
      const QString before = edit->text();
      edit->setFocus();
      QTest::keyClick(edit, key);
      QVERIFY(edit->text() != before);
      QCOMPARE(edit->text(), a.findChild<QLineEdit*>(box)->text());
      QVERIFY(b.boards().current()->record == a.boards().current()->record);
      QCOMPARE(b.view()->picture(), a.view()->picture());
    }
  }

  // The Wingers panel's two boxes a winger have their column captions above
  // them: the width first, then the position.
  void wingerColumnsAreLabelled() {
    Designer d;
    kor::board::BoardRecord board = savedBoard("Panels");
    board.HasWingers = kor::board::kTrue;
    Mf& mf = d.start(board);
    kor::designer::PanelWindow* wingers = mf.panel(PanelId::kWingers);
    QVERIFY(wingers->isVisible());
    const struct {
      const char* caption;
      int box;
    } columns[] = {{"Width", 0}, {"Position", 1}};
    for (const auto& column : columns) {
      QLabel* label = nullptr;
      for (QLabel* l : wingers->findChildren<QLabel*>()) {
        if (l->text() == column.caption) label = l;
      }
      QVERIFY2(label && label->isVisible(), column.caption);
      for (int index : {column.box, column.box + 2}) {
        const QLineEdit* box = mf.parameterPanels().box({Panel::Wingers, index});
        const QRect under = box->geometry();
        const QRect above = label->geometry();
        QVERIFY2(above.bottom() < under.top(), column.caption);
        QVERIFY2(under.left() <= above.center().x() && above.center().x() <= under.right(),
                 column.caption);
      }
    }
  }

  // A box taking the focus selects its text; the one losing it shows no
  // selection any more, within a panel and across panels.
  void onlyTheFocusedBoxShowsASelection() {
    Designer d;
    Mf& mf = d.start(savedBoard("Panels"));
    mf.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mf));
    const auto selected = [&] {
      QStringList names;
      for (QLineEdit* box : mf.findChildren<QLineEdit*>()) {
        if (box->hasSelectedText()) names << box->objectName();
      }
      return names;
    };
    for (const char* name : {"Widths_2", "Widths_3", "Thickness_1", "PlanLengths_1"}) {
      auto* box = mf.findChild<QLineEdit*>(name);
      QTest::mouseClick(box, Qt::LeftButton);
      QTRY_COMPARE(selected(), QStringList{name});
    }
    // The focus moving on before the selection is made leaves none behind.
    mf.findChild<QLineEdit*>("Widths_0")->setFocus();
    mf.findChild<QLineEdit*>("Thickness_2")->setFocus();
    QTRY_COMPARE(selected(), QStringList{"Thickness_2"});
  }

  void keysWithNoBoardAreSwallowed() {
    Designer d;
    Mf& mf = d.start(savedBoard("Panels"));
    QVERIFY(mf.CloseBoard());
    QLineEdit* mid = mf.parameterPanels().box({Panel::Widths, 2});
    const QString shown = mid->text();
    QTest::keyClicks(mid, "12");
    QCOMPARE(mid->text(), shown);
  }
};

QTEST_MAIN(ParameterPanelsTest)
#include "parameter_panels_test.moc"
