// Random boards through the geometry engine: the input bytes overwrite the
// numeric fields of a realistic board record, which is then compiled,
// integrated and evaluated along its length. Every result must be finite,
// whatever the record holds. The 3D station tables and the mesh have a
// target of their own (shape_stations_fuzz), so that this one runs fast.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/shapelib/board_integrals.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/curve_control.h"
#include "core/shapelib/shape_library.h"
#include "core/shapelib/volume_library.h"
#include "fuzz/fuzzed_board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kor::fuzzing::require;
  using kor::fuzzing::requireFinite;
  kor::board::BoardRecord record = kor::fuzzing::fuzzedBoard(data, size);

  const kor::shapelib::BoardShape shape(record);
  requireFinite(kor::shapelib::quickVolume(shape, 60));
  requireFinite(kor::shapelib::stringerVolume(shape, 0.5, 30));
  requireFinite(kor::shapelib::surfaceAreas(shape, shape.stern(), shape.foilLength(), 30).total);
  for (int i = 0; i <= 16; ++i) {
    const double x = shape.stern() + (shape.foilLength() - shape.stern()) * i / 16.0;
    requireFinite(shape.halfWidth(x));
    requireFinite(shape.deck(x));
    requireFinite(shape.rocker(x));
    requireFinite(shape.vAngleDegrees(x));
    require(shape.halfWidth(x) >= 0.0 && shape.thickness(x) >= 0.0);
  }
  requireFinite(kor::shapelib::QuickVolume(record));
  requireFinite(record.TailCurveFactor);
  std::array<float, 64> table{};
  requireFinite(kor::shapelib::Get2DCoord(record, table, 5.0f));
  requireFinite(kor::shapelib::ScanRocker(record, 3.0f, kor::board::kTrue, 0.3f));
  kor::shapelib::fixed_bez(record.BezierKnot[9].X - 10.0f, 9, record);
  return 0;
}
