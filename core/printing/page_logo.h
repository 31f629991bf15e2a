#pragma once
// Where the program's logo goes on a printed sheet. Every printout places it
// the same way: the logo (picture and name) 1.5 inches wide and 0.5233 of
// that high, centred across the sheet; a printout chooses only how far down
// its top sits.

#include "core/printing/page_canvas.h"

namespace kor::printing {

inline constexpr double kLogoWidthInches = 1.5;
inline constexpr double kLogoAspect = 0.5233;  // height over width

// The box the logo takes with its top at `top`, in device pixels from the
// top-left corner of the printable area.
struct LogoBox {
  canvas::Point topLeft;
  double width = 0, height = 0;
  double bottom() const { return topLeft.y + height; }
};

LogoBox logoBox(const PageCanvas& canvas, double top);

// Draws the logo with its top at `top` (the window origin is set to 0, 0);
// returns the y just below it.
double placeLogo(PageCanvas& canvas, double top);

}  // namespace kor::printing
