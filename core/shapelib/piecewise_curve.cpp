/*
 * Stores a curve's pieces and finds the one covering x; the header's evaluators pair that search
 * with clampX.
 */
#include "core/shapelib/piecewise_curve.h"

#include <algorithm>

namespace kor::shapelib {

void PiecewiseCurve::append(const CurveSegment& segment, bool standard) {
  if (m_count >= kMaxSegments) return;
  m_standard[m_count] = standard;
  m_segments[m_count++] = segment;
}

double PiecewiseCurve::clampX(double x) const {
  if (m_count == 0) return x;
  return std::clamp(x, start(), end());
}

const CurveSegment& PiecewiseCurve::segmentAt(double x) const {
  static const CurveSegment kFlat = CurveSegment::hermite({0, 0}, 0, {1, 0}, 0);
  if (m_count == 0) return kFlat;
  for (std::size_t i = 0; i + 1 < m_count; ++i) {
    // The strict comparison gives a joint to the piece starting there; the last piece takes
    // whatever remains.
    if (x < m_segments[i].x1()) return m_segments[i];
  }
  return m_segments[m_count - 1];
}

}  // namespace kor::shapelib
