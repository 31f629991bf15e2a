// The design view and the parameter panels with real widgets: a board opened
// from a file is fitted and drawn in the plan and foil modes, patterned lines
// cycle through the pen styles with auto clear off, every board is drawn
// whole, and numbers typed into the panels
// change the board or, when they fail the checks, reset it.

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

#include "apps/common/prompter.h"
#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/status_panels.h"
#include "core/board/board_file.h"
#include "core/designer/rebuild_knots.h"
#include "core/settings/ini_settings_store.h"
#include "core/shapelib/shape_cache.h"
#include "core/units/length_format.h"

using namespace kor::designer;
using kor::board::BoardRecord;

namespace {

using kor::designer::testing::Designer;

bool isWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }
// The outline and the deck line are dark blue, the rocker line dark red.
bool isBlueLine(QRgb c) { return qBlue(c) > 100 && qRed(c) < 90 && qGreen(c) < 90; }

// Rows of the column where a run of blue-line pixels starts, top to bottom.
std::vector<int> blueRuns(const QImage& picture, int column) {
  std::vector<int> rows;
  bool inRun = false;
  for (int y = 0; y < picture.height(); ++y) {
    const bool blue = isBlueLine(picture.pixel(column, y));
    if (blue && !inRun) rows.push_back(y);
    inRun = blue;
  }
  return rows;
}

bool nonWhiteNear(const QImage& picture, double x, double y) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int px = qRound(x) + dx, py = qRound(y) + dy;
      if (picture.valid(px, py) && !isWhite(picture.pixel(px, py))) return true;
    }
  }
  return false;
}

// Collects the areas the view is asked to repaint.
class PaintAreas : public QObject {
 public:
  explicit PaintAreas(QWidget* view) { view->installEventFilter(this); }
  QRegion areas;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) areas += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

}  // namespace

class DesignViewTest : public QObject {
  Q_OBJECT
 private slots:
  void openingDrawsTheOutlineFittedToTheView() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    QCOMPARE(mf.designMode(), DesignMode::PlanShape);
    const auto s = mf.drawing().scale();
    const QImage& picture = mf.view()->picture();
    // The board's length fills the width less 5 pixels at either end.
    QCOMPARE(qRound(kor::designer::pixelX(183, s)), picture.width() - 5);
    // The stern edge and the pointed bow on the centre line.
    QVERIFY(nonWhiteNear(picture, kor::designer::pixelX(0, s), kor::designer::pixelY(5, s)));
    QVERIFY(nonWhiteNear(picture, kor::designer::pixelX(0, s), kor::designer::pixelY(-5, s)));
    QVERIFY(nonWhiteNear(picture, kor::designer::pixelX(182, s), kor::designer::pixelY(0, s)));
    // Both halves of the widest station, 20 cm either side of the centre line.
    const auto runs = blueRuns(picture, qRound(kor::designer::pixelX(90, s)));
    QCOMPARE(runs.size(), 2u);
    QVERIFY(std::abs(runs[0] - kor::designer::pixelY(20, s)) <= 2);
    QVERIFY(std::abs(runs[1] - kor::designer::pixelY(-20, s)) <= 2);
    QVERIFY(d.prompter.asked.empty());
  }

  void foilModeDrawsTheDeckOverTheZeroLine() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    mf.SetDesignMode(kor::designer::DesignMode::FoilShape, true);
    const auto s = mf.drawing().scale();
    const QImage& picture = mf.view()->picture();
    // The zero line at 6/7 of the height.
    QVERIFY(std::abs(kor::designer::pixelY(0, s) - 6.0 * picture.height() / 7) <= 1);
    const auto runs = blueRuns(picture, qRound(kor::designer::pixelX(90, s)));
    QVERIFY(!runs.empty());
    QVERIFY(std::abs(runs[0] - kor::designer::pixelY(6.2, s)) <= 2);
    // No outline left from the plan mode: auto clear is on.
    QCOMPARE(runs.size(), 1u);
  }

  void patternedLinesKeepEarlierVersionsInOtherStyles() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    mf.action("AutoCLS")->setChecked(false);
    mf.action("Pattern")->setChecked(true);
    const int before = mf.drawing().penCounters().outline;
    mf.boards().current()->record.PlanWidth[2] = 30;
    mf.RedrawDesign(true);
    QCOMPARE(mf.drawing().penCounters().outline, (before + 1) % 5);
    const auto s = mf.drawing().scale();
    // Each half shows the old width and the new one.
    const auto runs = blueRuns(mf.view()->picture(), qRound(kor::designer::pixelX(90, s)));
    QVERIFY(runs.size() >= 3u);
    QVERIFY(std::abs(runs.front() - kor::designer::pixelY(20, s)) <= 2);
    for (int i = 0; i < 4; ++i) mf.RedrawDesign(false);
    QCOMPARE(mf.drawing().penCounters().outline, before);
    // Without patterned lines the counter stays.
    mf.action("Pattern")->setChecked(false);
    mf.RedrawDesign(false);
    QCOMPARE(mf.drawing().penCounters().outline, before);
    // Clear Screen leaves only the base line and the next drawing.
    mf.ClearView();
    mf.RedrawDesign(false);
    QCOMPARE(blueRuns(mf.view()->picture(), qRound(kor::designer::pixelX(90, s))).size(), 2u);
  }

  // Every bundled blank, and a board far wider than long, is drawn whole in
  // the plan view: no outline pixel on the view's first or last row or
  // column. A board its width had to scale says so once on the status line,
  // never in a box.
  void everyBoardIsDrawnWhole_data() {
    QTest::addColumn<QString>("blank");
    const QDir blanks(QStringLiteral(KOR_SOURCE_DIR) + "/data/blanks");
    for (const QString& name : blanks.entryList({"*.KVB"})) {
      QTest::newRow(qPrintable(name)) << blanks.filePath(name);
    }
    QTest::newRow("400 cm wide") << QString();
  }
  void everyBoardIsDrawnWhole() {
    QFETCH(QString, blank);
    BoardRecord board = kor::testing::savedBoard("Drawn");
    if (blank.isEmpty()) {
      board.PlanWidth = {100, 300, 400, 300, 0};
    } else {
      const auto loaded = kor::board::LoadBoardFile(blank.toStdString());
      QVERIFY(loaded.ok());
      board = *loaded;
    }
    Designer d;
    Mf& mf = d.start(board);
    QVERIFY(d.prompter.asked.empty());
    const QImage& picture = mf.view()->picture();
    int top = picture.height(), bottom = -1, right = -1;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (!isBlueLine(picture.pixel(x, y))) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        right = std::max(right, x);
      }
    }
    QVERIFY2(
        top > 0 && bottom < picture.height() - 1,
        qPrintable(QString("outline rows %1-%2 of %3").arg(top).arg(bottom).arg(picture.height())));
    QVERIFY(right < picture.width() - 1);
    // The note comes exactly when the board ends short of the right edge.
    const auto s = mf.drawing().scale();
    const bool scaledByWidth =
        kor::designer::pixelX(board.PlanPosition[4], s) < picture.width() - 6;
    QVERIFY(scaledByWidth || !blank.isEmpty());
    const QString noteStart = "This board is too wide and short";
    QCOMPARE(mf.statusPanels().text("status").startsWith(noteStart), scaledByWidth);
    // Redrawing asks nothing either.
    mf.RedrawDesign(true);
    QVERIFY(d.prompter.asked.empty());
  }

  void enterInAPanelBoxRecalculatesTheBoard() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    const QString volumeBefore = mf.statusPanels().text("QVol");
    QLineEdit* mid = mf.parameterPanels().box({kor::designer::Panel::Widths, 2});
    QVERIFY(mid);
    QVERIFY(!mid->text().isEmpty());
    mid->selectAll();
    QTest::keyClicks(mid, "45cm");
    QTest::keyClick(mid, Qt::Key_Return);
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 45.0f);
    QVERIFY(mf.statusPanels().text("QVol") != volumeBefore);
    QVERIFY(mf.action("Undo")->isEnabled());
    // The untouched boxes kept the board's exact numbers.
    QCOMPARE(mf.boards().current()->record.PlanWidth[1], 34.0f);
    QCOMPARE(mf.boards().current()->record.PlanPosition[4], 183.0f);
    QVERIFY(d.prompter.asked.empty());
  }

  void aTailBehindTheMidResetsTheBoardWithTheOrderMessage() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    QLineEdit* tail = mf.parameterPanels().box({kor::designer::Panel::PlanLengths, 1});
    const QString shown = tail->text();
    // Taking the focus selects the whole text, so typing replaces it.
    mf.activateWindow();
    tail->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tail->hasSelectedText() && tail->selectedText() == shown);
    QTest::keyClicks(tail, "170cm");
    QTest::keyClick(tail, Qt::Key_Return);
    QCOMPARE(d.prompter.asked.size(), 1u);
    QCOMPARE(d.prompter.asked[0].title, QString("Warning"));
    QCOMPARE(d.prompter.asked[0].text,
             QString("Some or all of your plan shape points are in the wrong order, the order of "
                     "distance from the tail must be STERN<TAIL<MID<NOSE<BOW. The board will be "
                     "reset to the previous board!"));
    QCOMPARE(mf.boards().current()->record.PlanPosition[1], 30.0f);
    QCOMPARE(tail->text(), shown);
  }

  void aSpinnerClickStepsTheBoxWithoutChangingTheBoard() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    mf.ShowBoardInPanels();
    QLineEdit* length = mf.parameterPanels().box({kor::designer::Panel::PlanLengths, 4});
    QVERIFY(length->text().contains("1.83"));
    auto* up = length->parentWidget()->findChildren<QToolButton*>().at(0);
    QTest::mouseClick(up, Qt::LeftButton);
    QVERIFY(length->text().contains("1.84"));
    QCOMPARE(mf.boards().current()->record.PlanPosition[4], 183.0f);
    QTest::keyClick(length, Qt::Key_Return);
    QCOMPARE(mf.boards().current()->record.PlanPosition[4], 184.0f);
  }

  // A spinner marker repaints only around itself, and the view on the
  // screen shows the picture as drawn.
  void aMarkerMoveRepaintsOnlyAroundTheMarker() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    mf.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mf));
    QLineEdit* mid = mf.parameterPanels().box({kor::designer::Panel::Widths, 2});
    auto* up = mid->parentWidget()->findChildren<QToolButton*>().at(4);
    // The panel made active first: activating it recalculates and redraws.
    QTest::mouseClick(mid, Qt::LeftButton);
    QTest::qWait(50);
    // What the activation left to paint (late on a busy machine) is painted
    // before the count starts.
    mf.view()->repaint();
    PaintAreas painted(mf.view());
    QTest::mouseClick(up, Qt::LeftButton);
    QTRY_VERIFY(!painted.areas.isEmpty());
    // One marker on each half of the outline.
    for (const QRect& area : painted.areas) {
      QVERIFY2(area.width() < 30 && area.height() < 30,
               qPrintable(QString("%1x%2").arg(area.width()).arg(area.height())));
    }
    const QImage shown = mf.view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, mf.view()->picture());
  }

  void switchingUnitsRewritesTheBoxesKeepingWhatWasTyped() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Imperial);
    QLineEdit* mid = mf.parameterPanels().box({kor::designer::Panel::Widths, 2});
    QLineEdit* tail = mf.parameterPanels().box({kor::designer::Panel::Widths, 1});
    mid->selectAll();
    QTest::keyClicks(mid, "16in");
    mf.action("Metric")->trigger();
    QCOMPARE(mid->text(), QString("40.64cm"));
    QCOMPARE(tail->text(), QString("34.00cm"));
    QTest::keyClick(mid, Qt::Key_Return);
    QVERIFY(std::abs(mf.boards().current()->record.PlanWidth[2] - 40.64f) < 1e-4f);
    QCOMPARE(mf.boards().current()->record.PlanWidth[1], 34.0f);
  }

  void thePointerShowsReadoutsZoomsAndRefits() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    DesignView* view = mf.view();
    const auto fitted = mf.drawing().scale();
    const QPoint over(qRound(kor::designer::pixelX(100, fitted)),
                      qRound(kor::designer::pixelY(10, fitted)));
    QTest::mouseMove(view, over);
    const QString fromTail = mf.statusPanels().text("FromTail");
    const QString wide = mf.statusPanels().text("Wide");
    QVERIFY2(fromTail.endsWith("cm from tail."), qPrintable(fromTail));
    QVERIFY(std::abs(fromTail.chopped(13).toDouble() - 100) < 0.2);
    QVERIFY2(wide.endsWith("cm wide."), qPrintable(wide));
    QVERIFY(std::abs(wide.chopped(8).toDouble() - 20) < 0.4);

    // A right-button rectangle from 20 to 60 cm, 30 cm high, fills the view's
    // height: its left side at the left edge, its lower side at the bottom.
    const QPoint from(qRound(kor::designer::pixelX(20, fitted)),
                      qRound(kor::designer::pixelY(15, fitted)));
    const QPoint to(qRound(kor::designer::pixelX(60, fitted)),
                    qRound(kor::designer::pixelY(-15, fitted)));
    QTest::mousePress(view, Qt::RightButton, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::RightButton, {}, to);
    const auto zoomed = mf.drawing().scale();
    QVERIFY(zoomed.scaleLocked);
    const double left = kor::designer::positionFromTail(from.x(), fitted);
    const double bottom = kor::designer::signedHeight(to.y(), fitted);
    QVERIFY(std::abs(kor::designer::pixelX(left, zoomed)) < 1);
    QVERIFY(std::abs(kor::designer::pixelY(bottom, zoomed) - view->height()) < 1);
    QVERIFY(std::abs(zoomed.yScale - (view->height() - 10) / 30.0) < 0.1);
    // A recalculation keeps the zoom; a double click fits the board again.
    mf.RedrawDesign(true);
    QCOMPARE(mf.drawing().scale(), zoomed);
    QTest::mouseDClick(view, Qt::LeftButton, {}, over);
    QCOMPARE(mf.drawing().scale(), fitted);

    // A rectangle of a pixel or two is a click, not a zoom.
    QTest::mousePress(view, Qt::RightButton, {}, over);
    QTest::mouseRelease(view, Qt::RightButton, {}, over + QPoint(2, 2));
    QCOMPARE(mf.drawing().scale(), fitted);
  }

  // A click with Shift where there is no station fills the panels from the
  // board again, dropping what was typed, and recalculates.
  void aShiftClickOnEmptySpaceRefillsThePanels() {
    Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
    QLineEdit* mid = mf.parameterPanels().box({kor::designer::Panel::Widths, 2});
    const QString shown = mid->text();
    mid->selectAll();
    QTest::keyClicks(mid, "45cm");
    const auto s = mf.drawing().scale();
    const QPoint empty(qRound(kor::designer::pixelX(60, s)), qRound(kor::designer::pixelY(2, s)));
    QTest::mouseClick(mf.view(), Qt::LeftButton, Qt::ShiftModifier, empty);
    QCOMPARE(mid->text(), shown);
    QCOMPARE(mf.boards().current()->record.PlanWidth[2], 40.0f);
    QVERIFY(d.prompter.asked.empty());
  }

  void draggingTheMidStationChangesTheBoard() {
    // Plan mode, the mid station at 90 cm and 40 cm wide, dragged to
    // (x, half width) with the keys held.
    struct Case {
      const char* name;
      Qt::KeyboardModifiers keys;
      double x, halfWidth;
      float position, width;  // the board afterwards
      bool reset;
    };
    const Case cases[] = {
        {"wider", Qt::ShiftModifier, 90, 24, 90, 48, false},
        {"along", Qt::ControlModifier | Qt::AltModifier, 100, 20, 100, 40, false},
        {"below the centre line", Qt::ShiftModifier, 90, -5, 90, 40, true},
    };
    for (const Case& c : cases) {
      Designer d;
      Mf& mf = d.start(kor::testing::savedBoard("Drawn"));
      DesignView* view = mf.view();
      const auto s = mf.drawing().scale();
      const QPoint from(qRound(kor::designer::pixelX(90, s)), qRound(kor::designer::pixelY(20, s)));
      const QPoint to(qRound(kor::designer::pixelX(c.x, s)),
                      qRound(kor::designer::pixelY(c.halfWidth, s)));
      QTest::mousePress(view, Qt::LeftButton, c.keys, from);
      QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                       c.keys);
      QApplication::sendEvent(view, &move);
      QTest::mouseRelease(view, Qt::LeftButton, c.keys, to);
      const auto& record = mf.boards().current()->record;
      const double tolerance = 2.5 / s.xScale;  // a pixel or so, both halves
      QVERIFY2(std::abs(record.PlanPosition[2] - c.position) < tolerance, c.name);
      QVERIFY2(std::abs(record.PlanWidth[2] - c.width) < 2 * tolerance, c.name);
      QCOMPARE(d.prompter.asked.size(), c.reset ? 1u : 0u);
      if (c.reset) {
        QVERIFY(d.prompter.asked[0].text.startsWith("Some or all of your plan shape widths"));
        QCOMPARE(record.PlanWidth[2], 40.0f);
      }
      // The panels show the board as it now is.
      QCOMPARE(mf.parameterPanels().box({kor::designer::Panel::Widths, 2})->text(),
               QString::fromStdString(kor::units::FormatLength(kor::units::DisplayUnits::Imperial,
                                                               kor::units::LengthKind::Short,
                                                               record.PlanWidth[2])));
    }
  }
};

QTEST_MAIN(DesignViewTest)
#include "design_view_test.moc"
