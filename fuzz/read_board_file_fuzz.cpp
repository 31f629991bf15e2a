// Board file reader on arbitrary bytes: it must never crash, and whatever it
// accepts in the current layout must encode back to the bytes it came from.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/board/board_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  kor::Result<kor::board::BoardFileContents> read = kor::board::readBoardBytes(bytes);
  if (!read) return 0;
  kor::board::BoardRecord record = read->record;
  const kor::board::FileForm encoded = kor::board::encodeFileForm(record);
  if (!read->fromV40 && !std::equal(encoded.begin(), encoded.end(), bytes.begin())) std::abort();
  const kor::board::LibraryForm library = kor::board::encodeLibraryForm(record);
  if (kor::board::encodeFileForm(kor::board::decodeLibraryForm(library)) != encoded) std::abort();
  kor::board::ConvertSlopes(record, read->angleLayout());
  return 0;
}
