#pragma once
// The main measures of a .brd board, computed from its curves and sections
// alone (the summary numbers in the file are not trusted), as another reader
// of the format computes them: what the "check before you send" line and the
// import's fit report show.

#include "core/interop/brd_document.h"

namespace kor::interop {

struct BrdMeasures {
  double length = 0;     // extent of the bottom curve, cm
  double width = 0;      // widest full width of the outline, cm
  double thickness = 0;  // largest deck - bottom, cm
  double volume = 0;     // litres; 0 with fewer than three sections
  int interiorSections = 0;
};

BrdMeasures measureBrd(const BrdDocument& document);

// Volume in litres alone (the integral behind measureBrd).
double brdVolume(const BrdDocument& document);

}  // namespace kor::interop
