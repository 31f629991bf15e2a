// .brd files come from other programs: any bytes must read without crashing;
// a file that reads measures, and writes and reads back to the same curves
// once its numbers are in the writer's form. (brd_import_fuzz fits boards to
// what reads, which is much slower.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/interop/brd_measures.h"
#include "core/interop/brd_reader.h"
#include "core/interop/brd_writer.h"

namespace {
bool sameCurves(const kor::interop::BrdDocument& a, const kor::interop::BrdDocument& b) {
  return a.outline == b.outline && a.bottom == b.bottom && a.deck == b.deck &&
         a.sections == b.sections;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kor::interop;
  const auto read = readBrd(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
  (void)measureBrd(*read);
  // Once written, the numbers are in the writer's form and stay so.
  const std::string once = writeBrd(*read);
  const auto first = readBrd(once);
  if (!first) std::abort();
  const auto second = readBrd(writeBrd(*first));
  if (!second || !sameCurves(*first, *second)) std::abort();

  return 0;
}
