#pragma once
// Gauss–Legendre rules on [0, 1]: nodes and weights (weights sum to 1). The
// 3-point rule integrates polynomials up to degree 5 exactly, which covers the
// area term of a cubic Bezier; the 8-point rule is used for arc lengths.

#include <array>

namespace kor::shapelib {

struct GaussRule3 {
  static constexpr std::array<double, 3> nodes{0.1127016653792583, 0.5, 0.8872983346207417};
  static constexpr std::array<double, 3> weights{5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
};

struct GaussRule8 {
  static constexpr std::array<double, 8> nodes{
      0.0198550717512319, 0.1016667612931866, 0.2372337950418355, 0.4082826787521751,
      0.5917173212478249, 0.7627662049581645, 0.8983332387068135, 0.9801449282487682};
  static constexpr std::array<double, 8> weights{
      0.0506142681451881, 0.1111905172266872, 0.1568533229389437, 0.1813418916891810,
      0.1813418916891810, 0.1568533229389437, 0.1111905172266872, 0.0506142681451881};
};

// Composite rule over [a, b] split into `panels` equal panels, three nodes each.
template <class F>
double integrateGauss3(F&& f, double a, double b, int panels) {
  if (!(b > a) || panels < 1) return 0.0;
  const double h = (b - a) / panels;
  double sum = 0.0;
  for (int p = 0; p < panels; ++p) {
    const double x0 = a + h * p;
    double panel = 0.0;
    for (int k = 0; k < 3; ++k) panel += GaussRule3::weights[k] * f(x0 + h * GaussRule3::nodes[k]);
    sum += panel;
  }
  return sum * h;
}

}  // namespace kor::shapelib
