// Bitmap files as textures: any bytes either decode or give an error, and the
// decoder never writes past the pixel buffer it is given (the buffers are
// sized exactly, so the address sanitizer sees any write beyond them).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/shapelib/open_bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto header = kor::shapelib::readBmpHeader(bytes);
  for (const std::size_t bufferBytes :
       {std::size_t{0}, std::size_t{3}, std::size_t{1000}, std::size_t{64 * 64 * 4}}) {
    std::vector<std::uint8_t> pixels(bufferBytes);
    const auto n = kor::shapelib::decodeBmpTexture(bytes, pixels);
    if (n.ok() != header.ok() && bufferBytes >= 4) __builtin_trap();
    if (n.ok() && (*n < 1 || static_cast<std::size_t>(*n) * *n * 4 > bufferBytes)) {
      __builtin_trap();
    }
  }
  return 0;
}
