// The board JSON reader takes records that scripts wrote or edited: any bytes
// give a record or an error, never a crash, an exception or unbounded
// recursion. A record read is written again, to exercise the writer on
// whatever values got through.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/board/board_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto record = kor::board::boardFromJson(text);
  if (record.ok()) (void)kor::board::boardToJson(*record);
  return 0;
}
