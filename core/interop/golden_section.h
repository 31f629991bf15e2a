#pragma once
// One-dimensional searches of the .brd measures and the import: the least of a
// function over an interval, by golden-section steps, after even samples where
// the function may have more than one dip.

#include <algorithm>

namespace kor::interop {

// The x in [a, b] where f is least, f taken to have one dip there.
template <class F>
double goldenMinimum(const F& f, double a, double b, int steps = 50) {
  constexpr double kGolden = 0.6180339887498949;
  for (int i = 0; i < steps; ++i) {
    const double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
    if (f(c) < f(d)) {
      b = d;
    } else {
      a = c;
    }
  }
  return 0.5 * (a + b);
}

// The x in [from, to] where f is least: the best of `samples` + 1 evenly
// spaced samples, refined by golden-section steps between its neighbours (the
// sample itself when the refinement does no better).
template <class F>
double sampledMinimum(const F& f, double from, double to, int samples, int steps = 50) {
  samples = std::max(samples, 1);
  double bestX = from, best = f(from);
  for (int i = 1; i <= samples; ++i) {
    const double x = from + (to - from) * i / samples;
    const double v = f(x);
    if (v < best) best = v, bestX = x;
  }
  const double h = (to - from) / samples;
  const double refined =
      goldenMinimum(f, std::max(from, bestX - h), std::min(to, bestX + h), steps);
  return f(refined) < best ? refined : bestX;
}

}  // namespace kor::interop
