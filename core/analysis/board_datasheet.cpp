/*
 * Gathers the figures of a board from one pass of the integrals and a few point measurements.
 * boardIntegrals yields the volume, the areas, the moment and the samples where the board was
 * widest and thickest; those two samples seed a fine search, so the board is not walked again to
 * find them. The same integrals then feed the make-up and the weights, which keeps both consistent
 * with the sheet's volume.
 */
#include "core/analysis/board_datasheet.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/shapelib/board_integrals.h"

namespace kor::analysis {

namespace {

// The position and value of a maximum of f along the board, found by
// golden-section steps within a sample spacing of the best sample (the
// outline and the thickness each have one maximum near it).
template <class F>
std::pair<double, double> peakNear(const shapelib::BoardShape& shape, F f, double start,
                                   double spacing) {
  // The bracket reaches one spacing to either side of the best sample but stops at the ends of the
  // board, so f is not asked for a position beyond them.
  double lo = std::max(shape.stern(), start - spacing);
  double hi = std::min(shape.foilLength(), start + spacing);
  constexpr double kGolden = 0.6180339887498949;
  double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
  double f1 = f(m1), f2 = f(m2);
  for (int i = 0; i < 30; ++i) {
    // By the golden ratio the surviving probe is also a probe of the narrower bracket, so a step
    // costs one new f. Probe and value must move together before the new one is computed. Thirty
    // steps shrink the bracket to about 5e-7 of its width: 10 cm comes down to some 0.000005 cm.
    if (f1 < f2) {
      lo = m1;
      m1 = m2;
      f1 = f2;
      m2 = lo + kGolden * (hi - lo);
      f2 = f(m2);
    } else {
      hi = m2;
      m2 = m1;
      f2 = f1;
      m1 = hi - kGolden * (hi - lo);
      f1 = f(m1);
    }
  }
  // Where the curve has a kink or a second peak the search may end lower than it began; the sample
  // then stands, so the result is not below f(start).
  const double x = 0.5 * (lo + hi), fx = f(x), fs = f(start);
  return fx >= fs ? std::pair{x, fx} : std::pair{start, fs};
}

StationFigures stationFigures(const shapelib::BoardShape& shape, StationFigures::From from,
                              double distance) {
  StationFigures s;
  s.from = from;
  s.distance = distance;
  // With the stern at 0 and the nose end at 270 cm, 30.48 cm from the nose is position 239.52.
  const double x =
      from == StationFigures::From::Tail ? shape.stern() + distance : shape.foilLength() - distance;
  // A board shorter than the distance is measured at its far end.
  s.position = std::clamp(x, shape.stern(), shape.foilLength());
  s.width = 2.0 * shape.halfWidth(s.position);
  s.thickness = shape.thickness(s.position);
  s.rocker = shape.rocker(s.position);
  return s;
}

}  // namespace

BoardDatasheet boardDatasheet(const shapelib::BoardShape& shape, const board::BoardRecord& record,
                              int samples) {
  const shapelib::BoardIntegrals integrals =
      shapelib::boardIntegrals(shape, record.StringerThickness, samples);
  BoardDatasheet sheet;
  sheet.volume = integrals.volume;
  sheet.planArea = integrals.planArea;
  sheet.deckArea = integrals.areas.deck;
  sheet.bottomArea = integrals.areas.planing;
  sheet.stringerVolume = integrals.stringerVolume;
  // The moment over the volume is the centroid; a board of no volume reports 0 rather than
  // dividing by zero.
  sheet.centreOfVolume = integrals.volume > 0.0 ? integrals.volumeMoment / integrals.volume : 0.0;
  sheet.rockerLength = integrals.rockerLength;
  const auto [widestAt, width] = peakNear(
      shape, [&shape](double x) { return 2.0 * shape.halfWidth(x); }, integrals.widestSample,
      integrals.sampleSpacing);
  sheet.widest = {widestAt, width};
  const auto [thickestAt, thickness] = peakNear(
      shape, [&shape](double x) { return shape.thickness(x); }, integrals.thickestSample,
      integrals.sampleSpacing);
  sheet.thickest = {thickestAt, thickness};
  using From = StationFigures::From;
  sheet.stations = {
      stationFigures(shape, From::Tail, kOneFoot), stationFigures(shape, From::Tail, 2 * kOneFoot),
      stationFigures(shape, From::Nose, kOneFoot), stationFigures(shape, From::Nose, 2 * kOneFoot)};
  sheet.makeUp = volumeMakeUp(record, integrals);
  sheet.weights = boardWeights(shape, record, integrals, samples);
  return sheet;
}

}  // namespace kor::analysis
