/*
 * Converts between UTF-8 text and the record's fixed-width Windows-1252 fields. Setters convert
 * first and then share one routine that cuts and pads, so widths count single-byte characters;
 * getters convert the other way and strip the padding. The designer name has its own pair of
 * functions because a NUL ends it inside the field.
 */
#include "core/board/board_record.h"

#include <algorithm>

#include "core/text/ansi.h"

namespace kor::board {
namespace {

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

void storeAnsi(char* field, std::size_t width, std::string_view ansi) {
  const std::size_t n = std::min(width, ansi.size());
  std::copy_n(ansi.data(), n, field);
  std::fill(field + n, field + width, ' ');
}

}  // namespace

template <std::size_t N>
void setText(FixedText<N>& field, std::string_view utf8) {
  storeAnsi(field.data(), N, text::toAnsi(utf8));
}

template <std::size_t N>
std::string getText(const FixedText<N>& field) {
  return trimRight(text::fromAnsi(std::string_view(field.data(), N)));
}

// The template bodies are defined here and not in the header, so other files can link only these
// four widths; a new width needs its own two lines.
template void setText<18>(FixedText<18>&, std::string_view);
template void setText<30>(FixedText<30>&, std::string_view);
template void setText<50>(FixedText<50>&, std::string_view);
template void setText<255>(FixedText<255>&, std::string_view);
template std::string getText<18>(const FixedText<18>&);
template std::string getText<30>(const FixedText<30>&);
template std::string getText<50>(const FixedText<50>&);
template std::string getText<255>(const FixedText<255>&);

void setDesignerName(BoardRecord& record, std::string_view utf8) {
  std::string ansi = text::toAnsi(utf8);
  // Cutting at 49 keeps the NUL inside the 50 bytes; storeAnsi would drop it from a longer name.
  if (ansi.size() > 49) ansi.resize(49);
  ansi += '\0';
  storeAnsi(record.DesignerName.data(), record.DesignerName.size(), ansi);
}

std::string designerName(const BoardRecord& record) {
  std::string_view raw(record.DesignerName.data(), record.DesignerName.size());
  // Without a NUL, find gives npos and the whole field is used.
  raw = raw.substr(0, raw.find('\0'));
  std::string s = text::fromAnsi(raw);
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return trimRight(s.substr(first));
}

bool hasCurrentSignature(const BoardRecord& record) {
  return std::string_view(record.VersionSignature.data(), record.VersionSignature.size()) ==
         kSignatureV41;
}

}  // namespace kor::board
