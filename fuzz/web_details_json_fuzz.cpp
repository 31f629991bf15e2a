// The web details reader takes scripted JSON files: any bytes give details or
// an error, never a crash, an exception or unbounded recursion.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/converter/web_details_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)kor::converter::parseWebSaleDetails(text);
  return 0;
}
