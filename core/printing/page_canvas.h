#pragma once
// PageCanvas: a canvas that is a printer's page, one sheet after another. The
// printouts draw in device pixels at the printer's resolution; width() and
// height() are the printable area of one sheet.

#include "core/canvas/canvas.h"

namespace kor::printing {

// The pictures a printout can place: the program's own logo, the shop's, and
// the figure a window handed in to be printed (the 3D view's rendering, the
// chart).
enum class Picture { ProgramLogo, ShopLogo, Figure };

class PageCanvas : public canvas::Canvas {
 public:
  // Ends the sheet and starts the next; false when the printer failed.
  virtual bool newPage() = 0;
  // Device pixels per centimetre of paper, across and down.
  virtual double pixelsPerCmX() const = 0;
  virtual double pixelsPerCmY() const = 0;
  // The height of one text line in the current font, device pixels.
  virtual double lineHeight() const = 0;
  // A rectangle filled with the colour, no outline; logical coordinates.
  virtual void fillRect(canvas::Point topLeft, double width, double height,
                        canvas::Color color) = 0;
  // The picture stretched into the box (logical coordinates). A picture the
  // canvas was not given (no shop logo on file) is left out.
  virtual void picture(Picture which, canvas::Point topLeft, double width, double height) = 0;
};

}  // namespace kor::printing
