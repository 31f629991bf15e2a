#pragma once
// VeeProfile: the bottom's V angle along the board. Zero before the start,
// rising to the maximum angle at the maximum position, falling back to zero at
// the end, zero after it. The smoothing kind shapes the ramps (u runs 0 -> 1
// from the zero end of a ramp to the maximum):
//   0 linear          u                 kinks at start, maximum and end
//   1 semi-smoothed   u (2 - u)         rounded over the maximum only
//   2 smoothed        u^2 (3 - 2u)      rounded everywhere (C1)
// -1 (converted older boards) and any other value read as 2.

namespace kor::shapelib {

class VeeProfile {
 public:
  enum class Smoothing { Linear = 0, SemiSmoothed = 1, Smoothed = 2 };

  VeeProfile() = default;
  // Positions in cm from the stern, angle in degrees. Positions out of order
  // are put in order around the maximum position.
  VeeProfile(double start, double maxPosition, double end, double maxAngleDegrees, int smoothing);

  static Smoothing smoothingOf(int stored);

  double angleDegrees(double x) const;
  // How fast the angle changes along the board at x, degrees per cm (the
  // rate of the ramp x lies on; 0 where the angle holds).
  double rateDegrees(double x) const;
  // Where the V begins and ends (cm from the stern), as put in order.
  double start() const { return m_start; }
  double end() const { return m_end; }

 private:
  double ramp(double u) const;
  double rampRate(double u) const;  // d ramp / du

  double m_start = 0, m_max = 0, m_end = 0, m_angle = 0;
  Smoothing m_smoothing = Smoothing::Smoothed;
};

}  // namespace kor::shapelib
