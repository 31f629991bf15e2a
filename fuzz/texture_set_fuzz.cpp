// Texture set files: any bytes either read or give a numbered error, never a
// read past the end or an allocation beyond the bytes given; what reads
// writes back to a set that reads the same, and every size and place on it
// is a number a board can hold.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/view3d/texture_set_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read = kor::view3d::decodeTextureSet(std::span<const std::uint8_t>(data, size));
  if (!read) {
    if (read.error().code < 1999 || read.error().code > 2003) __builtin_trap();
    return 0;
  }
  for (const auto& texture : read->set.textures()) {
    if (texture.pixels.size() != std::size_t(texture.n) * std::size_t(texture.n) * 4) {
      __builtin_trap();
    }
  }
  // Compared as written bytes: a float field compared as a number would make
  // any NaN that slipped through look like a changed value.
  const auto written = kor::view3d::encodeTextureSet(read->set);
  const auto again = kor::view3d::decodeTextureSet(written);
  if (!again || kor::view3d::encodeTextureSet(again->set) != written) __builtin_trap();
  for (const auto& texture : again->set.textures()) {
    if (!kor::view3d::plausibleTextureSize(texture.Width) ||
        !kor::view3d::plausibleTextureSize(texture.Height) ||
        !kor::view3d::plausibleTexturePlace(texture.CentreX) ||
        !kor::view3d::plausibleTexturePlace(texture.CentreY)) {
      __builtin_trap();
    }
  }
  return 0;
}
