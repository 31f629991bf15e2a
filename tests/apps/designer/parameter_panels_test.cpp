// The parameter panels with real widgets: pressing into a panel that is not
// the active one recalculates the board from every box; a roundness click
// redraws the tail curve in place with a tangent marker; keys typed with no
// board loaded are swallowed.

#include <QLineEdit>
#include <QMdiArea>
#include <QToolButton>
#include <QtTest>

#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/panel_window.h"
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
    mf.SetDisplayUnits(0);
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
