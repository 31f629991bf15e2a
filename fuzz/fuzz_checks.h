#pragma once
// The checks of the fuzz targets: a failed one stops the run where it
// failed, as a crash libFuzzer records.
#include <cmath>

namespace kor::fuzzing {

inline void require(bool ok) {
  if (!ok) __builtin_trap();
}

inline void requireFinite(double v) { require(std::isfinite(v)); }

}  // namespace kor::fuzzing
