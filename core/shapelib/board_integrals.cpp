#include "core/shapelib/board_integrals.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "core/shapelib/quadrature.h"

namespace kor::shapelib {

namespace {
constexpr double kLitresPerCubicCm = 1e-3;
constexpr double kSquareMetresPerSquareCm = 1e-4;

int panelsFor(int samples) { return std::max(1, std::clamp(samples, 1, kMaxSamples) / 3); }

// A stretch whose integrand rises like (x - at)^(p - 1), p < 1, from its
// start: the surface where the elliptical stern curve leaves the stern with
// an infinite plan slope (its rail band stretches without bound there). That
// stretch is integrated in s with x = at + (b - at) s^power, which smooths
// the rise away; no stretch starts at a NaN.
struct Grading {
  double at = std::numeric_limits<double>::quiet_NaN();
  int power = 1;
  bool startsAt(double a) const { return power > 1 && std::abs(a - at) < 1e-9; }
};

// Calls stretch(a, b, panels) for the stretches between the board's
// breakpoints over [from, to], with about samples / 3 panels shared out in
// proportion to their length (at least one each), so no panel straddles a
// corner.
template <class Stretch>
void stretches(const BoardShape& shape, double from, double to, int samples, Stretch&& stretch) {
  if (!(to > from)) return;
  const int panels = panelsFor(samples);
  const double length = to - from;
  double a = from;
  const auto next = [&](double b) {
    stretch(a, b, std::max(1, static_cast<int>(std::lround(panels * (b - a) / length))));
    a = b;
  };
  for (const double b : shape.breakpoints()) {
    if (b > a + 1e-9 && b < to - 1e-9) next(b);
  }
  next(to);
}

// The nodes of a composite 3-point Gauss–Legendre rule over [a, b] in equal
// panels: visit(x, weight) gets each node and its weight in cm.
template <class Visit>
void plainNodes(double a, double b, int panels, Visit&& visit) {
  const double h = (b - a) / panels;
  for (int p = 0; p < panels; ++p) {
    const double x0 = a + h * p;
    for (int k = 0; k < 3; ++k) visit(x0 + h * GaussRule3::nodes[k], h * GaussRule3::weights[k]);
  }
}

// The same rule in s over [0, 1], with x = a + (b - a) s^power.
template <class Visit>
void gradedNodes(double a, double b, int panels, int power, Visit&& visit) {
  const double h = 1.0 / panels, span = b - a;
  for (int p = 0; p < panels; ++p) {
    for (int k = 0; k < 3; ++k) {
      const double s = h * (p + GaussRule3::nodes[k]);
      const double rise = std::pow(s, power - 1);
      visit(a + span * rise * s, h * GaussRule3::weights[k] * span * power * rise);
    }
  }
}

// The nodes over [from, to]; the stretch the grading names is graded.
template <class Visit>
void gaussNodes(const BoardShape& shape, double from, double to, int samples, Visit&& visit,
                Grading grading = {}) {
  stretches(shape, from, to, samples, [&](double a, double b, int panels) {
    if (grading.startsAt(a)) {
      gradedNodes(a, b, panels, grading.power, visit);
    } else {
      plainNodes(a, b, panels, visit);
    }
  });
}

// The grading the surface needs at the start of the outline: the stern curve
// y = y0 + c (x - x0)^p with p < 1 (roundness above 1) has a slope like
// (x - x0)^(p - 1); after x = x0 + L s^m with m p >= 1 the integrand is
// bounded. m is capped: a higher power crowds the nodes at the stern.
Grading surfaceGrading(const BoardShape& shape) {
  const PiecewiseCurve& plan = shape.planCurve();
  if (plan.size() == 0) return {};
  const CurveSegment& first = plan.segment(0);
  const double p = first.exponent();
  if (first.kind() != CurveSegment::Kind::Power || !(p < 1.0 && p > 0.0) ||
      first.coefficient() == 0.0) {
    return {};
  }
  constexpr int kMaxPower = 10;
  // In 2D scale mode the outline's start lies at the stern.
  return {shape.scaleMode3D() ? first.x0() : shape.stern(),
          std::min(kMaxPower, static_cast<int>(std::ceil(1.0 / p - 1e-9)))};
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
  gaussNodes(
      shape, from, to, samples,
      [&](double x, double weight) {
        const SectionSurface s = sectionSurface(shape, x);
        areas.deck += weight * s.deck;
        areas.planing += weight * s.planing;
      },
      surfaceGrading(shape));
  areas.deck *= kSquareMetresPerSquareCm;
  areas.planing *= kSquareMetresPerSquareCm;
  areas.total = areas.deck + areas.planing;
  return areas;
}

// Gauss panels over one strip of the area distribution.
constexpr int kStripSamples = 6;

SurfaceAreas areaDistribution(const BoardShape& shape, double from, double to, std::span<float> xs,
                              std::span<float> total, std::span<float> deck,
                              std::span<float> planing, int samples) {
  const SurfaceAreas areas = surfaceAreas(shape, from, to, samples);
  double a = std::isfinite(from) ? std::clamp(from, shape.stern(), shape.foilLength()) : 0.0;
  double b = std::isfinite(to) ? std::clamp(to, shape.stern(), shape.foilLength()) : 0.0;
  if (b < a) std::swap(a, b);
  const std::size_t n = tableSize(samples, {xs.size(), total.size(), deck.size(), planing.size()});
  // Each table entry is the area of the strip around its position (a
  // sample's spacing wide, cut at the ends) per cm of that strip. A section's
  // own surface rate is no use at a rounded stern, where the outline rises
  // vertically and the rate grows without bound.
  const double spacing = n > 1 ? (b - a) / static_cast<double>(n - 1) : 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = positionAt(a, b, i, n);
    const double lo = std::max(a, x - spacing / 2);
    const double hi = std::min(b, x + spacing / 2);
    SectionSurface s{};
    if (hi > lo) {
      const SurfaceAreas strip = surfaceAreas(shape, lo, hi, kStripSamples);
      s = {strip.deck / kSquareMetresPerSquareCm / (hi - lo),
           strip.planing / kSquareMetresPerSquareCm / (hi - lo)};
    } else {
      s = sectionSurface(shape, x);
    }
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
  const auto node = [&](double x, double weight, bool withSurface) {
    // Each line is evaluated once here, with its rate along the board, and
    // the section is built once for its area and its surface.
    const SectionInputs<Rated> inputs = shape.ratedSectionInputs(x);
    const MovingSection moving(inputs);
    const double thickness = inputs.thickness.value;
    const double halfWidth = inputs.halfWidth.value;
    const double area = 2.0 * moving.section().area();
    const double rockerSlope = inputs.base.rate;
    sums.volume += weight * area;
    sums.volumeMoment += weight * area * x;
    if (withSurface) {
      const SectionSurface surface = surfaceOf(moving);
      sums.areas.deck += weight * surface.deck;
      sums.areas.planing += weight * surface.planing;
    }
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
  };
  // The surface of a graded stretch is integrated at its own nodes, as
  // surfaceAreas does; the rest at the volume's.
  const Grading grading = surfaceGrading(shape);
  stretches(shape, shape.stern(), shape.foilLength(), samples, [&](double a, double b, int panels) {
    const bool graded = grading.startsAt(a);
    plainNodes(a, b, panels, [&](double x, double weight) { node(x, weight, !graded); });
    if (!graded) return;
    gradedNodes(a, b, panels, grading.power, [&](double x, double weight) {
      const SectionSurface surface = sectionSurface(shape, x);
      sums.areas.deck += weight * surface.deck;
      sums.areas.planing += weight * surface.planing;
    });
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
