/*
 * Converts a rail between its in-memory form and a fixed 70-byte library entry, and sets the rules
 * for rail names. Names are UTF-8 in memory and are cut in the code page by cutRailName, which the
 * constructor and setDescription both use, so a stored name always fits its entry. railKey and
 * sameRailKey build on that cut to decide when two names count as the same rail.
 */
#include "core/rails/rail_description.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/text/ansi.h"

namespace kor::rails {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Shifting the bits out byte by byte makes the entry little-endian whatever the byte order of the
// machine; getSingle reverses it.
void putSingle(std::uint8_t* out, board::Single value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int b = 0; b < 4; ++b) out[b] = static_cast<std::uint8_t>(bits >> (8 * b));
}

board::Single getSingle(const std::uint8_t* in) {
  std::uint32_t bits = 0;
  for (int b = 0; b < 4; ++b) bits |= static_cast<std::uint32_t>(in[b]) << (8 * b);
  return std::bit_cast<board::Single>(bits);
}

}  // namespace

RailDescription::RailDescription(const board::RailShape& shape, std::string_view description)
    : m_shape(shape), m_description(cutRailName(description)) {}

void RailDescription::setDescription(std::string_view description) {
  m_description = cutRailName(description);
}

// Blanks are trimmed after the cut because cutting can expose one: 37 letters, a space and further
// text come out as just the 37 letters.
std::string cutRailName(std::string_view name) {
  // Cut in the code page, so that a name with accents keeps exactly what the
  // file can hold.
  std::string ansi = text::toAnsi(name);
  if (ansi.size() > RailDescription::kDescriptionLength) {
    ansi.resize(RailDescription::kDescriptionLength);
  }
  while (!ansi.empty() && isBlank(ansi.back())) ansi.pop_back();
  return text::fromAnsi(ansi);
}

// The cut comes before the trim, so leading blanks use up room: two blanks and 38 letters give a
// key of 36 letters. The result is copied into a string because trimmed returns a view into a
// temporary.
std::string railKey(std::string_view name) { return std::string(trimmed(cutRailName(name))); }

// Accented letters must match exactly, as only A to Z are folded.
bool sameRailKey(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

RailEntryBytes encodeRailEntry(const RailDescription& rail) {
  RailEntryBytes bytes{};
  for (int i = 0; i < 4; ++i) putSingle(bytes.data() + 4 * i, rail.A(i));
  for (int i = 0; i < 4; ++i) putSingle(bytes.data() + 16 + 4 * i, rail.B(i));
  const std::string name = text::toAnsi(rail.description());
  // The padding goes in first and the name is copied over its start, leaving spaces after a short
  // name.
  std::fill(bytes.begin() + 32, bytes.end(), static_cast<std::uint8_t>(' '));
  std::memcpy(bytes.data() + 32, name.data(),
              std::min(name.size(), RailDescription::kDescriptionLength));
  return bytes;
}

RailDescription decodeRailEntry(std::span<const std::uint8_t, RailDescription::kEntrySize> bytes) {
  board::RailShape shape;
  for (int i = 0; i < 4; ++i)
    shape.A[static_cast<std::size_t>(i)] = getSingle(bytes.data() + 4 * i);
  for (int i = 0; i < 4; ++i) {
    shape.B[static_cast<std::size_t>(i)] = getSingle(bytes.data() + 16 + 4 * i);
  }
  const std::string_view name(reinterpret_cast<const char*>(bytes.data() + 32),
                              RailDescription::kDescriptionLength);
  // A name ends at its padding; a NUL written by another program ends it too.
  return RailDescription(shape, text::fromAnsi(name.substr(0, name.find('\0'))));
}

}  // namespace kor::rails
