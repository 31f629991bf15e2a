#pragma once
// Exclusive-or drawing on the design view, for the flexi-curve controls and
// the handle drag: what is drawn twice in the same place disappears again.
// The drawing state of the view's canvas is kept aside while it lasts.

#include "core/canvas/canvas.h"
#include "core/designer/view_scale.h"

namespace kor::designer {

struct CanvasState {
  canvas::Pen pen;
  canvas::RasterMode mode = canvas::RasterMode::CopyPen;
  bool fillTransparent = true;
  canvas::Color fill;
  bool antialias = false;
};

inline CanvasState saveCanvasState(const canvas::Canvas& c) {
  return {c.pen(), c.rasterMode(), c.fillTransparent(), c.fillColor(), c.antialias()};
}

inline void restoreCanvasState(canvas::Canvas& c, const CanvasState& state) {
  c.setPen(state.pen);
  c.setRasterMode(state.mode);
  c.setFill(state.fillTransparent, state.fill);
  c.setAntialias(state.antialias);
}

// Exclusive-or mode, a black pen of the style, a transparent fill and no
// antialiasing (blended edges would not come back when drawn again). The
// window origin stays the one the board was last drawn with, so that a figure
// drawn again lands on the same pixels; a cleared view, whose origin is back
// at (0, 0), takes the board's origin from the scales.
inline void beginXorDrawing(canvas::Canvas& c, const designer::ViewScale& scale,
                            canvas::PenStyle style) {
  c.setRasterMode(canvas::RasterMode::NotXorPen);
  c.setPen({canvas::colors::kBlack, 1.0, style});
  c.setFill(true, c.fillColor());
  c.setAntialias(false);
  if (c.windowOrigin() == canvas::Point{0, 0}) c.setWindowOrigin(-scale.marginX, scale.originY);
}

}  // namespace kor::designer
