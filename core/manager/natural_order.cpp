/*
 * Orders two names in one forward pass over both, setting digit run against digit run and
 * otherwise character against character, then turns the three-way answer into the less-than that a
 * sort needs.
 */
#include "core/manager/natural_order.h"

namespace kor::manager {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// -1, 0 or 1 as a reads before, with or after b.
int compareNatural(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      // Leading zeros do not change a number's value.
      while (i < a.size() && a[i] == '0') ++i;
      while (j < b.size() && b[j] == '0') ++j;
      std::size_t endA = i, endB = j;
      while (endA < a.size() && isDigit(a[endA])) ++endA;
      while (endB < b.size() && isDigit(b[endB])) ++endB;
      // With the zeros skipped, the longer run is the larger number, so no run is converted and
      // none can overflow.
      if (endA - i != endB - j) return endA - i < endB - j ? -1 : 1;
      for (; i < endA; ++i, ++j) {
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
      }
      continue;
    }
    const char ca = lower(a[i]), cb = lower(b[j]);
    if (ca != cb) return ca < cb ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace

bool naturalLess(std::string_view a, std::string_view b) {
  const int order = compareNatural(a, b);
  // "a07" and "a7" compare as 0 above, so their bytes decide and only identical names are
  // equivalent.
  return order != 0 ? order < 0 : a < b;
}

}  // namespace kor::manager
