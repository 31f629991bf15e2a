// The watch window on a real main window: a point added through the Add
// Watch dialog shows the engine's values, is marked on the view and
// highlighted under the pointer; a distance that cannot be read keeps the
// dialog open; Remove with nothing to remove does nothing.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <functional>

#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/watch/frm_add_watch.h"
#include "apps/designer/watch/frm_watch.h"
#include "core/settings/designer_settings.h"
#include "core/shapelib/shape_library.h"
#include "core/units/length_format.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::Frm_AddWatch;
using kor::designer::Frm_Watch;
using kor::designer::Mf;
using kor::designer::testing::Designer;

namespace {

// Answers the Add Watch dialog once it is open: `fill` types into it and
// presses its buttons.
void whenAddWatchOpens(std::function<void(Frm_AddWatch&)> fill) {
  QTimer::singleShot(0, [fill = std::move(fill)] {
    auto* dialog = qobject_cast<Frm_AddWatch*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    fill(*dialog);
  });
}

void addPoint(Frm_Watch& watch, int direction, const QString& distance) {
  whenAddWatchOpens([direction, distance](Frm_AddWatch& dialog) {
    dialog.direction(direction)->setChecked(true);
    dialog.distance()->setText(distance);
    dialog.okButton()->click();
  });
  watch.addWatch();
}

QString shortLength(Mf& mf, double cm) {
  return QString::fromStdString(
      kor::units::FormatLength(mf.displayUnits(), kor::units::LengthKind::Short, cm));
}

// Pixels of the marker's light yellow within 3 pixels of (x, y).
int yellowPixelsAround(const QImage& picture, int x, int y) {
  int count = 0;
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const QRgb c = picture.pixel(x + dx, y + dy);
      if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 80) ++count;
    }
  }
  return count;
}

}  // namespace

class WatchTest : public QObject {
  Q_OBJECT

 private slots:
  void anAddedPointShowsTheEnginesValuesAndIsMarked() {
    Designer d;
    Mf& mf = d.start(kor::testing::shortboard());
    auto* watch = mf.findChild<Frm_Watch*>();
    QVERIFY(watch != nullptr);
    QVERIFY(watch->isVisible());
    QCOMPARE(watch->grid()->rowCount(), 1);

    addPoint(*watch, 1, "30cm");  // from the bow: 152.88 cm from the stern
    QCOMPARE(watch->points().size(), 1u);
    QTableWidget* grid = watch->grid();
    QCOMPARE(grid->item(0, 0)->text(), "<< " + shortLength(mf, 30));
    kor::board::BoardRecord board = *mf.session().currentBoard();
    const float x = board.FoilPosition[kor::board::kFoilBow] - 30;
    const float lift = kor::shapelib::ROCKERFUNC(board, x, 0);
    QCOMPARE(grid->item(0, 1)->text(), shortLength(mf, 2 * kor::shapelib::PLANFUNC(board, x)));
    QCOMPARE(grid->item(0, 2)->text(), shortLength(mf, kor::shapelib::DECKFUNC(board, x) - lift));
    QCOMPARE(grid->item(0, 3)->text(), shortLength(mf, lift));
    QCOMPARE(mf.settingsStore().get(kor::settings::kDesignerApplication, "Watch Window",
                                    "Number of Watch Positions", ""),
             std::string("1"));
    mf.SetDisplayUnits(mf.displayUnits() == kor::units::DisplayUnits::Metric
                           ? kor::units::DisplayUnits::Imperial
                           : kor::units::DisplayUnits::Metric);  // the grid follows the units
    QCOMPARE(grid->item(0, 0)->text(), "<< " + shortLength(mf, 30));

    // The diamond sits on the centre line at the station, and comes back
    // after every recalculation, which clears the view first.
    const kor::designer::ViewScale& scale = mf.drawing().scale();
    const int px = static_cast<int>(std::lround(kor::designer::pixelX(x, scale)));
    const int py = static_cast<int>(std::lround(kor::designer::pixelY(0, scale)));
    QVERIFY(yellowPixelsAround(mf.view()->picture(), px, py) > 0);
    mf.RedrawDesign(true);
    QVERIFY(yellowPixelsAround(mf.view()->picture(), px, py) > 0);

    // The pointer on the diamond selects the point's values.
    addPoint(*watch, 0, "12in");
    QCOMPARE(grid->rowCount(), 2);
    // Sent to the view directly: a moved cursor reaches it only when the
    // window system gets round to it, which a loaded machine can delay.
    const QPointF at(px + 1, py);
    QMouseEvent move(QEvent::MouseMove, at, mf.view()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(mf.view(), &move);
    const QList<QTableWidgetItem*> selected = grid->selectedItems();
    QCOMPARE(selected.size(), 3);
    for (QTableWidgetItem* item : selected) QCOMPARE(item->row(), 0);
  }

  // The dialog by keys alone: the distance has the focus on opening, Tab
  // reaches the directions and the buttons, the arrow keys move between the
  // directions, Space chooses one, and Enter confirms once a direction is
  // chosen.
  void theAddWatchDialogIsDrivenByKeysAlone() {
    Designer d;
    Mf& mf = d.start(kor::testing::shortboard());
    auto* watch = mf.findChild<Frm_Watch*>();
    bool closedByEnter = false;
    whenAddWatchOpens([&closedByEnter](Frm_AddWatch& dialog) {
      // The arrow keys move between the options of the active window.
      dialog.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      auto press = [&dialog](Qt::Key key) { QTest::keyClick(dialog.focusWidget(), key); };
      QCOMPARE(dialog.focusWidget(), dialog.distance());
      QTest::keyClicks(dialog.focusWidget(), "30cm");
      press(Qt::Key_Return);  // no direction yet: OK is off
      QVERIFY(dialog.isVisible());
      press(Qt::Key_Tab);
      QCOMPARE(dialog.focusWidget(), dialog.direction(0));
      press(Qt::Key_Down);
      QCOMPARE(dialog.focusWidget(), dialog.direction(1));
      press(Qt::Key_Space);
      QVERIFY(dialog.direction(1)->isChecked());
      press(Qt::Key_Up);  // moves the choice with the focus
      QCOMPARE(dialog.focusWidget(), dialog.direction(0));
      QVERIFY(dialog.direction(0)->isChecked());
      QVERIFY(!dialog.direction(1)->isChecked());
      QSet<QWidget*> reached{dialog.focusWidget()};
      for (int i = 0; i < 5; ++i) {
        press(Qt::Key_Tab);
        reached.insert(dialog.focusWidget());
      }
      QVERIFY(reached.contains(dialog.okButton()));
      QVERIFY(reached.contains(dialog.distance()));
      while (dialog.focusWidget() != dialog.distance()) press(Qt::Key_Tab);
      press(Qt::Key_Return);
      closedByEnter = !dialog.isVisible();
      if (!closedByEnter) dialog.reject();
    });
    watch->addWatch();
    QVERIFY(closedByEnter);
    QCOMPARE(watch->points().size(), 1u);
    QCOMPARE(watch->points()[0], (kor::designer::WatchPoint{30.0f, false}));
  }

  void anUnreadableDistanceKeepsTheDialogOpen() {
    Designer d;
    Mf& mf = d.start(kor::testing::shortboard());
    auto* watch = mf.findChild<Frm_Watch*>();
    d.prompter.asked.clear();
    bool stayedOpen = false;
    whenAddWatchOpens([&stayedOpen](Frm_AddWatch& dialog) {
      QVERIFY(!dialog.okButton()->isEnabled());  // no direction chosen yet
      dialog.direction(0)->setChecked(true);
      dialog.distance()->setText("3o cm");
      dialog.okButton()->click();
      stayedOpen = dialog.isVisible();
      dialog.reject();
    });
    watch->addWatch();
    QVERIFY(stayedOpen);
    QVERIFY(watch->points().empty());
    QCOMPARE(d.prompter.asked.size(), 1u);
    QVERIFY(d.prompter.asked[0].text.contains("'Type mismatch'"));
  }

  void removeTakesTheCurrentRowAndDoesNothingWithNoneLeft() {
    Designer d;
    Mf& mf = d.start(kor::testing::shortboard());
    auto* watch = mf.findChild<Frm_Watch*>();
    addPoint(*watch, 0, "10cm");
    addPoint(*watch, 0, "20cm");
    d.prompter.asked.clear();
    d.prompter.messageAnswers = {QMessageBox::Yes};
    watch->grid()->setCurrentCell(0, 1);
    watch->removeWatch();
    QCOMPARE(watch->points().size(), 1u);
    QCOMPARE(watch->points()[0].distance, 20.0f);
    QCOMPARE(watch->grid()->rowCount(), 1);

    d.prompter.messageAnswers = {QMessageBox::Yes};
    watch->grid()->setCurrentCell(0, 1);
    watch->removeWatch();
    QVERIFY(watch->points().empty());
    QCOMPARE(watch->grid()->rowCount(), 1);
    QVERIFY(watch->grid()->item(0, 0)->text().isEmpty());
    QVERIFY(!watch->removeButton()->isEnabled());

    d.prompter.asked.clear();
    watch->grid()->setCurrentCell(0, 1);
    watch->removeWatch();  // nothing left: no question, no change
    QVERIFY(d.prompter.asked.empty());
    QVERIFY(watch->points().empty());
    QCOMPARE(mf.settingsStore().get(kor::settings::kDesignerApplication, "Watch Window",
                                    "Number of Watch Positions", ""),
             std::string("0"));
  }
};

QTEST_MAIN(WatchTest)
#include "watch_test.moc"
