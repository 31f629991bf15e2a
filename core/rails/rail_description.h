#pragma once
// RailDescription: one rail cross-section with its name, as a rail library
// holds it. The eight fractions are a board::RailShape (A: Deck Flat, Dome
// Deck, Rail Depth, Thick Rail; B: Rail Tuck, Tuck Hardness, Rail Height,
// Tuck Curve); the name is at most 38 characters of the Windows-1252 code
// page, which is what a 70-byte library entry has room for.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/board/board_record.h"

namespace kor::rails {

class RailDescription {
 public:
  static constexpr std::size_t kDescriptionLength = 38;  // characters of the code page
  static constexpr std::size_t kEntrySize = 70;          // 8 Singles + the padded name

  RailDescription() = default;
  RailDescription(const board::RailShape& shape, std::string_view description);

  // The name without trailing blanks (UTF-8). Setting it keeps the first 38
  // characters.
  const std::string& description() const { return m_description; }
  void setDescription(std::string_view description);

  board::Single A(int i) const { return m_shape.A[index(i)]; }
  board::Single B(int i) const { return m_shape.B[index(i)]; }
  void setA(int i, board::Single value) { m_shape.A[index(i)] = value; }
  void setB(int i, board::Single value) { m_shape.B[index(i)] = value; }
  const board::RailShape& shape() const { return m_shape; }
  void setShape(const board::RailShape& shape) { m_shape = shape; }

  bool operator==(const RailDescription&) const = default;

 private:
  static std::size_t index(int i) { return static_cast<std::size_t>(i < 0 ? 0 : (i > 3 ? 3 : i)); }

  board::RailShape m_shape{};
  std::string m_description;
};

// A name as a library stores it: cut to 38 characters of the code page,
// trailing blanks dropped.
std::string cutRailName(std::string_view name);
// The key a library files a rail under: the cut name without leading or
// trailing blanks. Keys compare without regard to the case of ASCII letters.
std::string railKey(std::string_view name);
bool sameRailKey(std::string_view a, std::string_view b);

// One 70-byte entry, little-endian: A(0..3) and B(0..3) as IEEE Singles,
// then the name in the code page, padded with spaces.
using RailEntryBytes = std::array<std::uint8_t, RailDescription::kEntrySize>;
RailEntryBytes encodeRailEntry(const RailDescription& rail);
RailDescription decodeRailEntry(std::span<const std::uint8_t, RailDescription::kEntrySize> bytes);

}  // namespace kor::rails
