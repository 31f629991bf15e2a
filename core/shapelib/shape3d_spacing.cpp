#include "core/shapelib/shape3d_spacing.h"

#include <algorithm>
#include <cmath>

namespace kor::shapelib {

namespace {
Point2 secondDerivative(const CubicBezier& b, double t) {
  const double u = 1.0 - t;
  return {6.0 * (u * (b.p2.x - 2.0 * b.p1.x + b.p0.x) + t * (b.p3.x - 2.0 * b.p2.x + b.p1.x)),
          6.0 * (u * (b.p2.y - 2.0 * b.p1.y + b.p0.y) + t * (b.p3.y - 2.0 * b.p2.y + b.p1.y))};
}
}  // namespace

SectionSpacing::SectionSpacing(const HalfSection& section) : m_section(section) {
  std::array<double, kSteps> length{}, bend{};
  double totalLength = 0.0, totalBend = 0.0;
  constexpr double kStep = 1.0 / kStepsPerPiece;
  for (int j = 0; j < kSteps; ++j) {
    const CubicBezier& piece = section.piece(static_cast<int>(kFrom) + j / kStepsPerPiece);
    const double t = (j % kStepsPerPiece + 0.5) * kStep;
    const Point2 d1 = piece.derivative(t);
    const Point2 d2 = secondDerivative(piece, t);
    const double speed = std::sqrt(d1.x * d1.x + d1.y * d1.y);
    length[j] = speed * kStep;
    // Curvature |x'y'' - y'x''| / speed^3, so k^(1/3) ds = |cross|^(1/3) dt.
    const double cross = std::abs(d1.x * d2.y - d1.y * d2.x);
    bend[j] = speed > 0.0 ? std::cbrt(cross) * kStep : 0.0;
    if (!std::isfinite(length[j]) || !std::isfinite(bend[j])) length[j] = bend[j] = 0.0;
    totalLength += length[j];
    totalBend += bend[j];
  }
  const double lengthWeight =
      totalLength > 0.0 ? (totalBend > 0.0 ? kLengthShare : 1.0) / totalLength : 0.0;
  const double bendWeight =
      totalBend > 0.0 && totalLength > 0.0 ? (1.0 - kLengthShare) / totalBend : 0.0;
  for (int j = 0; j < kSteps; ++j) {
    // A section of no length (a point) is spread evenly by parameter.
    const double step =
        totalLength > 0.0 ? lengthWeight * length[j] + bendWeight * bend[j] : 1.0 / kSteps;
    m_measure[j + 1] = m_measure[j] + step;
  }
}

double SectionSpacing::measureAt(double u) const {
  const double s = std::clamp((u - kFrom) * kStepsPerPiece, 0.0, static_cast<double>(kSteps));
  const int j = std::min(static_cast<int>(s), kSteps - 1);
  return m_measure[j] + (s - j) * (m_measure[j + 1] - m_measure[j]);
}

double SectionSpacing::parameterAt(double measure) const {
  // First step whose end reaches the measure.
  const auto it = std::lower_bound(m_measure.begin() + 1, m_measure.end(), measure);
  const int j = std::min(static_cast<int>(it - m_measure.begin()) - 1, kSteps - 1);
  const double span = m_measure[j + 1] - m_measure[j];
  const double f = span > 0.0 ? std::clamp((measure - m_measure[j]) / span, 0.0, 1.0) : 0.0;
  return kFrom + (j + f) / kStepsPerPiece;
}

void SectionSpacing::fill(std::span<Point2> points, double from, double to) const {
  const std::size_t n = points.size();
  if (n == 0) return;
  points[0] = m_section.pointAt(from);
  if (n == 1) return;
  points[n - 1] = m_section.pointAt(to);
  // The joints between the section's pieces (whole outline parameters) lie
  // strictly inside from..to; each is made a point, so a corner between two
  // pieces (a square rail) is never cut by a chord. The intervals go to the
  // stretches between them in proportion to their measure, at least one each.
  const double step = to >= from ? 1.0 : -1.0;
  std::array<double, static_cast<int>(kTo) + 2> ends{};
  std::size_t count = 0;
  ends[count++] = from;
  for (double j = step > 0 ? std::floor(from) + 1.0 : std::ceil(from) - 1.0;
       step * (to - j) > 1e-9 && count + 1 < ends.size(); j += step) {
    if (step * (j - from) > 1e-9) ends[count++] = j;
  }
  ends[count++] = to;
  // A piece of no length (two joints at one point, as at a square corner)
  // gets no interval: it would only make two points coincide.
  constexpr double kSamePoint = 1e-6;
  std::size_t kept = 1;
  for (std::size_t k = 1; k + 1 < count; ++k) {
    if (std::abs(measureAt(ends[k]) - measureAt(ends[kept - 1])) > kSamePoint) {
      ends[kept++] = ends[k];
    }
  }
  if (kept > 1 && std::abs(measureAt(to) - measureAt(ends[kept - 1])) <= kSamePoint) --kept;
  ends[kept++] = to;
  count = kept;
  const std::size_t stretches = count - 1;
  const std::size_t intervals = n - 1;
  std::array<std::size_t, ends.size()> share{};
  if (intervals >= stretches) {
    const double total = std::abs(measureAt(to) - measureAt(from));
    std::size_t given = 0;
    for (std::size_t k = 0; k < stretches; ++k) {
      const double part = std::abs(measureAt(ends[k + 1]) - measureAt(ends[k]));
      const double ideal = total > 0.0 ? part / total * static_cast<double>(intervals)
                                       : static_cast<double>(intervals) / stretches;
      share[k] = std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(ideal)));
      given += share[k];
    }
    // Settle the rounding on the longest stretches (never below one each).
    while (given != intervals) {
      std::size_t pick = 0;
      for (std::size_t k = 1; k < stretches; ++k) {
        if (given > intervals ? (share[k] > share[pick]) : (share[k] < share[pick])) pick = k;
      }
      if (given > intervals) {
        if (share[pick] <= 1) break;
        --share[pick];
        --given;
      } else {
        ++share[pick];
        ++given;
      }
    }
    if (given == intervals) {
      std::size_t at = 0;
      for (std::size_t k = 0; k < stretches; ++k) {
        const double m0 = measureAt(ends[k]), m1 = measureAt(ends[k + 1]);
        for (std::size_t i = 1; i <= share[k]; ++i) {
          const double f = static_cast<double>(i) / static_cast<double>(share[k]);
          ++at;
          if (at + 1 < n) {
            points[at] = i == share[k] ? m_section.pointAt(ends[k + 1])
                                       : m_section.pointAt(parameterAt(m0 + f * (m1 - m0)));
          }
        }
      }
      return;
    }
  }
  // Fewer points than stretches: evenly in the measure.
  const double m0 = measureAt(from), m1 = measureAt(to);
  for (std::size_t k = 1; k + 1 < n; ++k) {
    const double f = static_cast<double>(k) / static_cast<double>(n - 1);
    points[k] = m_section.pointAt(parameterAt(m0 + f * (m1 - m0)));
  }
}

}  // namespace kor::shapelib
