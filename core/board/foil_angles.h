#pragma once
// The sign of the deck and kick angles (DeckAngle, KickAngle). A foil angle
// is the rise of the line away from the mid station: at the stern and the
// tail a positive angle rises towards the stern, at the entry, nose and bow
// (and the mid deck angle) a positive angle rises towards the bow. So a
// rocker with lift at both ends has positive kick angles everywhere, as a
// shaper reads them. Plan angles are the plain slope of the half-width
// against the position (the tail positive, the nose and bow negative).
//
// Every part that turns a foil angle into a slope or back (the engine, the
// blank builder, the angle markers, the scaling commands) goes through here.

#include <cmath>

#include "core/board/board_indices.h"

namespace kor::board {

// +1 where a foil angle rises towards the bow, -1 where it rises towards the
// stern.
constexpr double foilAngleSign(int station) { return station < kFoilMid ? -1.0 : 1.0; }

// dy/dx of the line at the station for a stored angle (radians).
inline double foilSlopeOfAngle(int station, double radians) {
  return foilAngleSign(station) * std::tan(radians);
}

// The stored angle (radians) for the slope dy/dx at the station.
inline double foilAngleOfSlope(int station, double slope) {
  return std::atan(foilAngleSign(station) * slope);
}

}  // namespace kor::board
