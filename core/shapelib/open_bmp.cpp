/*
 * Turns the bytes of a Windows bitmap into a square RGBA texture in the caller's buffer. Control
 * runs from OpenBMP, which loads the file, to decodeBmpTexture, which has readLayout check the
 * headers and the file size before a pixel is touched. PixelReader then relies on those checks and
 * reads rows without bounds tests of its own. Each source row is spread across the output columns
 * by one Taps table and then added to the output rows by another, so only one decoded row is held
 * at a time. Failures come back as an Error before anything is written to the buffer.
 */
#include "core/shapelib/open_bmp.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "core/files/file_error.h"
#include "core/files/file_reader.h"

namespace kor::shapelib {

namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kJpeg = 4, kPng = 5,
                        kAlphaBitfields = 6;
// Larger pictures make no sense as a board texture and would take long to
// read; files beyond this are refused before they are read.
constexpr int kMaxSide = 32768;
// 2^26 is 67,108,864 pixels. The side limit alone would let through 32768 x 32768, sixteen times
// as many.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 28;

Error bmpError(std::string message) { return Error{std::move(message)}; }

// Little-endian read with no bounds check: the caller must know that at + 4 bytes exist. The bytes
// are widened before shifting because a byte of 128 or more shifted left by 24 does not fit a
// signed int. Bytes 40, 0, 0, 0 give 40.
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
std::int32_t i32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int32_t>(u32(b, at));
}

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Everything needed to read the pixels, checked against the file's size.
struct Layout {
  BmpHeader header;
  std::uint32_t compression = kRgb;
  // Counted from the start of the file, not from the end of the headers.
  std::size_t dataOffset = 0;
  std::size_t stride = 0;  // bytes per stored row, padded to 4
  std::array<Rgba, 256> palette{};
  // Stays 0 for 24 and 32 bits per pixel, which use no palette.
  std::size_t paletteSize = 0;
  // 32-bit pixels: the shift of each channel's byte (R, G, B, A); alpha -1
  // when there is none.
  std::array<int, 4> shifts{16, 8, 0, 24};
  bool opaque = false;  // ignore the alpha byte
};

// The shift of a mask of one whole byte, -1 for no mask, -2 for a mask that is
// not one whole byte.
int byteShift(std::uint32_t mask) {
  if (mask == 0) return -1;
  for (int s = 0; s < 32; s += 8) {
    // A mask of 0x00ff0000 matches at s = 16; 0x00000ff0 straddles two bytes, matches nowhere and
    // ends as -2.
    if (mask == (0xffu << s)) return s;
  }
  return -2;
}

Result<Layout> readLayout(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    return bmpError("Not a Windows bitmap file.");
  }
  // The header size field occupies bytes 14 to 17, so 18 bytes must be there before it can be
  // read.
  if (bytes.size() < 18) return bmpError("The bitmap file is truncated.");
  const std::uint32_t headerSize = u32(bytes, 14);
  if (headerSize == 12) return bmpError("Bitmaps with the old OS/2 header are not supported.");
  if (headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
      headerSize != 124) {
    return bmpError("This kind of bitmap header is not supported.");
  }
  // The smallest accepted header is 40 bytes, so from here on at least 54 bytes exist and the
  // fixed fields below, the last ending at byte 50, can be read without further checks.
  if (bytes.size() < 14 + std::size_t{headerSize}) return bmpError("The bitmap file is truncated.");

  Layout l;
  const std::int32_t width = i32(bytes, 18);
  const std::int32_t height = i32(bytes, 22);
  const int bits = u16(bytes, 28);
  l.compression = u32(bytes, 30);
  const std::uint32_t colorsUsed = u32(bytes, 46);

  if (l.compression == kRle8 || l.compression == kRle4) {
    return bmpError("Compressed (RLE) bitmaps are not supported.");
  }
  if (l.compression == kJpeg || l.compression == kPng) {
    return bmpError("JPEG and PNG pictures inside bitmap files are not supported.");
  }
  const bool bitfields = l.compression == kBitfields || l.compression == kAlphaBitfields;
  if (l.compression != kRgb && !bitfields) {
    return bmpError("This bitmap's compression is not supported.");
  }
  const bool depthOk =
      bitfields ? bits == 32 : (bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32);
  if (!depthOk) {
    return bmpError("Bitmaps with " + std::to_string(bits) + " bits per pixel" +
                    (bitfields ? " and colour masks" : "") + " are not supported.");
  }
  // A negative height is legal and means top-down storage, but INT_MIN has no positive
  // counterpart, so negating it below would overflow.
  if (width <= 0 || height == 0 || height == INT_MIN) {
    return bmpError("The bitmap's size is not valid.");
  }
  l.header = {width, height < 0 ? -height : height, bits, height < 0};
  if (l.header.width > kMaxSide || l.header.height > kMaxSide ||
      static_cast<std::uint64_t>(l.header.width) * static_cast<std::uint64_t>(l.header.height) >
          kMaxPixels) {
    return bmpError("The bitmap is too large.");
  }

  // Colour masks: in the header from V2 on, else in 12 or 16 bytes after it.
  std::size_t after = 14 + std::size_t{headerSize};
  if (bitfields) {
    std::size_t at = 54;
    // Without a fourth mask, masks[3] stays 0, which byteShift turns into -1, the sign for no
    // alpha.
    const std::size_t count = l.compression == kAlphaBitfields || headerSize >= 56 ? 4 : 3;
    if (headerSize == 40) after += 4 * count;
    // The earlier check covers only the header itself. With a 40-byte header the masks follow it,
    // so three of them need 54 + 12 = 66 bytes.
    if (bytes.size() < at + 4 * count) return bmpError("The bitmap file is truncated.");
    std::array<std::uint32_t, 4> masks{};
    for (std::size_t k = 0; k < count; ++k, at += 4) masks[k] = u32(bytes, at);
    std::uint32_t seen = 0;
    for (int k = 0; k < 4; ++k) {
      const int shift = byteShift(masks[k]);
      const bool colourMissing = k < 3 && shift == -1;
      // A missing alpha mask is accepted, a missing colour mask is not. The seen bits refuse two
      // channels that claim the same byte.
      if (shift == -2 || colourMissing || (shift >= 0 && (seen & masks[k]) != 0)) {
        return bmpError("This bitmap's colour masks are not supported.");
      }
      seen |= masks[k];
      l.shifts[k] = shift;
    }
  }

  if (bits <= 8) {
    const std::size_t most = std::size_t{1} << bits;
    // A count of 0 means a full palette, 16 entries at 4 bits. A larger count than the depth can
    // index is cut down, which also keeps the loop below inside the 256-entry array.
    l.paletteSize = colorsUsed == 0 ? most : std::min<std::size_t>(colorsUsed, most);
    if (bytes.size() < after + 4 * l.paletteSize) return bmpError("The bitmap file is truncated.");
    for (std::size_t k = 0; k < l.paletteSize; ++k) {
      const std::size_t at = after + 4 * k;
      // Palette entries are stored blue, green, red and a fourth byte, which is ignored here.
      l.palette[k] = {bytes[at + 2], bytes[at + 1], bytes[at], 255};
    }
  }

  l.dataOffset = u32(bytes, 10);
  if (l.dataOffset < 14 + std::size_t{headerSize}) return bmpError("The bitmap file is damaged.");
  const std::uint64_t rowBits = static_cast<std::uint64_t>(l.header.width) * bits;
  // Rounds the row up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes.
  l.stride = static_cast<std::size_t>((rowBits + 31) / 32 * 4);
  // The last row may lack its padding.
  const std::uint64_t needed = std::uint64_t{l.dataOffset} +
                               std::uint64_t{l.stride} * (l.header.height - 1) + (rowBits + 7) / 8;
  // PixelReader depends on this check. For two such rows of 3 pixels at offset 54, needed is 54 +
  // 12 + 9 = 75 bytes, not 78.
  if (needed > bytes.size()) return bmpError("The bitmap file is truncated.");
  return l;
}

// Keeps a view of the bytes and a reference to the layout, so both must outlive the reader. The
// layout must come from a successful readLayout on the same bytes.
class PixelReader {
 public:
  PixelReader(std::span<const std::uint8_t> bytes, const Layout& layout)
      : m_bytes(bytes), m_l(layout) {}

  // Row r counted from the bottom of the picture, into out (width entries).
  void row(int r, std::span<Rgba> out) const {
    // In a top-down picture of 3 rows, bottom row 0 is stored row 2.
    const int stored = m_l.header.topDown ? m_l.header.height - 1 - r : r;
    const std::uint8_t* p = m_bytes.data() + m_l.dataOffset + m_l.stride * stored;
    const int w = m_l.header.width;
    switch (m_l.header.bitsPerPixel) {
      case 1:
        // The leftmost pixel is the highest bit: column 10 is in byte 1, shifted right by 5.
        for (int c = 0; c < w; ++c) out[c] = colour((p[c >> 3] >> (7 - (c & 7))) & 1);
        break;
      case 4:
        // Even columns take the high half of the byte, odd columns the low half.
        for (int c = 0; c < w; ++c) out[c] = colour((p[c >> 1] >> ((c & 1) ? 0 : 4)) & 15);
        break;
      case 8:
        for (int c = 0; c < w; ++c) out[c] = colour(p[c]);
        break;
      case 24:
        for (int c = 0; c < w; ++c, p += 3) out[c] = {p[2], p[1], p[0], 255};
        break;
      default:
        for (int c = 0; c < w; ++c, p += 4) out[c] = pixel32(p);
        break;
    }
  }

  // True when the picture has 32-bit pixels whose alpha bytes are all 0.
  bool alphaAllZero() const {
    // Stored order is good enough here, since the answer does not depend on which row comes first.
    if (m_l.header.bitsPerPixel != 32 || m_l.shifts[3] < 0) return false;
    for (int r = 0; r < m_l.header.height; ++r) {
      const std::uint8_t* p = m_bytes.data() + m_l.dataOffset + m_l.stride * r;
      for (int c = 0; c < m_l.header.width; ++c, p += 4) {
        if (p[m_l.shifts[3] / 8] != 0) return false;
      }
    }
    return true;
  }

  // Affects only 32-bit pixels, and only rows read after the call.
  void setOpaque(bool opaque) { m_opaque = opaque; }

 private:
  Rgba colour(unsigned index) const {
    // Pixels may name an entry beyond a short palette, such as index 12 with 10 colours; they
    // become opaque black.
    return index < m_l.paletteSize ? m_l.palette[index] : Rgba{0, 0, 0, 255};
  }
  Rgba pixel32(const std::uint8_t* p) const {
    const auto channel = [&](int k) { return p[m_l.shifts[k] / 8]; };
    // The test for a negative shift must come before channel(3): -1 / 8 is 0 in C++, so a missing
    // alpha would otherwise be read from byte 0.
    const std::uint8_t a = m_opaque || m_l.shifts[3] < 0 ? 255 : channel(3);
    return {channel(0), channel(1), channel(2), a};
  }

  std::span<const std::uint8_t> m_bytes;
  const Layout& m_l;
  bool m_opaque = false;
};

// Area-weighted taps from source positions to output positions: source
// position s covers [s, s + 1) in source units, output o covers [o, o + 1) in
// output units; weights are overlaps in output units, so every output
// position's weights add up to 1.
struct Taps {
  // Holds one entry more than there are source positions; the taps of s run from first[s] up to,
  // not including, first[s + 1].
  std::vector<std::uint32_t> first;  // per source position: index into out/weight
  std::vector<std::uint32_t> out;
  std::vector<float> weight;

  Taps(int source, int output) {
    first.reserve(static_cast<std::size_t>(source) + 1);
    const double scale = static_cast<double>(output) / source;
    for (int s = 0; s < source; ++s) {
      first.push_back(static_cast<std::uint32_t>(out.size()));
      // For 3 source positions and 2 outputs the scale is 2/3. Position 1 covers 0.667 to 1.333
      // and gives 0.333 to each output; with the 0.667 from position 0, output 0 adds up to 1.
      const double a = s * scale, b = (s + 1) * scale;
      // Rounding could put b just above output, and its ceiling would then name a position past
      // the end of the buffers.
      const int o1 = std::min(output, static_cast<int>(std::ceil(b)));
      for (int o = static_cast<int>(a); o < o1; ++o) {
        const double overlap = std::min(b, o + 1.0) - std::max(a, static_cast<double>(o));
        if (overlap <= 0.0) continue;
        out.push_back(static_cast<std::uint32_t>(o));
        weight.push_back(static_cast<float>(overlap));
      }
    }
    // Closes the range of the last source position.
    first.push_back(static_cast<std::uint32_t>(out.size()));
  }
};

// Doubles up to the picture and texture limits, then halves until the buffer fits. An 800 x 600
// picture gives 512, which needs 1,048,576 bytes; one byte less gives 256. A buffer under 4 bytes
// gives 0, which the caller must handle.
int textureSide(const BmpHeader& h, std::size_t bufferBytes) {
  const int longer = std::max(h.width, h.height);
  int n = 1;
  while (n * 2 <= longer && n * 2 <= kMaxTextureSide) n *= 2;
  while (n > 0 && static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 4 > bufferBytes) {
    n /= 2;
  }
  return n;
}

}  // namespace

// Runs the complete layout check, so passing just the header bytes of a larger file fails as
// truncated.
Result<BmpHeader> readBmpHeader(std::span<const std::uint8_t> bytes) {
  Result<Layout> layout = readLayout(bytes);
  if (!layout) return layout.error();
  return layout->header;
}

Result<int> decodeBmpTexture(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> pixels) {
  Result<Layout> read = readLayout(bytes);
  if (!read) return read.error();
  const Layout& l = *read;
  const int n = textureSide(l.header, pixels.size());
  if (n == 0) return bmpError("The picture buffer is too small for a texture.");

  PixelReader reader(bytes, l);
  // Has to happen before the first row is read, or an unused alpha byte would make the texture
  // fully transparent.
  reader.setOpaque(reader.alphaAllZero());
  const Taps across(l.header.width, n);
  const Taps up(l.header.height, n);
  const auto side = static_cast<std::size_t>(n);
  std::vector<float> sum(side * side * 4, 0.0f);
  std::vector<float> line(side * 4);
  std::vector<Rgba> source(static_cast<std::size_t>(l.header.width));
  for (int r = 0; r < l.header.height; ++r) {
    reader.row(r, source);
    // The taps add into line, so the previous row's totals must be cleared first.
    std::fill(line.begin(), line.end(), 0.0f);
    for (int c = 0; c < l.header.width; ++c) {
      const Rgba p = source[c];
      for (std::uint32_t t = across.first[c]; t < across.first[c + 1]; ++t) {
        float* o = &line[across.out[t] * 4];
        const float w = across.weight[t];
        o[0] += w * p.r;
        o[1] += w * p.g;
        o[2] += w * p.b;
        o[3] += w * p.a;
      }
    }
    // When enlarging, one source row can feed several output rows; when shrinking, several source
    // rows add into the same one. Row 0 is the bottom row in both source and output.
    for (std::uint32_t t = up.first[r]; t < up.first[r + 1]; ++t) {
      float* o = &sum[up.out[t] * side * 4];
      const float w = up.weight[t];
      for (std::size_t k = 0; k < side * 4; ++k) o[k] += w * line[k];
    }
  }
  for (std::size_t k = 0; k < side * side * 4; ++k) {
    // Rounds to nearest; the clamp catches float sums that drift outside the byte range.
    pixels[k] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[k]), 0L, 255L));
  }
  return n;
}

Result<int> OpenBMP(const std::filesystem::path& fileName, std::span<std::uint8_t> pixels) {
  Result<std::vector<std::uint8_t>> bytes =
      files::readFileBytes(fileName, kMaxFileBytes, bmpError("The bitmap is too large."));
  if (!bytes) return bytes.error();
  return decodeBmpTexture(*bytes, pixels);
}

}  // namespace kor::shapelib
