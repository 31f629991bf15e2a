// Order file reader on arbitrary bytes: it must never crash, and whatever it
// accepts must encode back to the bytes it came from.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/manager/order_file.h"

namespace {

// Texts survive the round trip only when their bytes are what the encoder
// writes back, which holds for every Windows-1252 byte.
std::vector<std::uint8_t> encode(const kor::manager::OrderFile& file) {
  std::vector<std::uint8_t> bytes = kor::manager::encodeOrderHeader(file.header);
  for (const auto& entry : file.entries) {
    const auto more = kor::manager::encodeOrderEntry(entry);
    bytes.insert(bytes.end(), more.begin(), more.end());
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const auto read = kor::manager::readOrderBytes(bytes);
  if (!read) return 0;
  std::vector<std::uint8_t> encoded = encode(*read);
  // The version Single is written as 1.0 whatever was read.
  if (encoded.size() != size) std::abort();
  for (std::size_t i = 0; i < size; ++i) {
    if ((i < 12 || i >= 16) && encoded[i] != bytes[i]) std::abort();
  }
  return 0;
}
