// A freshly started window lays the panels at their shipped places side by
// side.

#include <QtTest>
#include <map>
#include <vector>

#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/panel_window.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;

// Starts the designer on a saved board and checks panel geometry through the real main window. The
// first test compares the panels of the foil row pair by pair for overlap; the second records
// where the visible panels sit after the start, triggers Cascade and then ArrangePanels, and
// compares with that record. Each test starts its own designer, so neither sees panels the other
// has moved.
class PanelLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void aFreshWindowShowsTheFoilPanelsSideBySide() {
    testing::Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Laid out"));
    mf.SetDesignMode(kor::designer::DesignMode::FoilShape, true);
    const std::vector<PanelId> row = {PanelId::kFoilLengths, PanelId::kRockerLift,
                                      PanelId::kThickness,   PanelId::kDeckAngles,
                                      PanelId::kKickAngles,  PanelId::kWatchWindow};
    for (PanelId a : row) {
      QVERIFY(mf.panel(a)->isVisible() && !mf.panel(a)->isMinimized());
      for (PanelId b : row) {
        if (a == b) continue;
        QVERIFY2(!mf.panel(a)->geometry().intersects(mf.panel(b)->geometry()),
                 qPrintable(mf.panel(a)->objectName() + " covers " + mf.panel(b)->objectName()));
      }
    }
  }

  // Cascade piles the panels on one another; Arrange Panels lays them out
  // again where a fresh window has them, each in the state it was in.
  void arrangePanelsUndoesACascade() {
    testing::Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Laid out"));
    std::map<PanelId, std::pair<QPoint, bool>> fresh;
    // The cast relies on panel ids being numbered from 1 up to this count.
    for (int k = 1; k <= kor::settings::kWindowPositionCount; ++k) {
      PanelWindow* window = mf.panel(static_cast<PanelId>(k));
      if (window->isVisible()) fresh[window->id()] = {window->pos(), window->isMinimized()};
    }
    // At least five panels must be recorded, or the closing loop would pass with little compared.
    QVERIFY(fresh.size() > 4);
    mf.action("Cascade")->trigger();
    // One of the two having moved is enough. Both must be visible at the start, since operator[]
    // adds a default entry for an id not yet recorded.
    QVERIFY(mf.panel(PanelId::kPlanLengths)->pos() != fresh[PanelId::kPlanLengths].first ||
            mf.panel(PanelId::kWidths)->pos() != fresh[PanelId::kWidths].first);
    mf.action("ArrangePanels")->trigger();
    for (const auto& [id, was] : fresh) {
      QCOMPARE(mf.panel(id)->isMinimized(), was.second);
      if (!was.second) QCOMPARE(mf.panel(id)->pos(), was.first);
    }
  }
};

QTEST_MAIN(PanelLayoutTest)
#include "panel_layout_test.moc"
