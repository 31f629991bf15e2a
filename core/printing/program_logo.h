#pragma once
// The program's logo on a printed sheet: the ring-and-waves picture (the
// same art as the 3D view's deck logo) with the program's name beside it, in
// the picture's deep blue.

#include "core/printing/page_canvas.h"

namespace kor::printing {

inline constexpr canvas::Color kLogoInk{20, 60, 160};

// Draws the logo in the box (logical coordinates): the square picture as
// high as the box at its left edge, the name in the rest.
void drawProgramLogo(PageCanvas& canvas, canvas::Point topLeft, double width, double height);

}  // namespace kor::printing
