// Flexi-curve handles dragged on the design view with the real mouse: a
// segment button shows the segment's controls and takes them away again, a
// free and a constrained handle end where they were dropped and stay through
// the next recalculation, a double handle turns its partner, the pointer
// shows what a press would take, and dragging the view's bottom edge sets
// the standard view height.

#include <QAction>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "apps/designer/shell/main_window.h"
#include "core/board/board_file.h"
#include "core/designer/flexi_drag.h"
#include "core/designer/shell_rules.h"
#include "core/settings/ini_settings_store.h"
#include "core/shapelib/curve_control.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;
using kor::board::BoardRecord;
using kor::board::CurvePoint;
using kor::designer::PointerShape;

namespace {

using kor::designer::testing::Designer;

// The test board with its stern-to-tail curve a flexi curve; with wingers,
// winger 1 on and its curve a flexi curve too.
BoardRecord flexiBoard(bool winger) {
  BoardRecord b = kor::testing::savedBoard("Flexi");
  b.FlexiSegment[0] = kor::board::kTrue;
  if (winger) {
    b.HasWingers = kor::board::kTrue;
    b.WingerCount = 1;
    b.FlexiSegment[1] = kor::board::kTrue;
  }
  return b;
}

BoardRecord& record(Mf& mf) { return mf.boards().current()->record; }

// The view pixel of a plan point, which holds the full width.
QPoint planPixel(Mf& mf, double x, double width) {
  const auto& s = mf.drawing().scale();
  return {qRound(kor::designer::pixelX(x, s)), qRound(kor::designer::pixelY(width / 2, s))};
}
QPoint planPixel(Mf& mf, const CurvePoint& p) { return planPixel(mf, p.X, p.Y); }

void movePointer(QWidget* view, QPoint to, Qt::MouseButtons buttons = Qt::NoButton) {
  QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, buttons,
                   Qt::NoModifier);
  QApplication::sendEvent(view, &move);
}
void moveWithLeftButton(QWidget* view, QPoint to) { movePointer(view, to, Qt::LeftButton); }

void pressSegmentButton(Mf& mf, const char* key) {
  QAction* button = mf.action(key);
  QVERIFY(button->isEnabled());
  QVERIFY(!button->isChecked());
  button->trigger();
  QVERIFY(button->isChecked());
  QCOMPARE(mf.selectedSegment(), 2 * button->data().toInt());
}

}  // namespace

class FlexiDragTest : public QObject {
  Q_OBJECT
 private slots:
  void aSegmentButtonShowsTheControlsAndTakesThemAwayAgain() {
    Designer d;
    Mf& mf = d.start(flexiBoard(false));
    const QImage before = mf.view()->picture().copy();
    // With nothing selected a right click on the tool bar resets nothing.
    QTest::mousePress(mf.toolbar("ToolbarBez"), Qt::RightButton);
    QCOMPARE(mf.view()->picture(), before);

    pressSegmentButton(mf, "pS-T");
    const QImage shown = mf.view()->picture().copy();
    // The stern handle's circle sits on the stern knot.
    const QPoint stern = planPixel(mf, record(mf).BezierHandle[0]);
    QVERIFY(shown != before);
    QVERIFY(shown.pixel(stern + QPoint(0, 3)) != before.pixel(stern + QPoint(0, 3)));
    mf.action("pS-T")->trigger();
    QCOMPARE(mf.selectedSegment(), -1);
    QCOMPARE(mf.view()->picture(), before);
  }

  void aDraggedHandleStaysWhereItWasDropped_data() {
    QTest::addColumn<int>("handle");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("width");  // full width at the drop
    QTest::addColumn<bool>("constrained");
    QTest::newRow("free stern handle") << 0 << 12.0 << 26.0 << false;
    QTest::newRow("constrained tail handle") << 5 << 22.0 << 40.0 << true;
  }
  void aDraggedHandleStaysWhereItWasDropped() {
    QFETCH(int, handle);
    QFETCH(double, x);
    QFETCH(double, width);
    QFETCH(bool, constrained);
    Designer d;
    Mf& mf = d.start(flexiBoard(false));
    pressSegmentButton(mf, "pS-T");
    DesignView* view = mf.view();
    const auto h = static_cast<std::size_t>(handle);
    const CurvePoint start = record(mf).BezierHandle[h];
    const QPoint from = planPixel(mf, start);
    const QPoint to = planPixel(mf, x, width);

    // The pointer shows a handle under it (for a constrained one the line it
    // slides on), and the cross-hair away from it.
    movePointer(view, from);
    QCOMPARE(view->pointerShape(), constrained ? PointerShape::SlideHandle : PointerShape::Handle);
    if (constrained) {
      const double slide = *handleSlideDirection(record(mf), handle, mf.drawing().scale());
      QCOMPARE(view->slideDegrees(), 5 * qRound(slide / 5));
    }
    movePointer(view, from + QPoint(0, -60));
    QCOMPARE(view->pointerShape(), PointerShape::CrossHair);

    const QImage before = view->picture().copy();
    const kor::canvas::Pen pen = view->canvas().pen();
    const kor::canvas::RasterMode mode = view->canvas().rasterMode();
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QCOMPARE(view->canvas().rasterMode(), kor::canvas::RasterMode::NotXorPen);
    moveWithLeftButton(view, (from + to) / 2);
    moveWithLeftButton(view, to);
    // The curve is drawn live, near the handle's new place.
    QVERIFY(view->picture() != before);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    // The release gives the view its drawing state back and draws the board
    // afresh: no dashed curve of the press is left, the picture is the one a
    // recalculation draws, and the drag is one undo step.
    QCOMPARE(view->canvas().rasterMode(), mode);
    QVERIFY(view->canvas().pen() == pen);
    QVERIFY(view->picture() != before);
    QVERIFY(mf.action("Undo")->isEnabled());
    const QImage released = view->picture().copy();

    const auto& s = mf.drawing().scale();
    const double pixel = 1.0 / s.xScale;
    const CurvePoint dropped = record(mf).BezierHandle[h];
    QVERIFY(std::abs(dropped.X - x) < pixel);
    if (constrained) {
      // On its station's tangent at the x it was dropped at, where the drag
      // drew it.
      BoardRecord onTangent = record(mf);
      kor::shapelib::fixed_bez(dropped.X, handle, onTangent);
      QCOMPARE(dropped.Y, onTangent.BezierHandle[h].Y);
    } else {
      QVERIFY(std::abs(dropped.Y - width) < 2 * pixel);
    }
    QVERIFY(d.prompter.asked.empty());

    // A later recalculation keeps the handle and draws the same picture.
    mf.RedrawDesign(true);
    QCOMPARE(record(mf).BezierHandle[h], dropped);
    QCOMPARE(view->picture(), released);

    // The handle is taken again where it is drawn.
    const QPoint drawnAt = planPixel(mf, dropped);
    movePointer(view, drawnAt);
    QVERIFY(view->pointerShape() != PointerShape::CrossHair);
    QTest::mousePress(view, Qt::LeftButton, {}, drawnAt);
    QVERIFY(mf.session().flexiDrag().dragging());
    QCOMPARE(mf.session().flexiDrag().pickedHandle(), handle);
    QTest::mouseRelease(view, Qt::LeftButton, {}, drawnAt);

    // A right click on the flexi tool bar puts both handles back on their
    // knots.
    QTest::mousePress(mf.toolbar("ToolbarBez"), Qt::RightButton);
    QCOMPARE(record(mf).BezierHandle[0], record(mf).BezierKnot[0]);
    QCOMPARE(record(mf).BezierHandle[5], record(mf).BezierKnot[5]);
  }

  void aDoubleHandleTurnsItsPartner() {
    Designer d;
    Mf& mf = d.start(flexiBoard(true));
    BoardRecord& b = record(mf);
    // The recalculation placed winger 1; its second handle is put off the knot
    // so that it has a direction to turn.
    const CurvePoint joint = b.BezierKnot[1];
    QVERIFY(joint.X > 0 && joint.Y > 0);
    b.BezierHandle[2] = {joint.X + 4, joint.Y + 6};  // 5 cm away in half widths
    mf.RedrawDesign(true);
    QCOMPARE(record(mf).BezierHandle[2], (CurvePoint{joint.X + 4, joint.Y + 6}));

    pressSegmentButton(mf, "pS-T");
    DesignView* view = mf.view();
    const QPoint from = planPixel(mf, record(mf).BezierHandle[1]);
    const double x = joint.X - 6, width = joint.Y - 8;
    const QPoint to = planPixel(mf, x, width);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    moveWithLeftButton(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);

    const auto& s = mf.drawing().scale();
    const CurvePoint moved = record(mf).BezierHandle[1];
    const CurvePoint partner = record(mf).BezierHandle[2];
    QVERIFY(std::abs(moved.X - x) < 1 / s.xScale);
    // In half widths: the partner 5 cm from the joint, on the far side of the
    // line from the dragged handle through the joint.
    const double ax = moved.X - joint.X, ay = (moved.Y - joint.Y) / 2;
    const double bx = partner.X - joint.X, by = (partner.Y - joint.Y) / 2;
    QVERIFY(std::abs(std::hypot(bx, by) - 5) < 1e-3);
    QVERIFY(std::abs(ax * by - ay * bx) / std::hypot(ax, ay) < 0.05);
    QVERIFY(ax * bx + ay * by < 0);
  }

  void thePointerShowsWhatAPressWouldTake() {
    Designer d;
    Mf& mf = d.start(flexiBoard(false));
    DesignView* view = mf.view();
    const QPoint edge(300, view->height() - 1);
    const QPoint mid = planPixel(mf, 90, 40);  // the mid station's point
    struct Case {
      const char* name;
      bool segment;
      QPoint at;
      Qt::KeyboardModifiers keys;
      PointerShape shape;
    };
    const Case cases[] = {
        {"bottom edge", false, edge, Qt::NoModifier, PointerShape::ResizeBar},
        {"bottom edge with a segment selected", true, edge, Qt::NoModifier,
         PointerShape::CrossHair},
        {"station with Shift", false, mid, Qt::ShiftModifier, PointerShape::Handle},
        {"beside the station with Ctrl", false, mid + QPoint(3, 0), Qt::ControlModifier,
         PointerShape::CrossHair},
    };
    for (const Case& c : cases) {
      if (c.segment != (mf.selectedSegment() >= 0)) mf.action("pS-T")->trigger();
      QMouseEvent move(QEvent::MouseMove, c.at, view->mapToGlobal(c.at), Qt::NoButton, Qt::NoButton,
                       c.keys);
      QApplication::sendEvent(view, &move);
      QVERIFY2(view->pointerShape() == c.shape, c.name);
    }
  }

  void draggingTheBottomEdgeSetsTheStandardViewHeight() {
    Designer d;
    Mf& mf = d.start(flexiBoard(false));
    DesignView* view = mf.view();
    const int height = view->height();
    const QPoint edge(300, height - 2);

    movePointer(view, edge);
    QCOMPARE(view->pointerShape(), PointerShape::ResizeBar);
    movePointer(view, edge - QPoint(0, 10));
    QCOMPARE(view->pointerShape(), PointerShape::CrossHair);

    const QPoint up(300, height - 60);
    QTest::mousePress(view, Qt::LeftButton, {}, edge);
    moveWithLeftButton(view, up);
    QCOMPARE(view->height(), height - 60);
    // Far below the window the view only takes the room there is.
    moveWithLeftButton(view, QPoint(300, 5000));
    QCOMPARE(view->height(), mf.viewHeightRoom());
    moveWithLeftButton(view, up);
    QTest::mouseRelease(view, Qt::LeftButton, {}, up);
    QCOMPARE(mf.standardViewHeight(), twipsFromPixels(height - 60));

    // Later fits and mode switches keep the new height.
    mf.RedrawDesign(true);
    mf.SetDesignMode(kor::designer::DesignMode::FoilShape, true);
    QCOMPARE(view->height(), height - 60);
    QCOMPARE(view->picture().height(), height - 60);
    const double zeroLine = kor::designer::pixelY(0, mf.drawing().scale());
    QVERIFY(std::abs(zeroLine - 6.0 * (height - 60) / 7) <= 1);
  }
};

QTEST_MAIN(FlexiDragTest)
#include "flexi_drag_test.moc"
