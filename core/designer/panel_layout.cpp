#include "core/designer/panel_layout.h"

#include <cstddef>

namespace kor::designer {

namespace {

bool overlap(const PanelSpot& a, const PanelSpot& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

std::vector<int> spreadPanels(const std::vector<PanelSpot>& panels, int gap) {
  std::vector<PanelSpot> laid;
  std::vector<int> xs;
  for (PanelSpot panel : panels) {
    if (panel.movable) {
      // Every move is to the right, past a panel already laid, so this ends
      // after at most one move per panel before it.
      for (bool moved = true; moved;) {
        moved = false;
        for (const PanelSpot& before : laid) {
          if (overlap(panel, before)) {
            panel.x = before.x + before.width + gap;
            moved = true;
          }
        }
      }
    }
    laid.push_back(panel);
    xs.push_back(panel.x);
  }
  return xs;
}

}  // namespace kor::designer
