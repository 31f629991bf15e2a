// The V designer on a real main window: the slider and the angle box, the
// accept checks with the window staying open on a refusal, and what Accept
// stores in the board.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include "apps/designer/rails/frm_v_design.h"
#include "apps/designer/rails/rail_picture.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;

namespace {

// Opens the window through its command and returns the visible one, or null if none appeared.
// Windows closed earlier may still await deletion, so these are flushed first. findChildren also
// lists hidden windows, hence the visibility test.
Frm_VDesign* openVDesigner(Mf& window) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window.action("VDesigner")->trigger();
  for (Frm_VDesign* open : window.findChildren<Frm_VDesign*>()) {
    if (open->isVisible()) return open;
  }
  return nullptr;
}

// Fills the boxes in their index order: 0 angle, 1 start, 2 position of the maximum, 3 end.
// setText does not send editingFinished, so this is not the same as a user leaving each box.
void type(Frm_VDesign& v, const QString& angle, const QString& start, const QString& max,
          const QString& end) {
  const QString texts[] = {angle, start, max, end};
  for (int i = 0; i < 4; ++i) v.box(i)->setText(texts[i]);
}

kor::board::BoardRecord& boardOf(Mf& window) { return window.boards().current()->record; }

}  // namespace

class VDesignTest : public QObject {
  Q_OBJECT

 private slots:
  void sliderShowsTenthsAndAcceptStores() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    Frm_VDesign* v = openVDesigner(window);
    QVERIFY(v);
    QCOMPARE(v->windowTitle(), QString("Board V Design"));
    // The slider counts tenths of a degree, so 137 is 13.7.
    v->slider()->setValue(137);
    QCOMPARE(v->box(0)->text(), QString("13.7\u00b0"));
    QCOMPARE(v->drawnAngle(), 13.7);
    // The angle goes back in with its degree sign, so Accept must be able to read the text the
    // slider writes. Start and maximum may coincide, while maximum and end may not, as the
    // refusals below show.
    type(*v, v->box(0)->text(), "60cm", "60cm", "120cm");
    v->smoothing(0)->setChecked(true);
    v->accept();
    QVERIFY(!v->isVisible());
    const auto& b = boardOf(window);
    // Positions are stored in centimetres, so 60cm becomes 60.0.
    QCOMPARE(b.VMaxAngle, 13.7f);
    QCOMPARE(b.VStart, 60.0f);
    QCOMPARE(b.VMaxPosition, 60.0f);
    QCOMPARE(b.VEnd, 120.0f);
    QCOMPARE(b.VSmoothing, kor::board::Integer{0});
    QVERIFY(designer.prompter.asked.empty());
  }

  // Enter in a box redraws and leaves the window open; OK accepts.
  void enterInABoxRedrawsAndOkAccepts() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    Frm_VDesign* v = openVDesigner(window);
    QVERIFY(v);
    v->activateWindow();
    // A widget gets real keyboard focus only in an active window, so the Enter checks wait for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(v));
    const double widthBefore = v->drawnSection().halfWidth;
    // copy() gives the snapshot its own pixels, so the redraw cannot change it too.
    const QImage before = v->picture()->canvas().image().copy();
    QLineEdit* position = v->box(2);
    position->setFocus();
    position->setText("30cm");
    QTest::keyClick(position, Qt::Key_Return);
    // Return in a dialog normally presses the default button. Still being visible shows that the
    // box kept the key to itself.
    QVERIFY(v->isVisible());
    QVERIFY(v->drawnSection().halfWidth != widthBefore);
    QVERIFY(v->picture()->canvas().image() != before);
    for (int i : {0, 1, 3}) {
      v->box(i)->setFocus();
      QTest::keyClick(v->box(i), Qt::Key_Return);
      QVERIFY(v->isVisible());
    }
    v->box(0)->setText("12.5");
    // The keypad's Enter is a different key code from Return and needs its own check.
    QTest::keyClick(v->box(0), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(v->isVisible());
    // Redrawing is only a preview: the board keeps its old position until OK is pressed.
    QCOMPARE(boardOf(window).VMaxPosition, kor::testing::shortboard().VMaxPosition);

    QTest::mouseClick(v->findChild<QPushButton*>("Command3D1_0"), Qt::LeftButton);
    QVERIFY(!v->isVisible());
    QCOMPARE(boardOf(window).VMaxPosition, 30.0f);
  }

  void refusalsKeepTheWindowOpenAndTheBoard() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    const auto before = boardOf(window);
    Frm_VDesign* v = openVDesigner(window);
    QVERIFY(v);
    // Each row breaks one rule: maximum equal to end, an angle of 90, an angle that is no number,
    // and an end at 400cm on a 6ft board of about 183cm.
    const struct {
      const char *angle, *start, *max, *end, *says;
    } cases[] = {
        {"5", "60cm", "120cm", "120cm", "same position"},
        {"90", "60cm", "80cm", "120cm", "90\u00b0 or more"},
        {"steep", "60cm", "80cm", "120cm", "error obtaining a value"},
        {"5", "60cm", "80cm", "400cm", "must lie on the board"},
    };
    for (const auto& c : cases) {
      // All four boxes are rewritten for each row, so no bad value carries over from the row
      // before.
      type(*v, c.angle, c.start, c.max, c.end);
      v->accept();
      QVERIFY2(v->isVisible(), c.says);
      QVERIFY2(designer.prompter.asked.back().text.contains(QString::fromUtf8(c.says)), c.says);
    }
    // Checked after all the refusals, so a value stored before its check failed would show up
    // here.
    QCOMPARE(boardOf(window), before);
    v->reject();
    QVERIFY(!v->isVisible());
    QCOMPARE(boardOf(window), before);
  }

  void storedAngleBeyondTheSliderIsKept() {
    testing::Designer designer;
    auto board = kor::testing::shortboard();
    board.VMaxAngle = 25.0f;
    board.VStart = 0.0f;
    board.VMaxPosition = 20.0f;
    board.VEnd = 60.0f;
    Mf& window = designer.start(board);
    Frm_VDesign* v = openVDesigner(window);
    QVERIFY(v);
    // A slider limits its value to its maximum, so it cannot show a larger stored angle. The box
    // must still show the true one.
    QCOMPARE(v->slider()->value(), v->slider()->maximum());
    QCOMPARE(v->box(0)->text(), QString("25.0\u00b0"));
    // Accepting untouched values must store the 25.0 from the box; taking the angle from the
    // slider would cut it to the slider's limit.
    v->accept();
    QVERIFY(!v->isVisible());
    QCOMPARE(boardOf(window).VMaxAngle, 25.0f);
  }
};

QTEST_MAIN(VDesignTest)
#include "v_design_test.moc"
