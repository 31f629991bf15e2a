#pragma once
// Breaking a printed text into lines no wider than a width, at words where
// there are any, so a long text never runs off the sheet or into another.

#include <string>
#include <utility>
#include <vector>

#include "core/canvas/canvas.h"

namespace kor::printing {

// The longest start of `text` (cut after a word where there is one) that is
// no wider than `width` in the canvas's current font, and the rest.
std::pair<std::string, std::string> fitting(const canvas::Canvas& canvas, const std::string& text,
                                            double width);

// The text in at most `lines` lines of `width` (no limit when 0); when the
// limit leaves some over, the last line ends in "...". An empty text gives
// one empty line.
std::vector<std::string> wrapped(const canvas::Canvas& canvas, std::string text, double width,
                                 int lines = 0);

}  // namespace kor::printing
