#pragma once
// Volume, surface areas and stringer volume of a compiled board, integrated
// over its cross-sections from the stern to the foil length.
//
// Each cross-section is the exact area of the two half sections (rails and V
// included). The integral along the board is a composite 3-point Gauss–
// Legendre rule on equal panels, one evaluation per sample, which converges
// fast on the smooth, piecewise-cubic board; the distribution tables are
// sampled separately at evenly spaced positions for the charts.
//
// Surface area per cm is the area the section's outline sweeps as it moves
// along the board (core/shapelib/moving_section.h), split at the widest point
// of the rail into the deck part and the bottom (planing) part, both halves:
// the outline's length, stretched where the section moves (the deck and
// rocker slopes, the rail band by the outline's plan angle, the V and the
// rail's fractions changing along the board). The end faces of a squash tail
// or a blunt bow are not counted.

#include <span>

#include "core/shapelib/board_shape.h"

namespace kor::shapelib {

constexpr int kDefaultSamples = 150;  // the "Quick Volume Calculation Speed" default
constexpr int kMaxSamples = 100000;

struct SurfaceAreas {
  double total = 0;    // m²
  double deck = 0;     // m²
  double planing = 0;  // m²
};

// Surface per cm of length at x, both halves, cm² per cm.
struct SectionSurface {
  double deck = 0;
  double planing = 0;
};
SectionSurface sectionSurface(const BoardShape& shape, double x);

// Total volume, litres.
double quickVolume(const BoardShape& shape, int samples = kDefaultSamples);
// Total volume in litres; fills xs (cm) and perCm (cm³ per cm) at
// min(samples, sizes) evenly spaced positions from the stern to the foil
// length, both ends included.
double volumeDistribution(const BoardShape& shape, std::span<float> xs, std::span<float> perCm,
                          int samples);
// Areas over from..to (clamped to the board); fills xs and the three tables
// (cm² per cm) at evenly spaced positions over the stretch, each entry the
// area of the strip around its position (the positions' spacing wide, cut at
// the ends) per cm.
SurfaceAreas areaDistribution(const BoardShape& shape, double from, double to, std::span<float> xs,
                              std::span<float> total, std::span<float> deck,
                              std::span<float> planing, int samples);
SurfaceAreas surfaceAreas(const BoardShape& shape, double from, double to,
                          int samples = kDefaultSamples);
// Volume of a stringer of the given thickness (cm) through the whole height
// of the board at its centre line, litres; narrower where the board is
// narrower than the stringer.
double stringerVolume(const BoardShape& shape, double stringerThickness,
                      int samples = kDefaultSamples);

// The whole board's integrals in one pass: each cross-section is built once
// and gives its area, its deck and bottom surface, the stringer through it,
// the outline's width and the rocker's slope, so the figures agree with the
// functions above (same nodes, same sections) at a fraction of their cost.
struct BoardIntegrals {
  double volume = 0;          // litres
  double volumeMoment = 0;    // litres x cm about the stern
  SurfaceAreas areas;         // m²
  double planArea = 0;        // m², the outline seen from above
  double stringerVolume = 0;  // litres
  double rockerLength = 0;    // cm along the rocker line, stern to foil length
  // The samples where the outline is widest and the board thickest (cm from
  // the stern), and the samples' largest spacing: the widest and thickest
  // points lie within that of them.
  double widestSample = 0;
  double thickestSample = 0;
  double sampleSpacing = 0;
};
BoardIntegrals boardIntegrals(const BoardShape& shape, double stringerThickness,
                              int samples = kDefaultSamples);

}  // namespace kor::shapelib
