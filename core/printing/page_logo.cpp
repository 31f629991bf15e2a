#include "core/printing/page_logo.h"

#include "core/printing/program_logo.h"

namespace kor::printing {

LogoBox logoBox(const PageCanvas& canvas, double top) {
  LogoBox box;
  box.width = kLogoWidthInches * 2.54 * canvas.pixelsPerCmX();
  box.height = kLogoAspect * kLogoWidthInches * 2.54 * canvas.pixelsPerCmY();
  box.topLeft = {(canvas.width() - box.width) / 2, top};
  return box;
}

double placeLogo(PageCanvas& canvas, double top) {
  const LogoBox box = logoBox(canvas, top);
  canvas.setWindowOrigin(0, 0);
  drawProgramLogo(canvas, box.topLeft, box.width, box.height);
  return box.bottom();
}

}  // namespace kor::printing
