// Random boards into the 3D station tables and their mesh: the input bytes
// overwrite the numeric fields of a realistic board record (as for
// shape_engine_fuzz); bits 1 and 2 of the first byte choose the detail. The
// tables are filled in order of position, every value is finite and they
// never hold more than 1000 stations. The mesh has a target of its own
// (board_mesh_fuzz).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/shapelib/shape3d.h"
#include "fuzz/fuzzed_board.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kor::fuzzing::require;
  using kor::fuzzing::requireFinite;
  namespace shapelib = kor::shapelib;
  kor::board::BoardRecord record = kor::fuzzing::fuzzedBoard(data, size);
  const int detail = size > 0 ? 1 + 2 * ((data[0] >> 1) % 3) : 5;  // 1, 3 or 5

  constexpr std::size_t n = shapelib::kMaxStationIndex + 1;
  static std::vector<float> xs(n), rocker(n), plan(n), deck(n), sizes(n);
  static std::vector<shapelib::DeckPart> s56(n);
  static std::vector<shapelib::RailPart> s48(n);
  static std::vector<shapelib::FineHalf> s168a(n), s168b(n);
  const int last =
      shapelib::Shape3D2(record, xs, rocker, plan, deck, s56, s48, s168a, s168b, sizes, detail);
  require(last >= 0 && last < shapelib::kMaxStations);
  for (int i = 0; i <= last; ++i) {
    require(i == 0 || xs[i] >= xs[i - 1]);
    for (const float v : {xs[i], rocker[i], plan[i], deck[i], sizes[i]}) requireFinite(v);
    for (std::size_t k = 0; k < shapelib::FineHalf::size(); ++k) {
      requireFinite(s168a[i].y[k]);
      requireFinite(s168b[i].y[k]);
      require(s168a[i].x[k] >= 0.0f && s168b[i].x[k] >= 0.0f);
    }
  }
  return 0;
}
