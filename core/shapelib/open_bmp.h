#pragma once
// OpenBMP: a Windows bitmap file read as a square RGBA texture for the 3D
// model's deck pictures.
//
// Read: uncompressed bitmaps of 1, 4, 8 (with their palette), 24 and 32 bits
// per pixel, with the BITMAPINFOHEADER or one of the later headers (V2, V3,
// V4, V5), stored bottom-up or top-down; 32-bit pixels also with colour masks
// of whole bytes (BI_BITFIELDS). Refused with an error: compressed bitmaps
// (RLE), JPEG or PNG inside a bitmap, other depths and masks, the old OS/2
// header, truncated files and absurd sizes.
//
// The picture is resampled with a box filter (area-weighted, so shrinking
// averages and enlarging blends neighbours) to n x n pixels, n a power of two
// no larger than the picture's longer side, kMaxTextureSide, or what the
// caller's buffer holds (n x n x 4 bytes). Rows run from the bottom of the
// picture up, as OpenGL takes them; bytes R, G, B, A. A 32-bit bitmap whose
// alpha bytes are all 0 (the usual "unused" byte) is opaque.

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/result.h"

namespace kor::shapelib {

constexpr int kMaxTextureSide = 1024;

struct BmpHeader {
  int width = 0;
  int height = 0;  // rows, always positive
  int bitsPerPixel = 0;
  bool topDown = false;
};

// The header of a bitmap that can be read, or why it cannot.
Result<BmpHeader> readBmpHeader(std::span<const std::uint8_t> bytes);

// Decodes the bitmap in bytes into pixels; returns the side n. Writes only
// the first n x n x 4 bytes of pixels.
Result<int> decodeBmpTexture(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> pixels);

// Reads the file and decodes it (see decodeBmpTexture).
Result<int> OpenBMP(const std::filesystem::path& fileName, std::span<std::uint8_t> pixels);

}  // namespace kor::shapelib
