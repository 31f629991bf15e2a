#pragma once
// The board's datasheet: the figures shapers quote for a board, all taken
// from one compile of the board and one pass of the engine's integrals.
//
// Positions are cm from the tail along the board (foil positions: the
// stern, the tail end, is their origin); widths and
// thicknesses cm; rocker is the bottom's height above its lowest point (the
// mid station) in cm; volumes in litres, areas in m², weights in kg.

#include <array>

#include "core/analysis/board_weights.h"
#include "core/board/board_record.h"
#include "core/result.h"
#include "core/shapelib/board_shape.h"

namespace kor::analysis {

// The width, thickness and rocker at a distance from one end of the board.
struct StationFigures {
  enum class From { Tail, Nose };
  From from = From::Tail;
  double distance = 0;  // cm from that end
  double position = 0;  // cm from the tail
  double width = 0;
  double thickness = 0;
  double rocker = 0;
};

// 1 ft and 2 ft from the tail, then from the nose.
inline constexpr double kOneFoot = 30.48;
inline constexpr int kStationCount = 4;

struct BoardDatasheet {
  double volume = 0;
  double planArea = 0;
  double deckArea = 0;
  double bottomArea = 0;
  double stringerVolume = 0;
  double centreOfVolume = 0;  // cm from the tail
  double rockerLength = 0;    // along the rocker line, tail to nose
  struct Widest {
    double position = 0;
    double width = 0;
  } widest;
  struct Thickest {
    double position = 0;
    double thickness = 0;
  } thickest;
  std::array<StationFigures, kStationCount> stations{};
  VolumeMakeUp makeUp;
  // The weights, or why they cannot be had (a patch that runs backwards).
  Result<WeightBreakdown> weights = WeightBreakdown{};
};

// The integration's sample count for the sheet. Every stretch between two
// breakpoints of the board gets panels of its own whatever the count, so 45
// samples give the figures of the designer's 150 within 2e-5 of their value
// (0.002 litres in 100) at a third of the cost.
inline constexpr int kDatasheetSamples = 45;

// The datasheet of a compiled board and its record (for the laminate, foam
// and fittings).
BoardDatasheet boardDatasheet(const shapelib::BoardShape& shape, const board::BoardRecord& record,
                              int samples = kDatasheetSamples);
inline BoardDatasheet boardDatasheet(const board::BoardRecord& record,
                                     int samples = kDatasheetSamples) {
  return boardDatasheet(shapelib::BoardShape(record), record, samples);
}

}  // namespace kor::analysis
