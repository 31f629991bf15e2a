#pragma once
// The compared board's cross-section in the rail designer: drawn under the
// current board's section in the compare ghost's light dashed line, at the
// same named section or, for a slice, where the alignment lays the compared
// board over the current one.

#include <optional>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/designer/compare_ghost.h"
#include "core/rails/rail_pictures.h"
#include "core/rails/rail_sections.h"

namespace kor::designer {

struct GhostSection {
  rails::RailSection section;
  board::RailShape rail;
};

// The ghost's section `index` (0 the stern .. 4 the bow) with its rail; none
// when nothing is compared.
std::optional<GhostSection> ghostSectionAt(const CompareGhost& ghost, int index);

// The ghost across the current board's foil position x, shifted by the
// alignment; none when nothing is compared or the ghost does not reach there.
std::optional<GhostSection> ghostSliceAt(const board::BoardRecord& current,
                                         const CompareGhost& ghost, double x);

// The frame that shows both sections whole: the wider and the thicker of the
// two set the scale.
rails::RailFrame fitBothSections(const rails::RailSection& current,
                                 const std::optional<GhostSection>& ghost, rails::RailView view,
                                 int pictureWidth, int pictureHeight);

// Draws the ghost's outline in the frame (nothing for a section of no size).
void drawGhostSection(canvas::Canvas& canvas, const GhostSection& ghost,
                      const rails::RailFrame& frame);

}  // namespace kor::designer
