// Boards > Compare With: the compared board is drawn under the current one
// where its own outline lies, stays as the current board is edited, and the
// Specs window shows both boards' figures and their differences.

#include <QMenu>
#include <QTableWidget>
#include <QtTest>

#include "apps/designer/analysis/frm_specs.h"
#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"
#include "core/analysis/board_datasheet.h"
#include "core/board/board_file.h"
#include "core/designer/compare_ghost.h"
#include "core/designer/design_mode.h"
#include "core/shapelib/board_shape.h"
#include "tests/apps/designer/designer_fixture.h"

using kor::designer::Frm_Specs;
using kor::designer::Mf;

namespace {

constexpr QRgb kGhost = qRgb(150, 160, 175);

// The rows drawn in the ghost's colour in the columns around `x` (the
// ghost's line is dashed, so one column may fall in a gap).
QList<int> ghostRows(Mf& mf, int x) {
  const QImage& image = mf.view()->canvas().image();
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int dx = -6; dx <= 6; ++dx) {
      if (image.pixel(x + dx, y) == kGhost) {
        rows << y;
        break;
      }
    }
  }
  return rows;
}

int ghostPixels(Mf& mf) {
  const QImage& image = mf.view()->canvas().image();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == kGhost;
  }
  return count;
}

// The leftmost and rightmost columns holding the ghost's colour.
std::pair<int, int> ghostColumns(Mf& mf) {
  const QImage& image = mf.view()->canvas().image();
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kGhost) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  return {left, right};
}

QAction* compareEntry(Mf& mf, const QString& name) {
  auto* menu = mf.findChild<QAction*>("CompareWith")->menu();
  emit menu->aboutToShow();
  return menu->findChild<QAction*>(name);
}

QString cell(QTableWidget* table, const QString& label, int column) {
  for (int r = 0; r < table->rowCount(); ++r) {
    if (table->item(r, 0) && table->item(r, 0)->text() == label) {
      return table->item(r, column)->text();
    }
  }
  return {};
}

}  // namespace

class CompareTest : public QObject {
  Q_OBJECT

 private slots:
  void theGhostLiesWhereItsOutlineIsAndStaysAsTheBoardIsEdited() {
    kor::designer::testing::Designer designer;
    const auto fish = kor::board::LoadBoardFile(KOR_SOURCE_DIR "/data/blanks/Fish 5'8.KVB");
    const auto shortboard =
        kor::board::LoadBoardFile(KOR_SOURCE_DIR "/data/blanks/Shortboard 6'0.KVB");
    QVERIFY(fish && shortboard);
    Mf& mf = designer.start(*shortboard);
    mf.OpenBoard(kor::designer::OpenSource::CommandLine,
                 KOR_SOURCE_DIR "/data/blanks/Fish 5'8.KVB");
    mf.SelectBoard(0);
    QCOMPARE(ghostPixels(mf), 0);

    QAction* withFish = compareEntry(mf, "CompareBoard2");
    QVERIFY(withFish != nullptr);
    withFish->trigger();
    QVERIFY(ghostPixels(mf) > 100);

    // 10 cm ahead of the Fish's tail station (clear of its station mark) its
    // outline is drawn at the Fish's width, before and after the current
    // board is made wider (which may change the view's scale).
    const kor::shapelib::BoardShape fishShape(*fish);
    const double x = fishShape.planStation(1) + 10.0;
    const auto ghostAtFish = [&] {
      const auto& scale = mf.drawing().scale();
      const int column = static_cast<int>(std::lround(x * scale.xScale + scale.marginX));
      const double expectedRow = -fishShape.planHalfWidth(x) * scale.yScale - scale.originY;
      const QList<int> rows = ghostRows(mf, column);
      return !rows.isEmpty() && std::abs(rows.front() - expectedRow) <= 2.0;
    };
    QVERIFY(ghostAtFish());
    kor::board::BoardRecord* current = mf.session().currentBoard();
    current->PlanWidth[2] += 2.54f;
    mf.RedrawDesign(true);
    QVERIFY(ghostAtFish());

    Frm_Specs specs(mf);
    specs.showBoards();
    QCOMPARE(specs.table()->columnCount(), 4);
    const double widthDifference = current->PlanWidth[2] - fish->PlanWidth[2];
    QCOMPARE(cell(specs.table(), "Width at Mid", 3),
             QString::asprintf("%+.3fin", widthDifference / 2.54));
    const auto sheet = kor::analysis::boardDatasheet(*current);
    QCOMPARE(cell(specs.table(), "Volume", 1), QString::asprintf("%.2f L", sheet.volume));
    QVERIFY(specs.tableText().startsWith("Figure\tThis board\tCompared\tDifference\n"));

    compareEntry(mf, "CompareNone")->trigger();
    QCOMPARE(ghostPixels(mf), 0);
    specs.showBoards();
    QCOMPARE(specs.table()->columnCount(), 2);
  }

  // The Fish current and the longer Shortboard laid over it at the nose: the
  // Shortboard's tail lies behind the Fish's, and auto scale shows it whole,
  // its tail end at the left margin, in the plan and in the foil.
  void autoScaleShowsTheWholeComparedBoard() {
    kor::designer::testing::Designer designer;
    const auto shortboard =
        kor::board::LoadBoardFile(KOR_SOURCE_DIR "/data/blanks/Shortboard 6'0.KVB");
    QVERIFY(shortboard.ok());
    Mf& mf = designer.start(*shortboard);
    mf.OpenBoard(kor::designer::OpenSource::CommandLine,
                 KOR_SOURCE_DIR "/data/blanks/Fish 5'8.KVB");
    mf.SelectBoard(1);
    compareEntry(mf, "CompareBoard1")->trigger();
    for (QAction* entry : mf.findChild<QAction*>("CompareWith")->menu()->actions()) {
      if (entry->text() == "Align at the &Nose") entry->trigger();
    }
    QCOMPARE(mf.session().compare().align, kor::analysis::CompareAlign::Nose);
    const int width = mf.view()->canvas().image().width();
    for (const auto mode :
         {kor::designer::DesignMode::PlanShape, kor::designer::DesignMode::FoilShape}) {
      mf.SetDesignMode(mode, true);
      const auto [left, right] = ghostColumns(mf);
      QVERIFY2(
          left >= 3 && left <= 7,
          qPrintable(QString("mode %1: left %2").arg(kor::designer::modeNumber(mode)).arg(left)));
      QVERIFY2(
          right <= width - 3,
          qPrintable(QString("mode %1: right %2").arg(kor::designer::modeNumber(mode)).arg(right)));
      // The current board's tail is not at the margin any more.
      QVERIFY(mf.drawing().scale().marginX > 20);
    }
  }
};

QTEST_MAIN(CompareTest)
#include "compare_test.moc"
