/*
 * Sizes the program's logo in inches and turns that into device pixels with each axis's own
 * resolution, so the paper shape holds when the two differ; placeLogo then draws in the box
 * logoBox computed.
 */
#include "core/printing/page_logo.h"

#include "core/printing/program_logo.h"

namespace kor::printing {

LogoBox logoBox(const PageCanvas& canvas, double top, LogoPlacement placement) {
  const bool banner = placement == LogoPlacement::Banner;
  const double inches = banner ? kBannerLogoWidthInches : kLogoWidthInches;
  LogoBox box;
  // At 100 pixels per centimetre a centred logo is 381 wide and about 199 high.
  box.width = inches * 2.54 * canvas.pixelsPerCmX();
  box.height = kLogoAspect * inches * 2.54 * canvas.pixelsPerCmY();
  box.topLeft = {banner ? kBannerLogoLeft : (canvas.width() - box.width) / 2, top};
  return box;
}

double placeLogo(PageCanvas& canvas, double top, LogoPlacement placement) {
  const LogoBox box = logoBox(canvas, top, placement);
  canvas.setWindowOrigin(0, 0);
  drawProgramLogo(canvas, box.topLeft, box.width, box.height);
  return box.bottom();
}

}  // namespace kor::printing
