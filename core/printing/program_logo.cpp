#include "core/printing/program_logo.h"

#include <algorithm>

namespace kor::printing {

void drawProgramLogo(PageCanvas& canvas, canvas::Point topLeft, double width, double height) {
  if (!(width > 0) || !(height > 0)) return;
  const double side = std::min(width, height);
  canvas.picture(Picture::ProgramLogo, topLeft, side, side);
  if (width < side * 1.5) return;  // no room for the name
  // The name fills about half the box's height: points from device pixels.
  const double pointsPerPixel = 72.0 / (canvas.pixelsPerCmY() * 2.54);
  const canvas::Font saved = canvas.font();
  const canvas::Color savedColour = canvas.textColor();
  canvas::Font font;
  font.family = "Verdana";
  font.bold = true;
  font.pointSize = height * 0.42 * pointsPerPixel;
  canvas.setFont(font);
  // Shrink the name until it fits beside the picture.
  const double room = width - side * 1.15;
  const double wide = canvas.textWidth("K.O.R.");
  if (wide > room && wide > 0) {
    font.pointSize *= room / wide;
    canvas.setFont(font);
  }
  canvas.setTextColor(kLogoInk);
  const double x = topLeft.x + side * 1.15;
  canvas.text({x, topLeft.y + (height - canvas.lineHeight()) / 2}, "K.O.R.");
  canvas.setFont(saved);
  canvas.setTextColor(savedColour);
}

}  // namespace kor::printing
