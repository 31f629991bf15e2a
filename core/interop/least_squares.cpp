/*
 * Lowers a sum of squares by repeating one cycle: estimate the Jacobian by nudging one parameter
 * at a time, solve the damped normal equations for a step, clamp it into the bounds, and keep it
 * only if the cost falls. The damping carries over between cycles, easing after a success and
 * stiffening after a failure.
 */
#include "core/interop/least_squares.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

namespace kor::interop {

namespace {

// Needs a lower and an upper bound for each parameter, with lower not above upper; std::clamp is
// undefined otherwise.
void clampInto(std::vector<double>& p, const LeastSquaresBounds& bounds) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    p[i] = std::clamp(p[i], bounds.lower[i], bounds.upper[i]);
  }
}

double cost(const Eigen::VectorXd& r) { return r.squaredNorm(); }

}  // namespace

std::vector<double> fitLeastSquares(const ResidualFunction& residuals, std::vector<double> start,
                                    std::size_t residualCount, const LeastSquaresBounds& bounds,
                                    int maxIterations) {
  const std::size_t n = start.size();
  if (n == 0 || residualCount == 0) return start;
  clampInto(start, bounds);
  std::vector<double> p = start, trial(n);
  Eigen::VectorXd r(static_cast<Eigen::Index>(residualCount));
  Eigen::VectorXd rTrial(r.size()), rStep(r.size());
  Eigen::MatrixXd jacobian(r.size(), static_cast<Eigen::Index>(n));
  const auto evaluate = [&](const std::vector<double>& at, Eigen::VectorXd& out) {
    residuals(at, std::span<double>(out.data(), residualCount));
    for (Eigen::Index i = 0; i < out.size(); ++i) {
      // A NaN in the starting cost would fail the loop test and end the fit at once; a large
      // finite value lets it move away.
      if (!std::isfinite(out[i])) out[i] = 1e6;
    }
  };
  evaluate(p, r);
  double current = cost(r);
  double lambda = 1e-3;
  for (int iteration = 0; iteration < maxIterations && current > 1e-24; ++iteration) {
    for (std::size_t j = 0; j < n; ++j) {
      trial = p;
      const double range = bounds.upper[j] - bounds.lower[j];
      // Scaled to the parameter: a value of 100 with a range of 500 is nudged by 0.00005.
      double h = 1e-7 * std::max({1.0, std::abs(p[j]), range});
      // Step inwards at an upper bound.
      if (trial[j] + h > bounds.upper[j]) h = -h;
      trial[j] += h;
      evaluate(trial, rStep);
      jacobian.col(static_cast<Eigen::Index>(j)) = (rStep - r) / h;
    }
    const Eigen::MatrixXd normal = jacobian.transpose() * jacobian;
    const Eigen::VectorXd gradient = jacobian.transpose() * r;
    bool improved = false;
    for (int attempt = 0; attempt < 12 && !improved; ++attempt) {
      Eigen::MatrixXd damped = normal;
      for (Eigen::Index d = 0; d < damped.rows(); ++d) {
        // The floor keeps the diagonal above zero for a parameter that has no effect on the
        // residuals.
        damped(d, d) += lambda * std::max(normal(d, d), 1e-12);
      }
      const Eigen::VectorXd step = damped.ldlt().solve(-gradient);
      for (std::size_t j = 0; j < n; ++j) trial[j] = p[j] + step[static_cast<Eigen::Index>(j)];
      clampInto(trial, bounds);
      evaluate(trial, rTrial);
      const double next = cost(rTrial);
      if (next < current) {
        const bool converged = current - next < 1e-12 * current;
        p = trial;
        r = rTrial;
        current = next;
        lambda = std::max(lambda / 3.0, 1e-12);
        improved = true;
        if (converged) return p;
      } else {
        // Twelve failures in a row raise the damping about 17 million times; if even such short
        // steps don't help, the fit stops.
        lambda *= 4.0;
      }
    }
    if (!improved) break;
  }
  return p;
}

}  // namespace kor::interop
