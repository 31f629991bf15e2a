/*
 * Checks reading Windows bitmaps into square RGBA textures whose side is a power of two. writeBmp
 * builds a bitmap in memory from a Format and a picture function, so each test knows the colour of
 * every pixel it feeds to decodeBmpTexture. Damaged inputs are made by overwriting header fields
 * of a good file at their byte offsets. Pictures count rows from the top while texture rows start
 * at the bottom, so expected values have to be flipped. The last test takes the same route through
 * OpenBMP and a real file.
 */
#include "core/shapelib/open_bmp.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/file_error.h"
#include "tests/support/temp_folder.h"

namespace kor::shapelib {
namespace {

// Alpha defaults to 255, so a colour given by three channels equals an opaque decoded texel.
struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Colour&) const = default;
};

// What to write: the pixel layout and header of a bitmap.
struct Format {
  int bits = 24;
  bool topDown = false;
  std::uint32_t headerSize = 40;
  std::uint32_t compression = 0;
  std::array<std::uint32_t, 4> masks{};  // with compression 3: R, G, B, A
  std::vector<Colour> palette;           // for 1, 4 and 8 bits
};

Format direct(int bits, bool topDown = false, std::uint32_t header = 40) {
  Format f;
  f.bits = bits;
  f.topDown = topDown;
  f.headerSize = header;
  return f;
}
Format indexed(int bits, std::vector<Colour> palette, bool topDown = false,
               std::uint32_t header = 40) {
  Format f = direct(bits, topDown, header);
  f.palette = std::move(palette);
  return f;
}
// With the 124-byte default all four masks lie inside the header. With a 40-byte header only the
// first three are written, so the alpha mask should then be 0.
Format masked(std::array<std::uint32_t, 4> masks, bool topDown = false,
              std::uint32_t header = 124) {
  Format f = direct(32, topDown, header);
  f.compression = 3;
  f.masks = masks;
  return f;
}

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
// Lowest byte first, as bitmap files store numbers: 0x12345678 becomes 78 56 34 12. The buffer
// must already reach at + 4, as nothing is checked here.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// A Windows bitmap of the picture (column, row from the top) -> colour; palette
// formats look the colour up in the palette.
std::vector<std::uint8_t> writeBmp(const Format& f, int width, int height,
                                   const std::function<Colour(int, int)>& picture) {
  // Rows are padded to whole groups of 4 bytes. 18 pixels at 24 bits are 432 bits: (432 + 31) / 32
  // * 4 = 56 bytes, of which 54 hold pixels.
  const std::size_t stride = (static_cast<std::size_t>(width) * f.bits + 31) / 32 * 4;
  // A 40-byte header has no room for masks, so three of them follow it. Longer headers hold them
  // at the same offset, 14 + 40 = 54.
  const std::size_t maskBytes = f.compression == 3 && f.headerSize == 40 ? 12 : 0;
  const std::size_t paletteAt = 14 + f.headerSize + maskBytes;
  const std::size_t dataAt = paletteAt + 4 * f.palette.size();
  // Starting from zeros matters: padding and unset header fields stay 0, and the indexed pixels
  // below are combined into their bytes with OR.
  std::vector<std::uint8_t> b(dataAt + stride * height, 0);
  b[0] = 'B';
  b[1] = 'M';
  put32(b, 2, static_cast<std::uint32_t>(b.size()));
  put32(b, 10, static_cast<std::uint32_t>(dataAt));
  put32(b, 14, f.headerSize);
  put32(b, 18, static_cast<std::uint32_t>(width));
  // A negative height marks rows stored from the top down. The cast keeps the two's complement
  // bits, so -6 is written as 0xfffffffa.
  put32(b, 22, static_cast<std::uint32_t>(f.topDown ? -height : height));
  put16(b, 26, 1);
  put16(b, 28, static_cast<std::uint32_t>(f.bits));
  put32(b, 30, f.compression);
  put32(b, 46, static_cast<std::uint32_t>(f.palette.size()));
  if (f.compression == 3) {
    // The fourth mask takes bytes 66 to 69, which belong to the header only from a size of 56 on.
    // In a shorter header it would overwrite what follows.
    for (std::size_t k = 0; k < (f.headerSize >= 56 ? 4u : 3u); ++k)
      put32(b, 54 + 4 * k, f.masks[k]);
  }
  for (std::size_t k = 0; k < f.palette.size(); ++k) {
    const Colour c = f.palette[k];
    // Palette entries are stored blue, green, red, and their fourth byte stays 0.
    b[paletteAt + 4 * k] = c.b;
    b[paletteAt + 4 * k + 1] = c.g;
    b[paletteAt + 4 * k + 2] = c.r;
  }
  for (int row = 0; row < height; ++row) {
    // Bottom-up files hold the last picture row first: with 6 rows, row 0 is stored as row 5.
    const int stored = f.topDown ? row : height - 1 - row;
    std::uint8_t* p = b.data() + dataAt + stride * stored;
    for (int col = 0; col < width; ++col) {
      const Colour c = picture(col, row);
      if (f.bits <= 8) {
        // A linear search that ignores the picture's alpha. The picture may use only colours of
        // the palette, since the index has to fit into the pixel's bits.
        std::uint32_t index = 0;
        while (index < f.palette.size() && !(f.palette[index] == Colour{c.r, c.g, c.b})) ++index;
        const int perByte = 8 / f.bits;
        // The leftmost pixel takes the highest bits of a byte: at 4 bits column 0 is shifted by 4
        // and column 1 by 0, at 1 bit column 0 is shifted by 7.
        const int shift = 8 - f.bits * (col % perByte + 1);
        p[col / perByte] |= static_cast<std::uint8_t>(index << shift);
      } else if (f.bits == 24) {
        p[3 * col] = c.b;
        p[3 * col + 1] = c.g;
        p[3 * col + 2] = c.r;
      } else {
        std::uint32_t v = 0;
        if (f.compression == 3) {
          const std::uint8_t channels[4] = {c.r, c.g, c.b, c.a};
          for (int k = 0; k < 4; ++k) {
            // The number of trailing zero bits is the channel's shift: 0xff0000 gives 16. An empty
            // mask is skipped, because it would give 32, an undefined shift for a 32-bit value.
            if (f.masks[k] != 0)
              v |= static_cast<std::uint32_t>(channels[k]) << std::countr_zero(f.masks[k]);
          }
        } else {
          // Without masks the bytes in the file are blue, green, red, alpha.
          v = c.b | c.g << 8 | c.r << 16 | static_cast<std::uint32_t>(c.a) << 24;
        }
        put32(b, dataAt + stride * stored + 4 * col, v);
      }
    }
  }
  return b;
}

// Red, green and blue each have three different channel values, so a decoder that swaps channels
// cannot match them.
constexpr Colour kRed{200, 10, 20}, kGreen{5, 180, 40}, kBlue{30, 60, 220}, kGrey{90, 90, 90};

// 18 x 6 pixels in four quadrants: shrunk to 8 x 8 the quadrant borders fall
// on texel borders, so every texel is exactly one quadrant's colour. 18
// pixels leave padding at the end of the rows at 1, 4, 8 and 24 bits.
Colour quadrants(int col, int row, Colour tl, Colour tr, Colour bl, Colour br) {
  if (row < 3) return col < 9 ? tl : tr;
  return col < 9 ? bl : br;
}

struct FormatCase {
  std::string name;
  Format format;
};

// Crosses both row orders with three header sizes and five pixel layouts, and adds two mask
// layouts per order: 2 * (3 * 5 + 2) = 34 cases.
std::vector<FormatCase> formatCases() {
  std::vector<FormatCase> cases;
  for (const bool topDown : {false, true}) {
    const std::string order = topDown ? " top-down" : " bottom-up";
    for (const std::uint32_t header : {40u, 108u, 124u}) {
      const std::string h = " header " + std::to_string(header);
      cases.push_back({"1 bit" + order + h, indexed(1, {kRed, kBlue}, topDown, header)});
      cases.push_back(
          {"4 bit" + order + h, indexed(4, {kGrey, kRed, kGreen, kBlue}, topDown, header)});
      cases.push_back(
          {"8 bit" + order + h, indexed(8, {kGrey, kRed, kGreen, kBlue}, topDown, header)});
      cases.push_back({"24 bit" + order + h, direct(24, topDown, header)});
      cases.push_back({"32 bit" + order + h, direct(32, topDown, header)});
    }
    cases.push_back(
        {"32 bit masks RGBA" + order, masked({0xffu, 0xff00u, 0xff0000u, 0xff000000u}, topDown)});
    // No alpha mask here, so the decoded texels are expected to be opaque.
    cases.push_back({"32 bit masks after the header" + order,
                     masked({0xff0000u, 0xff00u, 0xffu, 0}, topDown, 40)});
  }
  return cases;
}

TEST(OpenBMP, ReadsEveryFormatTheRightWayUp) {
  for (const auto& [name, format] : formatCases()) {
    SCOPED_TRACE(name);
    // Two colours only for 1 bit, in a pattern that still shows every flip.
    const bool twoColours = format.bits == 1;
    const Colour tl = kRed, tr = kBlue, bl = twoColours ? kBlue : kGreen,
                 br = twoColours ? kRed : kGrey;
    const auto bytes =
        writeBmp(format, 18, 6, [&](int c, int r) { return quadrants(c, r, tl, tr, bl, br); });
    const auto header = readBmpHeader(bytes);
    ASSERT_TRUE(header.ok()) << header.error().message;
    EXPECT_EQ(header->width, 18);
    EXPECT_EQ(header->height, 6);
    EXPECT_EQ(header->topDown, format.topDown);

    std::vector<std::uint8_t> pixels(18 * 6 * 4, 0xab);  // as the caller sizes it
    const auto n = decodeBmpTexture(bytes, pixels);
    ASSERT_TRUE(n.ok()) << n.error().message;
    // The buffer holds 18 * 6 = 108 pixels: 8 x 8 needs 64 and fits, 16 x 16 would need 256.
    ASSERT_EQ(*n, 8);
    // Texel rows run from the bottom of the picture up.
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        const Colour want = row < 4 ? (col < 4 ? bl : br) : (col < 4 ? tl : tr);
        const std::uint8_t* p = &pixels[(row * 8 + col) * 4];
        ASSERT_EQ((Colour{p[0], p[1], p[2], p[3]}), want) << "texel " << col << ", " << row;
      }
    }
    EXPECT_EQ(pixels[8 * 8 * 4], 0xab);  // nothing written past the texture
  }
}

// Many 32-bit files leave the fourth byte at 0. A picture with alpha 0 everywhere is therefore
// taken as opaque, but a single other alpha value makes the zeros count as real transparency.
TEST(OpenBMP, KeepsAlphaUnlessEveryAlphaByteIsZero) {
  const auto translucent = [](int c, int) {
    return Colour{10, 20, 30, static_cast<std::uint8_t>(c < 9 ? 0 : 128)};
  };
  const auto clear = [](int, int) { return Colour{10, 20, 30, 0}; };
  std::vector<std::uint8_t> pixels(8 * 8 * 4);
  ASSERT_TRUE(decodeBmpTexture(writeBmp(direct(32), 18, 6, translucent), pixels).ok());
  EXPECT_EQ(pixels[3], 0);
  // Texel 7 is the last of the first row, in the half with alpha 128.
  EXPECT_EQ(pixels[7 * 4 + 3], 128);
  ASSERT_TRUE(decodeBmpTexture(writeBmp(direct(32), 18, 6, clear), pixels).ok());
  EXPECT_EQ(pixels[3], 255);
  EXPECT_EQ(pixels[7 * 4 + 3], 255);
}

TEST(OpenBMP, ShrinksByAveragingAndFitsTheBuffer) {
  // One-pixel checks of black and white average to grey.
  const auto checks = [](int c, int r) {
    const std::uint8_t v = (c + r) % 2 ? 255 : 0;
    return Colour{v, v, v};
  };
  const auto bytes = writeBmp(direct(24), 64, 64, checks);
  std::vector<std::uint8_t> pixels(64 * 64 * 4);
  auto n = decodeBmpTexture(bytes, pixels);
  ASSERT_TRUE(n.ok());
  EXPECT_EQ(*n, 64);  // the picture's own size, a power of two
  // The first texel is the picture's bottom-left pixel (column 0, row 63).
  EXPECT_EQ(pixels[0], 255);
  // Column 1 of picture row 63: 1 + 63 is even, hence black.
  EXPECT_EQ(pixels[4], 0);

  // A buffer for fewer pixels gets the largest texture it holds.
  std::vector<std::uint8_t> small(300 + 16, 0xab);
  // 300 bytes are 75 pixels, so 8 x 8 is the largest power of two that fits. The bytes after it,
  // inside and beyond the span, must keep their 0xab.
  n = decodeBmpTexture(bytes, std::span(small).first(300));
  ASSERT_TRUE(n.ok());
  EXPECT_EQ(*n, 8);
  // Each texel averages an 8 x 8 block with 32 black and 32 white pixels: 127.5, which may round
  // either way. Alpha stays 255.
  for (int k = 0; k < 8 * 8 * 4; ++k) EXPECT_NEAR(small[k], k % 4 == 3 ? 255 : 128, 1) << k;
  for (std::size_t k = 8 * 8 * 4; k < small.size(); ++k) EXPECT_EQ(small[k], 0xab) << k;

  // Three bytes cannot hold even one RGBA texel.
  std::vector<std::uint8_t> tiny(3);
  const auto none = decodeBmpTexture(bytes, tiny);
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error().message, "The picture buffer is too small for a texture.");
}

TEST(OpenBMP, RefusesWhatItCannotReadWithAReason) {
  const auto plain = [](int, int) { return kRed; };
  // The file every case damages: 54 bytes of headers and 6 rows of 56, 390 in all. The changes
  // write the data offset at 10, the header size at 14, the width at 18, the height at 22, the
  // bits per pixel at 28 and the compression at 30. So a data offset of 1000 lies past the end,
  // and one of 20 lies inside the headers.
  const auto good = writeBmp(direct(24), 18, 6, plain);
  using Change = std::function<void(std::vector<std::uint8_t>&)>;
  const struct {
    std::string message;
    Change change;
  } cases[] = {
      {"Not a Windows bitmap file.", [](auto& b) { b[0] = 'P'; }},
      {"Not a Windows bitmap file.", [](auto& b) { b.resize(1); }},
      {"Compressed (RLE) bitmaps are not supported.", [](auto& b) { put32(b, 30, 1); }},
      {"Compressed (RLE) bitmaps are not supported.", [](auto& b) { put32(b, 30, 2); }},
      {"JPEG and PNG pictures inside bitmap files are not supported.",
       [](auto& b) { put32(b, 30, 5); }},
      {"Bitmaps with 16 bits per pixel are not supported.", [](auto& b) { put16(b, 28, 16); }},
      {"Bitmaps with 24 bits per pixel and colour masks are not supported.",
       [](auto& b) { put32(b, 30, 3); }},
      {"Bitmaps with the old OS/2 header are not supported.", [](auto& b) { put32(b, 14, 12); }},
      {"This kind of bitmap header is not supported.", [](auto& b) { put32(b, 14, 64); }},
      {"The bitmap's size is not valid.", [](auto& b) { put32(b, 22, 0); }},
      {"The bitmap's size is not valid.", [](auto& b) { put32(b, 18, 0xfffffff0u); }},
      {"The bitmap is too large.", [](auto& b) { put32(b, 18, 40000); }},
      {"The bitmap is too large.",
       [](auto& b) {
         // 900 million pixels at 3 bytes are 2.7e9 bytes, more than a signed 32-bit number holds.
         put32(b, 18, 30000);
         put32(b, 22, 30000);
       }},
      {"The bitmap file is truncated.", [](auto& b) { b.resize(b.size() - 3); }},
      {"The bitmap file is truncated.", [](auto& b) { put32(b, 10, 1000); }},
      {"The bitmap file is truncated.", [](auto& b) { b.resize(30); }},
      {"The bitmap file is damaged.", [](auto& b) { put32(b, 10, 20); }},
  };
  for (const auto& c : cases) {
    auto bytes = good;
    c.change(bytes);
    std::vector<std::uint8_t> pixels(18 * 6 * 4);
    const auto n = decodeBmpTexture(bytes, pixels);
    ASSERT_FALSE(n.ok()) << c.message;
    EXPECT_EQ(n.error().message, c.message);
  }

  // Masks of less than whole bytes (5-6-5 style) are refused too.
  std::vector<std::uint8_t> pixels(18 * 6 * 4);
  const auto n =
      decodeBmpTexture(writeBmp(masked({0xf800u, 0x7e0u, 0x1fu, 0}), 18, 6, plain), pixels);
  ASSERT_FALSE(n.ok());
  EXPECT_EQ(n.error().message, "This bitmap's colour masks are not supported.");
}

TEST(OpenBMP, ReadsAFileAndReportsAMissingOne) {
  testing::TempFolder folder;
  const auto bytes = writeBmp(indexed(8, {kRed, kGreen}), 16, 16,
                              [](int c, int) { return c < 8 ? kRed : kGreen; });
  testing::writeAll(folder / "logo.bmp", bytes);
  std::vector<std::uint8_t> pixels(16 * 16 * 4);
  // The buffer has exactly the picture's 256 pixels, so it is read at its own size without
  // shrinking.
  const auto n = OpenBMP(folder / "logo.bmp", pixels);
  ASSERT_TRUE(n.ok()) << n.error().message;
  EXPECT_EQ(*n, 16);
  EXPECT_EQ((Colour{pixels[0], pixels[1], pixels[2], pixels[3]}), kRed);

  const auto missing = OpenBMP(folder / "none.bmp", pixels);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(files::fileErrorKind(missing.error()), files::FileErrorKind::NotFound);
  // A folder instead of a file must give an error too; which kind is left open.
  EXPECT_FALSE(OpenBMP(folder.path(), pixels).ok());
}

}  // namespace
}  // namespace kor::shapelib
