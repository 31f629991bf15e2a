// Panels at their shipped places are laid side by side; panels the user
// placed stay put. Checked on the rule and on a freshly started window.

#include <QtTest>
#include <vector>

#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/panel_layout.h"
#include "apps/designer/shell/panel_window.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;

class PanelLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void spreadPanelsMovesOnlyShippedOverlappingPanels() {
    struct Case {
      const char* name;
      std::vector<PanelSpot> panels;
      std::vector<int> xs;
    };
    const std::vector<Case> cases = {
        {"clear of each other", {{0, 0, 100, 50, true}, {120, 0, 100, 50, true}}, {0, 120}},
        {"overlapping: moved past with the gap",
         {{0, 0, 100, 50, true}, {80, 0, 100, 50, true}},
         {0, 104}},
        {"a placed panel stays even when covered",
         {{0, 0, 100, 50, true}, {80, 0, 100, 50, false}},
         {0, 80}},
        {"different rows keep their places",
         {{0, 0, 100, 50, true}, {50, 60, 100, 50, true}},
         {0, 50}},
        {"moved past one, then past the next",
         {{0, 0, 100, 50, false}, {104, 0, 60, 50, false}, {10, 10, 30, 30, true}},
         {0, 104, 168}},
    };
    for (const Case& c : cases) {
      QVERIFY2(spreadPanels(c.panels, 4) == c.xs, c.name);
    }
  }

  void aFreshWindowShowsTheFoilPanelsSideBySide() {
    testing::Designer d;
    Mf& mf = d.start(kor::testing::savedBoard("Laid out"));
    mf.SetDesignMode(1, true);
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
};

QTEST_MAIN(PanelLayoutTest)
#include "panel_layout_test.moc"
