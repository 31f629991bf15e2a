// Settings files are outside input: any bytes must parse without crashing, and
// what parses must survive a write and a second read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/settings/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto document = kor::settings::parseIni(text);
  const std::string written = kor::settings::formatIni(document);
  if (kor::settings::formatIni(kor::settings::parseIni(written)) != written) std::abort();
  return 0;
}
