#pragma once
// PiecewiseCurve: a lengthwise board curve (outline half-width, deck height or
// rocker height against the distance from the stern) made of CurveSegments
// that meet end to start in increasing x. Fixed capacity, no allocation.

#include <array>
#include <cstddef>

#include "core/shapelib/curve_segment.h"
#include "core/shapelib/rated.h"

namespace kor::shapelib {

class PiecewiseCurve {
 public:
  static constexpr std::size_t kMaxSegments = 8;

  void clear() { m_count = 0; }
  // standard: the piece is a standard curve between stations (not a flexi
  // or stern curve), one whose bend the engine chooses.
  void append(const CurveSegment& segment, bool standard = false);

  std::size_t size() const { return m_count; }
  const CurveSegment& segment(std::size_t i) const { return m_segments[i]; }
  bool isStandard(std::size_t i) const { return m_standard[i]; }
  double start() const { return m_count ? m_segments[0].x0() : 0.0; }
  double end() const { return m_count ? m_segments[m_count - 1].x1() : 0.0; }

  // y at x; x outside the curve's range takes the nearest end's value.
  double value(double x) const { return segmentAt(x).value(clampX(x)); }
  // dy/dx at x. At a joint this is the slope of the piece that starts there.
  double slope(double x) const { return segmentAt(x).slope(clampX(x)); }
  // Both at once, the piece found once.
  Rated valueAndSlope(double x) const {
    const CurveSegment& piece = segmentAt(x);
    const double at = clampX(x);
    return {piece.value(at), piece.slope(at)};
  }
  double secondDerivative(double x) const { return segmentAt(x).secondDerivative(clampX(x)); }
  // The slope at the end of piece i (the left-hand slope at its end point).
  double endSlope(std::size_t i) const { return m_segments[i].slope(m_segments[i].x1()); }
  double startSlope(std::size_t i) const { return m_segments[i].slope(m_segments[i].x0()); }

 private:
  double clampX(double x) const;
  const CurveSegment& segmentAt(double x) const;

  std::array<CurveSegment, kMaxSegments> m_segments{};
  std::array<bool, kMaxSegments> m_standard{};
  std::size_t m_count = 0;
};

}  // namespace kor::shapelib
