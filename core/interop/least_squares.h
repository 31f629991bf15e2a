#pragma once
// A small bounded Levenberg–Marquardt solver for the import's curve and
// section fits: a handful of parameters, a few dozen to a few hundred
// residuals, the Jacobian by forward differences.

#include <functional>
#include <span>
#include <vector>

namespace kor::interop {

// Fills residuals (of the size given to fitLeastSquares) for the parameters.
using ResidualFunction =
    std::function<void(std::span<const double> parameters, std::span<double> residuals)>;

struct LeastSquaresBounds {
  std::vector<double> lower, upper;  // one per parameter
};

// Minimises the sum of squared residuals from `start`, every parameter held
// within its bounds; gives the best parameters found.
std::vector<double> fitLeastSquares(const ResidualFunction& residuals, std::vector<double> start,
                                    std::size_t residualCount, const LeastSquaresBounds& bounds,
                                    int maxIterations = 60);

}  // namespace kor::interop
