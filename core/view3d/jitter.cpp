/*
 * Builds the sample points of a level from two digit-reversed sequences, then moves them all by
 * their mean.
 */
#include "core/view3d/jitter.h"

#include <algorithm>
#include <array>

namespace kor::view3d {

namespace {

double halton(int index, int base) {
  double result = 0.0;
  double fraction = 1.0 / base;
  for (int i = index; i > 0; i /= base) {
    // Mirrors the index's digits behind the point: 6 is 110 in base 2, giving 0/2 + 1/4 + 1/8 =
    // 0.375.
    result += fraction * (i % base);
    fraction /= base;
  }
  return result;
}

}  // namespace

int jitterSampleCount(int level) {
  static constexpr std::array<int, 7> kCounts = {2, 3, 4, 8, 15, 24, 66};
  return kCounts[static_cast<std::size_t>(std::clamp(level, 0, 6))];
}

std::vector<std::pair<float, float>> jitterOffsets(int level) {
  const int count = jitterSampleCount(level);
  std::vector<std::pair<double, double>> points;
  double meanX = 0.0, meanY = 0.0;
  // Starts at 1 because index 0 gives 0 in both bases.
  for (int i = 1; i <= count; ++i) {
    points.emplace_back(halton(i, 2), halton(i, 3));
    meanX += points.back().first / count;
    meanY += points.back().second / count;
  }
  // Needs a second pass, as the mean is known only after the last point. Level 0 gives about
  // (0.125, -0.167) and (-0.125, 0.167).
  std::vector<std::pair<float, float>> offsets;
  for (const auto& [x, y] : points) {
    offsets.emplace_back(static_cast<float>(x - meanX), static_cast<float>(y - meanY));
  }
  return offsets;
}

}  // namespace kor::view3d
