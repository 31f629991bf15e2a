#pragma once
// A drawing (dxf_drawing.h) as an SVG file at full size for a plotter or a
// template cutter: the page is the drawing's extent plus a margin, in
// millimetres (one user unit is 1 mm), y pointing up as in the drawing. Each
// layer is a group of its own (an Inkscape layer, named like the DXF layer),
// lines 0.35 mm wide, contours unfilled, texts in the TEXT layer.

#include <string>

#include "core/interop/dxf_drawing.h"

namespace kor::interop {

std::string encodeSvg(const DxfDrawing& drawing, const std::string& title);

}  // namespace kor::interop
