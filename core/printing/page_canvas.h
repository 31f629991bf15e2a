#pragma once
// PageCanvas: a canvas that is a printer's page, one sheet after another. The
// printouts draw in device pixels at the printer's resolution; width() and
// height() are the printable area of one sheet.

#include "core/canvas/canvas.h"

namespace kor::printing {

class PageCanvas : public canvas::Canvas {
 public:
  // Ends the sheet and starts the next; false when the printer failed.
  virtual bool newPage() = 0;
  // Device pixels per centimetre of paper, across and down.
  virtual double pixelsPerCmX() const = 0;
  virtual double pixelsPerCmY() const = 0;
  // The height of one text line in the current font, device pixels.
  virtual double lineHeight() const = 0;
};

}  // namespace kor::printing
