#pragma once
// The paper a full-size template goes on: a cut sheet (A4, Letter, A3,
// Legal) in portrait or landscape, or a plotter's roll of a given width, fed
// along the board, whose sheet is as long as the template needs.

#include <string>
#include <string_view>

#include "core/printing/full_size_figure.h"
#include "core/printing/printer_calibration.h"
#include "core/result.h"

namespace kor::printing {

struct FullSizePaper {
  int paperCode = 9;       // a paper size code of the printer setup (A4)
  double rollWidthMm = 0;  // above 0: a roll this wide
  bool landscape = false;  // cut sheets only; a roll always runs along the board
  bool roll() const { return rollWidthMm > 0; }
  bool operator==(const FullSizePaper&) const = default;
};

// "A4", "Letter", "A3", "Legal" or "roll:914" (mm; rolls from 200 to 2000 mm).
Result<FullSizePaper> parseFullSizePaper(std::string_view text, bool landscape);

// The size of the paper as it lies under the drawing (width along the
// board), mm. A roll's sheet holds the whole figure along the board inside
// margins of `marginMm`, so it never needs a second column.
struct PageSizeMm {
  double width = 0, height = 0;
};
PageSizeMm fullSizePageSize(const FullSizePaper& paper, const FullSizeFigure& figure,
                            double marginMm, const PrinterCalibration& calibration);

}  // namespace kor::printing
