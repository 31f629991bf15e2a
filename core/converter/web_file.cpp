/*
 * Packs a board record and the sale details into one byte sequence: signature, names, geometry,
 * sale values and texts, ranges, then board type and levels. Everything passes through ByteWriter,
 * which appends to one vector, so the order of the calls is the file layout and moving a call
 * shifts all that follows. Numbers of several bytes go low byte first, and texts after the
 * signature carry a count byte. Entries typed as text are read as numbers, and the weight and all
 * ranges but the wind are converted from imperial units where needed.
 */
#include "core/converter/web_file.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/files/safe_file_writer.h"
#include "core/text/ansi.h"
#include "core/text/val.h"

namespace kor::converter {
namespace {

// Imperial list values to the file's metric units.
constexpr double kPoundsPerKilogram = 2.2;
constexpr double kFeetPerMetre = 3.28;
// Unlike its neighbours this one multiplies: 10 inches become 25.4 centimetres.
constexpr double kCentimetresPerInch = 2.54;
constexpr double kSquareFeetPerSquareMetre = 10.76391041671;

// The largest length a single count byte can state.
constexpr std::size_t kMaxShortString = 255;
constexpr std::size_t kDesignerNameChars = 48;

// Spaces only, at both ends, as the texts are trimmed before writing.
std::string_view trimSpaces(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

class ByteWriter {
 public:
  // The writer keeps a reference, so the vector must outlive it.
  explicit ByteWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

  // Values outside a byte are limited rather than wrapped: 300 is stored as 255, where a plain
  // cast would give 44.
  void byte(long value) { m_out.push_back(static_cast<std::uint8_t>(std::clamp(value, 0L, 255L))); }
  // Drops the sign first, so -3 is stored as 3; byte() alone would make it 0.
  void absByte(board::Integer value) { byte(std::labs(static_cast<long>(value))); }
  void flag(board::Integer value) { byte(board::isSet(value) ? 1 : 0); }

  void int16(long value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(
        std::clamp(value, static_cast<long>(INT16_MIN), static_cast<long>(INT16_MAX))));
    // Low byte first: -2 is 0xFFFE and is written as FE FF.
    m_out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_out.push_back(static_cast<std::uint8_t>(v >> 8));
  }

  void single(float value) {
    // The bit pattern is written unchanged, low byte first: 1.0 is 0x3F800000 and becomes 00 00 80
    // 3F.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
      m_out.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFF));
    }
  }

  // A computed value: clamped to the float range, since a Single cannot hold more.
  void single(double value) {
    // The clamp must come before the cast, because converting a double beyond the float range is
    // undefined behaviour.
    single(static_cast<float>(
        std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX))));
  }

  // Writes the leading `count` values. `count` must not exceed N, as the index is not checked.
  template <std::size_t N>
  void singles(const std::array<board::Single, N>& values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) single(values[i]);
  }

  void characters(std::string_view ansi) { m_out.insert(m_out.end(), ansi.begin(), ansi.end()); }

  // A count byte and the characters, cut to 255 so the count stays true.
  void shortString(std::string_view ansi) {
    ansi = ansi.substr(0, std::min(ansi.size(), kMaxShortString));
    byte(static_cast<long>(ansi.size()));
    characters(ansi);
  }

 private:
  std::vector<std::uint8_t>& m_out;
};

// A view of the whole field, including any padding or NULs; it is valid only while the record
// lives.
std::string_view rawText(const auto& field) { return {field.data(), field.size()}; }

// The designer name up to its NUL, then its first 48 characters, trimmed.
std::string_view designerText(const board::BoardRecord& board) {
  std::string_view raw = rawText(board.DesignerName);
  raw = raw.substr(0, raw.find('\0'));
  // The cut comes before the trim, so leading spaces use up some of the 48 characters.
  return trimSpaces(raw.substr(0, std::min(raw.size(), kDesignerNameChars)));
}

void writeDetailText(ByteWriter& w, const std::string& utf8) {
  // Conversion comes first so that the count byte counts ANSI bytes, not UTF-8 ones. Keep this one
  // statement: the trimmed view may refer to a temporary that ends with it.
  w.shortString(trimSpaces(text::toAnsi(utf8)));
}

double listValue(const std::string& text) { return text::val(trimSpaces(text)); }

template <class Convert>
void writeRange(ByteWriter& w, const RangeTexts& range, Convert toMetric) {
  w.single(toMetric(listValue(range.from)));
  w.single(toMetric(listValue(range.to)));
}

// No tags or array lengths are written, so a reader finds each value by its position alone.
// Adding, dropping or reordering a value here changes the format.
void writeGeometry(ByteWriter& w, const board::BoardRecord& b) {
  w.singles(b.PlanPosition, 5);
  w.singles(b.PlanWidth, 5);
  w.singles(b.PlanAngle, 5);
  w.single(b.TailRoundness);
  w.single(b.TailCurveFactor);
  // These go out as magnitudes in one byte each, unlike the angles above, which are four-byte
  // floats.
  for (auto v : b.PlanAngleVariable) w.absByte(v);
  w.flag(b.HasWingers);
  w.byte(b.WingerCount);
  for (auto v : b.FoilAngleVariable) w.absByte(v);
  for (auto v : b.FlexiSegment) w.absByte(v);
  w.singles(b.KickAngle, 6);
  w.singles(b.DeckAngle, 6);
  w.singles(b.FoilThickness, 6);
  w.singles(b.FoilPosition, 6);
  w.singles(b.FoilLift, 6);
  for (const auto& p : b.BezierKnot) {
    w.single(p.X);
    w.single(p.Y);
  }
  for (const auto& p : b.BezierHandle) {
    w.single(p.X);
    w.single(p.Y);
  }
  for (const auto& rail : b.SectionRails) {
    for (auto v : rail.A) w.single(v);
    for (auto v : rail.B) w.single(v);
  }
  w.single(b.VMaxAngle);
  w.single(b.VStart);
  w.single(b.VMaxPosition);
  w.single(b.VEnd);
  // -1 marks a converted old record and means smoothed.
  w.byte(b.VSmoothing == -1 ? 2 : b.VSmoothing);

  const auto& t = b.Thrusters;
  for (auto v : {t.BoxLength, t.BoxWidth, t.BoxDepth, t.FromTail, t.FromStringer, t.ToeInAngle}) {
    w.single(v);
  }
  w.flag(t.InUse);
  w.byte(t.FinType);

  const auto& fin = b.FinBox;
  for (auto v : {fin.BoxLength, fin.BoxWidth, fin.BoxDepth, fin.FromTail}) w.single(v);
  w.flag(fin.InUse);
  w.byte(fin.FinType);

  const auto& deck = b.DeckBox;
  // The deck box breaks the pattern of the two boxes before it: its depth follows the in-use flag,
  // and it has no fin type.
  for (auto v : {deck.BoxLength, deck.BoxWidth, deck.FromTail}) w.single(v);
  w.flag(deck.InUse);
  w.single(deck.BoxDepth);

  const auto& back = b.BackStrap;
  for (auto v : {back.StrapLength, back.StrapWidth, back.FromTail}) w.single(v);
  w.flag(back.InUse);

  const auto& front = b.FrontStraps;
  for (auto v :
       {front.StrapLength, front.StrapWidth, front.FromTail, front.FromStringer, front.Angle}) {
    w.single(v);
  }
  w.flag(front.InUse);
}

}  // namespace

std::vector<std::uint8_t> encodeWebFile(const board::BoardRecord& board,
                                        const WebSaleDetails& details) {
  const bool imperial = details.units == UnitSystem::Imperial;
  // Metric values pass through unchanged. For imperial details 165 pounds become 75 kilograms.
  const auto toKilograms = [imperial](double v) { return imperial ? v / kPoundsPerKilogram : v; };
  const auto toMetres = [imperial](double v) { return imperial ? v / kFeetPerMetre : v; };
  const auto toCentimetres = [imperial](double v) {
    return imperial ? v * kCentimetresPerInch : v;
  };
  const auto toSquareMetres = [imperial](double v) {
    return imperial ? v / kSquareFeetPerSquareMetre : v;
  };

  std::vector<std::uint8_t> bytes;
  // Only a starting capacity to spare reallocations; the vector still grows if the texts need
  // more.
  bytes.reserve(kWebFileSignature.size() + kWebGeometrySize + 2048);
  ByteWriter w(bytes);

  w.characters(kWebFileSignature);
  w.shortString(trimSpaces(rawText(board.BoardName)));
  writeDetailText(w, details.company);
  w.shortString(designerText(board));

  writeGeometry(w, board);

  // Volume and price are written as entered in either unit system; of these three values only the
  // weight is converted.
  w.single(listValue(details.volume));
  w.single(toKilograms(listValue(details.weight)));
  w.single(listValue(details.price));
  writeDetailText(w, details.email);
  writeDetailText(w, details.telephone);
  writeDetailText(w, details.fax);
  writeDetailText(w, details.conditions);
  writeDetailText(w, details.strongPoint);

  writeRange(w, details.riderWeight, toKilograms);
  writeRange(w, details.waveHeight, toMetres);
  writeRange(w, details.finSize, toCentimetres);
  // Beaufort as whole numbers, halves to even.
  w.int16(text::roundHalfEven(listValue(details.wind.from)));
  w.int16(text::roundHalfEven(listValue(details.wind.to)));
  writeRange(w, details.sail, toSquareMetres);

  w.byte(details.boardType);
  // One byte for each level in array order, with no count in front.
  for (bool ticked : details.levels) w.byte(ticked ? 1 : 0);
  return bytes;
}

// Kept apart from the encoding, so the bytes can be produced without touching the disk.
Status writeWebFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  return files::writeFileSafely(path, bytes);
}

}  // namespace kor::converter
