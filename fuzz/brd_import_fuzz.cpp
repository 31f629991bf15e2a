// A .brd file from another program that reads is made into one of our
// boards: whatever it holds, the import either refuses it with its message
// or gives a board whose shape and volume are finite. Files too large to
// import quickly are left to brd_reader_fuzz, which reads them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/interop/brd_import.h"
#include "core/interop/brd_reader.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/volume_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kor::interop;
  const auto read = readBrd(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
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
