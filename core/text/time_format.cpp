/*
 * Reduces a number of seconds to whole seconds within one day and splits that into two-digit
 * fields.
 */
#include "core/text/time_format.h"

#include <cmath>

namespace kor::text {

std::string formatTime(double seconds) {
  constexpr double kSecondsPerDay = 86400.0;
  if (!std::isfinite(seconds)) return "00:00:00";
  // Rounding comes before the wrap, so 86399.6 gives 0 rather than 24 hours.
  double ofDay = std::fmod(std::round(seconds), kSecondsPerDay);
  if (ofDay < 0) ofDay += kSecondsPerDay;
  const int total = static_cast<int>(ofDay);  // 0 to 86399
  const auto twoDigits = [](int n) {
    return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
  };
  return twoDigits(total / 3600) + ":" + twoDigits(total / 60 % 60) + ":" + twoDigits(total % 60);
}

}  // namespace kor::text
