// Rail library files and older rail files are outside input: any bytes must
// read without crashing, a library that reads must write and read back to
// the same bytes, and an older file gives one rail per whole 70 bytes or is
// refused whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/rails/rail_library_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (const auto read = kor::rails::decodeRailLibrary(bytes, "KOR98")) {
    const auto written = kor::rails::encodeRailLibrary(read->library);
    const auto again = kor::rails::decodeRailLibrary(written, "KOR98");
    if (!again || kor::rails::encodeRailLibrary(again->library) != written) std::abort();
  }
  kor::rails::RailLibrary library;
  const auto imported = kor::rails::importOldRails(library, bytes);
  if (imported &&
      static_cast<std::size_t>(imported->added) + imported->skipped.size() != size / 70) {
    std::abort();
  }
  if (!imported && library.Count() != 0) std::abort();
  return 0;
}
