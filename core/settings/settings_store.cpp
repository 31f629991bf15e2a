/*
 * Compares names byte by byte after lowering A to Z, independent of locale; names of different
 * length never match.
 */
#include "core/settings/settings_store.h"

#include <algorithm>

namespace kor::settings {
namespace {

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

}  // namespace kor::settings
