// A freshly started window lays the panels at their shipped places side by
// side.

#include <QtTest>
#include <vector>

#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/panel_window.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;

// Starts a window on a saved board, switches the design mode and compares the rectangles of six
// panels pairwise. A panel that is hidden or minimized fails first, since its rectangle would
// prove nothing about the layout.
class PanelLayoutTest : public QObject {
  Q_OBJECT
 private slots:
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
        // A panel always intersects itself. Every other pair is tested in both directions, and a
        // failure names the two panels.
        if (a == b) continue;
        QVERIFY2(!mf.panel(a)->geometry().intersects(mf.panel(b)->geometry()),
                 qPrintable(mf.panel(a)->objectName() + " covers " + mf.panel(b)->objectName()));
      }
    }
  }
};

QTEST_MAIN(PanelLayoutTest)
#include "panel_layout_test.moc"
