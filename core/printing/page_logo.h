#pragma once
// Where the program's logo goes on a printed sheet. The logo (picture and
// name) is always 0.5233 times as high as it is wide. Two placements exist:
// the sheets with a picture or a form (3D view, chart, order, summary) carry
// it 1.5 inches wide, centred across the sheet; the board printouts (the
// 1/3-scale templates and the full data) carry it as a banner, 3 inches wide
// and 10 pixels from the left edge. A printout chooses the placement and how
// far down its top sits.

#include "core/printing/page_canvas.h"

namespace kor::printing {

inline constexpr double kLogoWidthInches = 1.5;
inline constexpr double kBannerLogoWidthInches = 3;
inline constexpr double kBannerLogoLeft = 10;  // device pixels
inline constexpr double kLogoAspect = 0.5233;  // height over width

enum class LogoPlacement { Centred, Banner };

// The box the logo takes with its top at `top`, in device pixels from the
// top-left corner of the printable area.
struct LogoBox {
  canvas::Point topLeft;
  double width = 0, height = 0;
  double bottom() const { return topLeft.y + height; }
};

LogoBox logoBox(const PageCanvas& canvas, double top,
                LogoPlacement placement = LogoPlacement::Centred);

// Draws the logo with its top at `top` (the window origin is set to 0, 0);
// returns the y just below it.
double placeLogo(PageCanvas& canvas, double top, LogoPlacement placement = LogoPlacement::Centred);

}  // namespace kor::printing
