/*
 * Measures text with the canvas's current font to cut it into lines. One function splits off a
 * single line, and the other repeats that on the remainder until the text or the line limit runs
 * out.
 */
#include "core/printing/text_wrap.h"

namespace kor::printing {

std::pair<std::string, std::string> fitting(const canvas::Canvas& canvas, const std::string& text,
                                            double width) {
  if (canvas.textWidth(text) <= width) return {text, {}};
  std::size_t cut = text.size();
  while (cut > 1 && canvas.textWidth(text.substr(0, cut)) > width) {
    --cut;
    // Never split a UTF-8 sequence.
    while (cut > 1 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  // The search includes the byte at the cut itself, so "ab cd" with room for just "ab" keeps that
  // whole word. A space at position 0 is ignored, since cutting there would give an empty line and
  // no progress.
  if (const std::size_t space = text.rfind(' ', cut); space != std::string::npos && space > 0) {
    cut = space;
  }
  std::string rest = text.substr(cut);
  while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  return {text.substr(0, cut), rest};
}

std::vector<std::string> wrapped(const canvas::Canvas& canvas, std::string text, double width,
                                 int lines) {
  std::vector<std::string> out;
  while (!text.empty() && (lines <= 0 || static_cast<int>(out.size()) < lines)) {
    auto [line, rest] = fitting(canvas, text, width);
    if (!rest.empty() && lines > 0 && static_cast<int>(out.size()) == lines - 1) {
      line = fitting(canvas, text, width - canvas.textWidth("...")).first + "...";
      rest.clear();
    }
    out.push_back(std::move(line));
    text = std::move(rest);
  }
  if (out.empty()) out.emplace_back();
  return out;
}

}  // namespace kor::printing
