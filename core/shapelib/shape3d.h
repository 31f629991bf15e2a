#pragma once
// The 3D model's station tables: cross-sections of the board at stations
// along its length, sampled from the engine's own half sections, for the
// OpenGL model, the VRML export and the closed mesh.
//
// Per station i = 0..N (N <= kMaxStationIndex, at most kMaxStations stations,
// in order of increasing position):
//   xs      station position in cm, counted from the plan mid station (the
//           model's lengthwise coordinate; textures are placed against it)
//   rocker  height of the bottom centre line
//   plan    half-width of the outline; deck: deck height at the stringer
//   s48     rail part, 6 points: index 5 the rail edge (the tuck point, where
//           the straight V bottom from the centre ends), index 0 where the
//           rail joins the deck
//   s56     deck part, 7 points: index 0 the join with the rail part, index 6
//           the deck centre
//   s168a   fine deck half, 21 points: index 0 the rail edge (the widest
//           point of the rail), index 20 the deck centre
//   s168b   fine bottom half, 21 points: index 0 the rail edge (the widest
//           point, the same point as s168a's index 0), index 20 the tuck
//           point; the bottom then runs straight to the centre at `rocker`
//   sizes   area of the whole cross-section, cm²
// Lateral offsets are >= 0 (one half; the model mirrors them), heights are
// above the base line, all in cm. The points of each part are spread along
// the section by SectionSpacing, denser where the section bends.
//
// Detail 1, 3 or 5 sets the station spacing: about 2, 1 and 0.5 cm, with a
// station at every joint of the board's curves, the whole board in at most
// kMaxStations stations.

#include <array>
#include <span>
#include <vector>

#include "core/board/board_record.h"
#include "core/shapelib/board_shape.h"

namespace kor::shapelib {

// One part of a half section: lateral offsets x and heights y, cm.
template <std::size_t N>
struct SectionPoints {
  std::array<float, N> x{};
  std::array<float, N> y{};
  static constexpr std::size_t size() { return N; }
  bool operator==(const SectionPoints&) const = default;
};
using RailPart = SectionPoints<6>;   // s48
using DeckPart = SectionPoints<7>;   // s56
using FineHalf = SectionPoints<21>;  // s168a, s168b

constexpr int kMaxStationIndex = 1000;  // upper bound of the caller's tables
constexpr int kMaxStations = 1000;      // never more stations than this

// The station spacing of a detail level (1, 3, 5; others round to the nearest
// of them), cm.
double stationSpacing(int detail);

// Fills the tables of a compiled board (as far as the shortest table and
// kMaxStations allow) and returns N, the index of the last station filled, or
// -1 when a table is empty. No allocation.
struct StationSpans {
  std::span<float> xs, rocker, plan, deck;
  std::span<DeckPart> s56;
  std::span<RailPart> s48;
  std::span<FineHalf> s168a, s168b;
  std::span<float> sizes;
};
int sampleStations(const BoardShape& shape, int detail, const StationSpans& tables);

// The library entry point: compiles the record (writing the tail curve
// coefficient back, like every record function) and fills the tables.
int Shape3D2(board::BoardRecord& board, std::span<float> xs, std::span<float> rocker,
             std::span<float> plan, std::span<float> deck, std::span<DeckPart> s56,
             std::span<RailPart> s48, std::span<FineHalf> s168a, std::span<FineHalf> s168b,
             std::span<float> sizes, int detail);

// The tables as owned arrays, sized to the stations filled.
struct StationTables {
  std::vector<float> xs, rocker, plan, deck;
  std::vector<DeckPart> s56;
  std::vector<RailPart> s48;
  std::vector<FineHalf> s168a, s168b;
  std::vector<float> sizes;
  // Where xs counts from: the plan mid station, cm from the stern.
  double origin = 0.0;

  int last() const { return static_cast<int>(xs.size()) - 1; }
  // The largest size over the stations (0 when there are none).
  float maxSize() const;
};
StationTables sampleStations(const BoardShape& shape, int detail);

}  // namespace kor::shapelib
