/*
 * Formats a number and trims it: at two decimals 2.50 gives 2.5 and -0.001 gives 0.
 */
#include "core/interop/decimal_text.h"

#include <charconv>

namespace kor::interop {

std::string decimalText(double value, int decimals) {
  char text[64];
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  if (error != std::errc()) return "0";
  std::string s(text, end);
  // With no decimals there is no point, and 100 keeps its zeros.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

}  // namespace kor::interop
