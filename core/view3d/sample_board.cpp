/*
 * Samples a board into station tables and hands them on only after checkStationTables has found
 * them ordered and finite, so a caller gets either usable tables or an error to show.
 */
#include "core/view3d/sample_board.h"

#include <cmath>
#include <string>

namespace kor::view3d {

namespace {

bool finite(float v) { return std::isfinite(v); }

template <class Part>
bool finitePart(const Part& part) {
  for (std::size_t k = 0; k < Part::size(); ++k) {
    if (!finite(part.x[k]) || !finite(part.y[k])) return false;
  }
  return true;
}

Error samplingError(std::string_view reason) {
  return Error{
      "There has been an error in calculating the 3D co-ordinates. This error cannot be "
      "corrected, the error was '" +
      std::string(reason) + "'."};
}

}  // namespace

Status checkStationTables(const shapelib::StationTables& tables) {
  // Tested first, because the loop below would accept empty tables without a single check.
  if (tables.last() < 0) return samplingError("The board has no length.");
  for (std::size_t i = 0; i < tables.xs.size(); ++i) {
    // Equal neighbours are allowed: positions 0, 5, 5 pass and 0, 5, 4 fail. The first station has
    // no predecessor, so i == 0 must be tested before xs[i - 1] is read.
    const bool ordered = i == 0 || tables.xs[i] >= tables.xs[i - 1];
    if (!ordered || !finite(tables.xs[i]) || !finite(tables.rocker[i]) ||
        !finite(tables.sizes[i]) || !finitePart(tables.s48[i]) || !finitePart(tables.s56[i]) ||
        !finitePart(tables.s168a[i]) || !finitePart(tables.s168b[i])) {
      return samplingError("The board's cross sections could not be worked out.");
    }
  }
  return Ok{};
}

Result<shapelib::StationTables> SampleBoard3D(const board::BoardRecord& board, int detail) {
  shapelib::StationTables tables = shapelib::sampleStations(shapelib::BoardShape(board), detail);
  if (const Status checked = checkStationTables(tables); !checked) return checked.error();
  return tables;
}

}  // namespace kor::view3d
