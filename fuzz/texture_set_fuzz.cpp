// Texture set files: any bytes either read or give a numbered error, never a
// read past the end or an allocation beyond the bytes given; what reads
// writes back to a set that reads the same.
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
  const auto again = kor::view3d::decodeTextureSet(kor::view3d::encodeTextureSet(read->set));
  if (!again || !(again->set.textures() == read->set.textures())) __builtin_trap();
  return 0;
}
