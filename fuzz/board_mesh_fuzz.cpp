// Random boards into the closed 3D mesh: the input bytes overwrite the
// numeric fields of a realistic board record (as for shape_engine_fuzz); the
// mesh of its coarsest station tables has a finite volume.
#include <cstddef>
#include <cstdint>

#include "core/shapelib/board_shape.h"
#include "core/shapelib/shape3d.h"
#include "core/view3d/board_mesh.h"
#include "fuzz/fuzzed_board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kor::shapelib::BoardShape shape(kor::fuzzing::fuzzedBoard(data, size));
  const auto mesh = kor::view3d::boardMesh(kor::shapelib::sampleStations(shape, 1));
  kor::fuzzing::requireFinite(kor::view3d::signedVolume(mesh));
  return 0;
}
