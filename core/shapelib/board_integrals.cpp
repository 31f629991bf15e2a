#include "core/shapelib/board_integrals.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/shapelib/quadrature.h"

namespace kor::shapelib {

namespace {
constexpr double kLitresPerCubicCm = 1e-3;
constexpr double kSquareMetresPerSquareCm = 1e-4;

int panelsFor(int samples) { return std::max(1, std::clamp(samples, 1, kMaxSamples) / 3); }

// Visits the nodes of a composite 3-point Gauss–Legendre rule over
// [from, to] with about samples / 3 panels, shared out over the stretches
// between the board's breakpoints in proportion to their length (at least
// one each), so no panel straddles a corner. visit(x, weight) gets each node
// and its weight in cm.
template <class Visit>
void gaussNodes(const BoardShape& shape, double from, double to, int samples, Visit&& visit) {
  if (!(to > from)) return;
  const int panels = panelsFor(samples);
  const double length = to - from;
  double a = from;
  const auto stretch = [&](double b) {
    const int count = std::max(1, static_cast<int>(std::lround(panels * (b - a) / length)));
    const double h = (b - a) / count;
    for (int p = 0; p < count; ++p) {
      const double x0 = a + h * p;
      for (int k = 0; k < 3; ++k) visit(x0 + h * GaussRule3::nodes[k], h * GaussRule3::weights[k]);
    }
    a = b;
  };
  for (const double b : shape.breakpoints()) {
    if (b > a + 1e-9 && b < to - 1e-9) stretch(b);
  }
  stretch(to);
}

// Evenly spaced positions over [from, to], both ends included.
double positionAt(double from, double to, std::size_t i, std::size_t n) {
  return n > 1 ? from + (to - from) * static_cast<double>(i) / static_cast<double>(n - 1) : from;
}

std::size_t tableSize(int samples, std::initializer_list<std::size_t> sizes) {
  std::size_t n = static_cast<std::size_t>(std::clamp(samples, 0, kMaxSamples));
  for (const std::size_t s : sizes) n = std::min(n, s);
  return n;
}
}  // namespace

namespace {
// The surface of both halves of a section as it moves along the board.
SectionSurface surfaceOf(const MovingSection& moving) {
  const MovingSection::Surface half = moving.surface();
  return {2.0 * half.deck, 2.0 * half.bottom};
}
}  // namespace

SectionSurface sectionSurface(const BoardShape& shape, double x) {
  return surfaceOf(shape.movingSection(x));
}

double quickVolume(const BoardShape& shape, int samples) {
  double sum = 0.0;
  gaussNodes(shape, shape.stern(), shape.foilLength(), samples,
             [&](double x, double weight) { sum += weight * shape.sectionArea(x); });
  return sum * kLitresPerCubicCm;
}

double volumeDistribution(const BoardShape& shape, std::span<float> xs, std::span<float> perCm,
                          int samples) {
  const std::size_t n = tableSize(samples, {xs.size(), perCm.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const double x = positionAt(shape.stern(), shape.foilLength(), i, n);
    xs[i] = static_cast<float>(x);
    perCm[i] = static_cast<float>(shape.sectionArea(x));
  }
  return quickVolume(shape, samples);
}

SurfaceAreas surfaceAreas(const BoardShape& shape, double from, double to, int samples) {
  from = std::isfinite(from) ? std::clamp(from, shape.stern(), shape.foilLength()) : shape.stern();
  to = std::isfinite(to) ? std::clamp(to, shape.stern(), shape.foilLength()) : shape.foilLength();
  if (to < from) std::swap(from, to);
  SurfaceAreas areas;
  gaussNodes(shape, from, to, samples, [&](double x, double weight) {
    const SectionSurface s = sectionSurface(shape, x);
    areas.deck += weight * s.deck;
    areas.planing += weight * s.planing;
  });
  areas.deck *= kSquareMetresPerSquareCm;
  areas.planing *= kSquareMetresPerSquareCm;
  areas.total = areas.deck + areas.planing;
  return areas;
}

SurfaceAreas areaDistribution(const BoardShape& shape, double from, double to, std::span<float> xs,
                              std::span<float> total, std::span<float> deck,
                              std::span<float> planing, int samples) {
  const SurfaceAreas areas = surfaceAreas(shape, from, to, samples);
  double a = std::isfinite(from) ? std::clamp(from, shape.stern(), shape.foilLength()) : 0.0;
  double b = std::isfinite(to) ? std::clamp(to, shape.stern(), shape.foilLength()) : 0.0;
  if (b < a) std::swap(a, b);
  const std::size_t n = tableSize(samples, {xs.size(), total.size(), deck.size(), planing.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const double x = positionAt(a, b, i, n);
    const SectionSurface s = sectionSurface(shape, x);
    xs[i] = static_cast<float>(x);
    deck[i] = static_cast<float>(s.deck);
    planing[i] = static_cast<float>(s.planing);
    total[i] = static_cast<float>(s.deck + s.planing);
  }
  return areas;
}

double stringerVolume(const BoardShape& shape, double stringerThickness, int samples) {
  if (!std::isfinite(stringerThickness) || !(stringerThickness > 0.0)) return 0.0;
  double sum = 0.0;
  gaussNodes(shape, shape.stern(), shape.foilLength(), samples, [&](double x, double weight) {
    sum += weight * std::min(stringerThickness, 2.0 * shape.halfWidth(x)) * shape.thickness(x);
  });
  return sum * kLitresPerCubicCm;
}

BoardIntegrals boardIntegrals(const BoardShape& shape, double stringerThickness, int samples) {
  const double stringer =
      std::isfinite(stringerThickness) && stringerThickness > 0.0 ? stringerThickness : 0.0;
  BoardIntegrals sums;
  double widest = -1.0, thickest = -1.0, previous = shape.stern();
  gaussNodes(shape, shape.stern(), shape.foilLength(), samples, [&](double x, double weight) {
    // Each line is evaluated once here, with its rate along the board, and
    // the section is built once for its area and its surface.
    const SectionInputs<Rated> inputs = shape.ratedSectionInputs(x);
    const MovingSection moving(inputs);
    const double thickness = inputs.thickness.value;
    const double halfWidth = inputs.halfWidth.value;
    const double area = 2.0 * moving.section().area();
    const double rockerSlope = inputs.base.rate;
    const SectionSurface surface = surfaceOf(moving);
    sums.volume += weight * area;
    sums.volumeMoment += weight * area * x;
    sums.areas.deck += weight * surface.deck;
    sums.areas.planing += weight * surface.planing;
    sums.planArea += weight * 2.0 * halfWidth;
    sums.stringerVolume += weight * std::min(stringer, 2.0 * halfWidth) * thickness;
    sums.rockerLength += weight * std::sqrt(1.0 + rockerSlope * rockerSlope);
    if (halfWidth > widest) {
      widest = halfWidth;
      sums.widestSample = x;
    }
    if (thickness > thickest) {
      thickest = thickness;
      sums.thickestSample = x;
    }
    sums.sampleSpacing = std::max(sums.sampleSpacing, x - previous);
    previous = x;
  });
  sums.sampleSpacing = std::max(sums.sampleSpacing, shape.foilLength() - previous);
  sums.volume *= kLitresPerCubicCm;
  sums.volumeMoment *= kLitresPerCubicCm;
  sums.stringerVolume *= kLitresPerCubicCm;
  sums.areas.deck *= kSquareMetresPerSquareCm;
  sums.areas.planing *= kSquareMetresPerSquareCm;
  sums.areas.total = sums.areas.deck + sums.areas.planing;
  sums.planArea *= kSquareMetresPerSquareCm;
  return sums;
}

}  // namespace kor::shapelib
