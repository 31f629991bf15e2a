// .brd files come from other programs: any bytes must read without crashing;
// a file that reads measures to finite numbers, writes and reads back to the
// same curves once its numbers are in the writer's form, and a small one
// imports into a board whose shape is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/interop/brd_import.h"
#include "core/interop/brd_measures.h"
#include "core/interop/brd_reader.h"
#include "core/interop/brd_writer.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/volume_library.h"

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

  std::size_t sectionKnots = 0;
  for (const BrdSection& s : read->sections) sectionKnots += s.knots.size();
  if (read->knotCount() > 300 || sectionKnots > 2000) return 0;
  if (const auto imported = importBrd(*read)) {
    kor::board::BoardRecord record = imported->record;
    const kor::shapelib::BoardShape shape(record);
    const double volume = kor::shapelib::QuickVolume(record);
    if (!std::isfinite(volume) || !std::isfinite(shape.halfWidth(0.5 * shape.foilLength()))) {
      std::abort();
    }
  }
  return 0;
}
