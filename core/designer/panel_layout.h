#pragma once
// Laying the panels out side by side. The shipped panel places were made for
// narrower panels than these, so panels left at their shipped places would
// cover one another; each of them moves right just far enough to clear the
// panels laid before it. Places the user chose are kept as they are.

#include <vector>

namespace kor::designer {

struct PanelSpot {
  int x = 0;  // pixels in the panel area
  int y = 0;
  int width = 0;
  int height = 0;
  bool movable = false;  // at its shipped place, so free to move right
};

// The panels' x positions, in the order given: each movable panel is moved
// right past every panel before it that it would overlap, with `gap` pixels
// between them; the others keep their x.
std::vector<int> spreadPanels(const std::vector<PanelSpot>& panels, int gap);

}  // namespace kor::designer
