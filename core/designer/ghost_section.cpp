/*
 * Finds the compared board's cross section, by section index or by position along the current
 * board, and draws it as a dashed outline. Both lookups give nothing when no board is compared.
 * Their result goes to fitBothSections, which sizes one frame for the two sections, and to
 * drawGhostSection, which draws within the frame it is given.
 */
#include "core/designer/ghost_section.h"

#include <algorithm>

#include "core/shapelib/board_shape.h"
#include "core/shapelib/draw_rail.h"

namespace kor::designer {

std::optional<GhostSection> ghostSectionAt(const CompareGhost& ghost, int index) {
  if (!ghost.board || index < 0 || index >= rails::kSectionCount) return std::nullopt;
  const shapelib::BoardShape shape(*ghost.board);
  return GhostSection{rails::railSections(shape)[static_cast<std::size_t>(index)],
                      ghost.board->SectionRails[static_cast<std::size_t>(index)]};
}

std::optional<GhostSection> ghostSliceAt(const board::BoardRecord& current,
                                         const CompareGhost& ghost, double x) {
  if (!ghost.board) return std::nullopt;
  const shapelib::BoardShape shape(*ghost.board);
  // Adding the shift turns a place on the current board into one on the ghost: 100 with a shift of
  // 5 is read at 105, and gives nothing if the foil ends at 102.
  const double at = x + ghostShift(current, *ghost.board, ghost.align, false);
  if (at < shape.stern() || at > shape.foilLength()) return std::nullopt;
  return GhostSection{rails::sectionAt(shape, at), shape.rail(at)};
}

rails::RailFrame fitBothSections(const rails::RailSection& current,
                                 const std::optional<GhostSection>& ghost, rails::RailView view,
                                 int pictureWidth, int pictureHeight) {
  // Width and thickness grow separately: 60 by 10 with a ghost of 55 by 12 gives a frame for 60 by
  // 12.
  double width = current.width, thickness = current.thickness;
  if (ghost && ghost->section.drawable()) {
    width = std::max(width, ghost->section.width);
    thickness = std::max(thickness, ghost->section.thickness);
  }
  return rails::fitRailFrame(width, thickness, view, pictureWidth, pictureHeight);
}

void drawGhostSection(canvas::Canvas& canvas, const GhostSection& ghost,
                      const rails::RailFrame& frame) {
  const rails::RailSection& s = ghost.section;
  if (!s.drawable()) return;
  // Pen and fill are put back at the end, but both origins are left at zero, whatever they were
  // before.
  const canvas::Pen pen = canvas.pen();
  const bool fill = canvas.fillTransparent();
  const canvas::Color fillColour = canvas.fillColor();
  canvas.setWindowOrigin(0.0, 0.0);
  canvas.setViewportOrigin(frame.originX, frame.originY);
  canvas.setFill(true);
  canvas.setPen({kGhostColour, 1.0, canvas::PenStyle::Dash});
  canvas.polyline(shapelib::sectionOutline(
      shapelib::HalfSection(0.5 * s.width, s.thickness, s.vAngle, ghost.rail), frame.scale,
      frame.scale));
  canvas.setViewportOrigin(0.0, 0.0);
  canvas.setFill(fill, fillColour);
  canvas.setPen(pen);
}

}  // namespace kor::designer
