/*
 * Measures a board by sampling and integrating its curves. measureBrd takes the length from the x
 * extent of the bottom curve, searches that same range for the thickest point, and leaves the
 * volume to brdVolume, which integrates the doubled area of the interpolated section along the
 * board. Nothing is stored between calls.
 */
#include "core/interop/brd_measures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/interop/brd_curve.h"
#include "core/interop/golden_section.h"
#include "core/shapelib/quadrature.h"

namespace kor::interop {

namespace {

// Longest Gauss panel of the volume integral, cm: the curves and sections are
// smooth between knots, so a few panels per stretch reach the 1e-5 level.
constexpr double kPanel = 1.0;

double boardThickness(const BrdDocument& document, double from, double to) {
  const auto thicknessAt = [&](double x) {
    return brdValueAt(document.deck, x) - brdValueAt(document.bottom, x);
  };
  // One sample per 0.25 cm, so 180 cm gives 720; the limits keep a short board sampled and bound
  // the work on a huge one.
  const int samples = static_cast<int>(std::clamp((to - from) / 0.25, 8.0, 40000.0));
  // The search looks for a minimum, hence the negated thickness; it returns a position, which the
  // outer call turns into a thickness.
  return thicknessAt(
      sampledMinimum([&](double x) { return -thicknessAt(x); }, from, to, samples, 40));
}

}  // namespace

double brdVolume(const BrdDocument& document) {
  if (document.sections.size() < 3 || document.bottom.size() < 2) return 0.0;
  const auto interior = brdInteriorSections(document);
  if (interior.empty()) return 0.0;
  const double from = brdMinX(document.bottom), to = brdMaxX(document.bottom);
  // Knots and sections are where the integrand may stop being smooth, so no panel may straddle
  // one.
  std::vector<double> breaks{from, to};
  for (const BrdCurve* curve : {&document.outline, &document.bottom, &document.deck}) {
    for (const BrdKnot& knot : *curve) breaks.push_back(knot.end.x);
  }
  for (const BrdSection* section : interior) breaks.push_back(section->position);
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());

  const auto area = [&](double x) {
    const BrdCurve section = brdSectionAt(document, interior, x);
    return 2.0 * std::abs(brdAreaTerm(section));
  };
  double cubicCm = 0.0;
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
    // Outline and deck knots or sections can lie beyond the bottom curve; clipping leaves such
    // stretches empty and they are passed over.
    const double a = std::max(breaks[i], from), b = std::min(breaks[i + 1], to);
    if (!(b > a)) continue;
    const int panels = static_cast<int>(std::clamp(std::ceil((b - a) / kPanel), 1.0, 4096.0));
    cubicCm += shapelib::integrateGauss3(area, a, b, panels);
  }
  return cubicCm / 1000.0;
}

BrdMeasures measureBrd(const BrdDocument& document) {
  BrdMeasures m;
  if (document.bottom.size() >= 2) {
    const double from = brdMinX(document.bottom), to = brdMaxX(document.bottom);
    m.length = to - from;
    m.thickness = boardThickness(document, from, to);
  }
  m.width = 2.0 * std::max(0.0, brdMaxY(document.outline));
  m.volume = brdVolume(document);
  m.interiorSections = static_cast<int>(brdInteriorSections(document).size());
  return m;
}

}  // namespace kor::interop
