/*
 * Evaluates an angle and its rate of change from two ramps that meet at the maximum. The
 * constructor orders the positions and bounds the angle, and both queries rely on that: they pick
 * a ramp by position and scale the shared curve in ramp() or its derivative in rampRate().
 */
#include "core/shapelib/vee_profile.h"

#include <algorithm>
#include <cmath>

namespace kor::shapelib {

namespace {
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
// Keeps tan() of the angle finite and meaningful.
constexpr double kMaxVeeDegrees = 80.0;
}  // namespace

VeeProfile::VeeProfile(double start, double maxPosition, double end, double maxAngleDegrees,
                       int smoothing)
    : m_smoothing(smoothingOf(smoothing)) {
  // The maximum comes first because the other two fall back to it and are held against it: 50, 40,
  // 30 becomes 40, 40, 40.
  m_max = finiteOr(maxPosition, 0.0);
  m_start = std::min(finiteOr(start, m_max), m_max);
  m_end = std::max(finiteOr(end, m_max), m_max);
  m_angle = std::clamp(finiteOr(maxAngleDegrees, 0.0), -kMaxVeeDegrees, kMaxVeeDegrees);
}

VeeProfile::Smoothing VeeProfile::smoothingOf(int stored) {
  if (stored == 0) return Smoothing::Linear;
  if (stored == 1) return Smoothing::SemiSmoothed;
  return Smoothing::Smoothed;
}

double VeeProfile::ramp(double u) const {
  switch (m_smoothing) {
    case Smoothing::Linear:
      return u;
    case Smoothing::SemiSmoothed:
      return u * (2.0 - u);
    case Smoothing::Smoothed:
      break;
  }
  return u * u * (3.0 - 2.0 * u);
}

double VeeProfile::rampRate(double u) const {
  switch (m_smoothing) {
    case Smoothing::Linear:
      return 1.0;
    case Smoothing::SemiSmoothed:
      return 2.0 - 2.0 * u;
    case Smoothing::Smoothed:
      break;
  }
  return 6.0 * u * (1.0 - u);
}

double VeeProfile::angleDegrees(double x) const {
  // Written negated so that a NaN x gives 0 too.
  if (m_angle == 0.0 || !(x >= m_start) || x > m_end) return 0.0;
  // Here m_start <= x < m_max, so the divisor cannot be zero.
  if (x < m_max) return m_angle * ramp((x - m_start) / (m_max - m_start));
  if (m_end > m_max) return m_angle * ramp((m_end - x) / (m_end - m_max));
  return m_angle;  // x == maximum == end
}

double VeeProfile::rateDegrees(double x) const {
  if (m_angle == 0.0 || !(x >= m_start) || x > m_end) return 0.0;
  if (x < m_max) return m_angle * rampRate((x - m_start) / (m_max - m_start)) / (m_max - m_start);
  // u shrinks as x grows, hence the minus: linear, 6 degrees, maximum 40, end 100 gives -0.1 per
  // cm.
  if (m_end > m_max) return -m_angle * rampRate((m_end - x) / (m_end - m_max)) / (m_end - m_max);
  return 0.0;
}

}  // namespace kor::shapelib
