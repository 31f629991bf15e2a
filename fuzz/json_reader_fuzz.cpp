// The JSON reader takes scripted details files: any bytes give a value or an
// error, never a crash or unbounded recursion.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/text/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)kor::text::parseJson(text);
  return 0;
}
