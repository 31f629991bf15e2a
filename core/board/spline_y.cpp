#include "core/board/spline_y.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace kor::board {

Single SPLINE_Y(Single x, int n, std::span<const Single> xs, std::span<const Single> ys,
                Integer startFlag, Integer endFlag, Single a1, Single a2) {
  if (n < 2 || n > kSplineMaxPoints) return 0;
  const auto count = static_cast<std::size_t>(n);
  if (xs.size() <= count || ys.size() <= count) return 0;
  for (std::size_t i = 1; i < count; ++i) {
    if (!(xs[i] < xs[i + 1])) return 0;  // also rejects NaN
  }

  // Interval widths h and chord slopes d, indexed by the interval's first point.
  std::array<double, kSplineMaxPoints + 1> h{}, d{};
  for (std::size_t i = 1; i < count; ++i) {
    h[i] = double{xs[i + 1]} - double{xs[i]};
    d[i] = (double{ys[i + 1]} - double{ys[i]}) / h[i];
  }

  // Slopes m at the points from the tridiagonal system lower*m[i-1] +
  // diag*m[i] + upper*m[i+1] = rhs: a clamped end fixes its slope, a natural
  // end has zero second derivative, an inner point matches the curvature of
  // its two pieces.
  std::array<double, kSplineMaxPoints + 1> lower{}, diag{}, upper{}, rhs{}, m{};
  if (isSet(startFlag)) {
    diag[1] = 1;
    rhs[1] = std::tan(double{a1});
  } else {
    diag[1] = 2;
    upper[1] = 1;
    rhs[1] = 3 * d[1];
  }
  for (std::size_t i = 2; i < count; ++i) {
    lower[i] = 1 / h[i - 1];
    diag[i] = 2 * (1 / h[i - 1] + 1 / h[i]);
    upper[i] = 1 / h[i];
    rhs[i] = 3 * (d[i - 1] / h[i - 1] + d[i] / h[i]);
  }
  if (isSet(endFlag)) {
    diag[count] = 1;
    rhs[count] = std::tan(double{a2});
  } else {
    lower[count] = 1;
    diag[count] = 2;
    rhs[count] = 3 * d[count - 1];
  }
  // Thomas algorithm; the system is diagonally dominant, so no pivoting.
  for (std::size_t i = 2; i <= count; ++i) {
    const double w = lower[i] / diag[i - 1];
    diag[i] -= w * upper[i - 1];
    rhs[i] -= w * rhs[i - 1];
  }
  m[count] = rhs[count] / diag[count];
  for (std::size_t i = count - 1; i >= 1; --i) m[i] = (rhs[i] - upper[i] * m[i + 1]) / diag[i];

  std::size_t k = 1;
  while (k + 1 < count && double{x} > double{xs[k + 1]}) ++k;
  const double t = (double{x} - double{xs[k]}) / h[k];
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double y = (2 * t3 - 3 * t2 + 1) * ys[k] + (t3 - 2 * t2 + t) * h[k] * m[k] +
                   (-2 * t3 + 3 * t2) * ys[k + 1] + (t3 - t2) * h[k] * m[k + 1];
  return static_cast<Single>(y);
}

}  // namespace kor::board
