// Panels at their shipped places are laid side by side; panels the user
// placed stay put.

#include "core/designer/panel_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace kor::designer {
namespace {

// A spot is x, y, width, height and whether the panel is still at its shipped place. Results are x
// positions in the order of the input. With a gap of 4, an overlapped panel moves to 0 + 100 + 4 =
// 104; in the last case it meets the next panel there and goes on to 104 + 60 + 4 = 168.
TEST(PanelLayout, SpreadPanelsMovesOnlyShippedOverlappingPanels) {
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
    EXPECT_EQ(spreadPanels(c.panels, 4), c.xs) << c.name;
  }
}

}  // namespace
}  // namespace kor::designer
