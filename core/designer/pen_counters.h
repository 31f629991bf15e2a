#pragma once
// Patterned lines: with auto clear off, each new version of a curve is drawn
// in the next pen style so that successive versions can be told apart. The
// outline, the deck line and the rocker line each keep their own counter.

#include "core/canvas/canvas.h"

namespace kor::designer {

struct PenCounters {
  int outline = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
  int deck = 0;
  int rocker = 0;
  bool operator==(const PenCounters&) const = default;
};

// The style for the next drawing of a curve. With patterned lines on it is the
// counter's style and the counter advances (4 wraps to 0); otherwise solid and
// the counter stays.
inline canvas::PenStyle nextPenStyle(int& counter, bool patternedLines) {
  if (!patternedLines) return canvas::PenStyle::Solid;
  constexpr canvas::PenStyle kCycle[5] = {canvas::PenStyle::Solid, canvas::PenStyle::Dash,
                                          canvas::PenStyle::Dot, canvas::PenStyle::DashDot,
                                          canvas::PenStyle::DashDotDot};
  const int style = counter >= 0 && counter <= 4 ? counter : 0;
  counter = style == 4 ? 0 : style + 1;
  return kCycle[style];
}

}  // namespace kor::designer
