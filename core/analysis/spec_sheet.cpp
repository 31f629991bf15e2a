/*
 * Fills a sheet of figures for a compiled board, combining whole-board integrals with measurements
 * taken directly from the shape. The integrals give volume, areas and centre of volume, and are
 * passed on to the make-up and the weights. The widest point is found here by a search over the
 * outline, while the thickest point and the rocker length are asked of the shape itself.
 */
#include "core/analysis/spec_sheet.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/board_integrals.h"

namespace kor::analysis {

namespace {

// The widest point of the outline along the board: a coarse walk, then
// golden-section steps around the best sample (the outline has one maximum
// near it, the wide point).
SpecSheet::Widest widestPoint(const shapelib::BoardShape& shape) {
  const double a = shape.stern(), b = shape.foilLength();
  const auto width = [&shape](double x) { return 2.0 * shape.halfWidth(x); };
  constexpr int kWalk = 200;
  // On a 240 cm board the walk samples the outline every 1.2 cm.
  const double step = (b - a) / kWalk;
  SpecSheet::Widest best{a, width(a)};
  for (int i = 1; i <= kWalk; ++i) {
    const double x = a + step * i;
    // The comparison is strict, so among equal widths the sample nearest the tail is kept.
    if (const double w = width(x); w > best.width) best = {x, w};
  }
  // The peak near the best sample lies within one step of it; the bracket is cut at the ends of
  // the board when that sample is an end.
  double lo = std::max(a, best.position - step), hi = std::min(b, best.position + step);
  constexpr double kGolden = 0.6180339887498949;
  for (int i = 0; i < 30; ++i) {
    // Both probes are measured afresh in each of the 30 steps, and the third of the bracket beyond
    // the narrower probe, roughly, is dropped.
    const double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
    if (width(m1) < width(m2)) {
      lo = m1;
    } else {
      hi = m2;
    }
  }
  const double x = 0.5 * (lo + hi);
  // The refined point replaces the walk's best if it is wider, so refining cannot lower the
  // result.
  if (const double w = width(x); w > best.width) best = {x, w};
  return best;
}

StationFigures stationFigures(const shapelib::BoardShape& shape, StationFigures::From from,
                              double distance) {
  StationFigures s;
  s.from = from;
  s.distance = distance;
  // Counts forward from the stern or back from the foil end. On a 25 cm board with its stern at 0,
  // one foot from the tail gives 30.48 and is pulled back to 25.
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

SpecSheet specSheet(const shapelib::BoardShape& shape, const board::BoardRecord& record,
                    int samples) {
  const shapelib::BoardIntegrals integrals =
      shapelib::boardIntegrals(shape, record.StringerThickness, samples);
  SpecSheet sheet;
  sheet.volume = integrals.volume;
  sheet.planArea = integrals.planArea;
  sheet.deckArea = integrals.areas.deck;
  sheet.bottomArea = integrals.areas.planing;
  sheet.stringerVolume = integrals.stringerVolume;
  // Guards the division: a board of no volume reports its centre at 0.
  sheet.centreOfVolume = integrals.volume > 0.0 ? integrals.volumeMoment / integrals.volume : 0.0;
  sheet.rockerLength = shape.rockerLength(shape.stern(), shape.foilLength());
  sheet.widest = widestPoint(shape);
  const shapelib::BoardShape::Thickest thickest = shape.thickest();
  sheet.thickest = {thickest.x, thickest.thickness};
  using From = StationFigures::From;
  sheet.stations = {
      stationFigures(shape, From::Tail, kOneFoot), stationFigures(shape, From::Tail, 2 * kOneFoot),
      stationFigures(shape, From::Nose, kOneFoot), stationFigures(shape, From::Nose, 2 * kOneFoot)};
  sheet.makeUp = volumeMakeUp(record, integrals);
  // Holds either the breakdown or the error about a patch; the rest of the sheet is valid in both
  // cases.
  sheet.weights = boardWeights(shape, record, integrals, samples);
  return sheet;
}

}  // namespace kor::analysis
