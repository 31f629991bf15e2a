/*
 * Reads a number from the front of a text by scanning for the longest prefix that forms one and
 * handing only that prefix to std::from_chars. Whole-number reading uses the same scan, then
 * rounds and clamps the result.
 */
#include "core/text/val.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace kor::text {

double val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  bool anyDigits = i > digitsStart;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    anyDigits = anyDigits || i > fracStart;
  }
  if (!anyDigits) return 0.0;
  std::size_t end = i;
  // An exponent counts only when at least one digit follows it.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t expDigits = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    // With "5e+" this is not reached, so end stays before the "e" and the text reads as 5.
    if (j > expDigits) end = j;
  }
  std::string number(text.substr(start, end - start));
  // std::from_chars accepts a leading minus but not a plus.
  if (!number.empty() && number[0] == '+') number.erase(0, 1);
  double result = 0.0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (ec == std::errc::result_out_of_range) {
    // Too small to hold reads as 0; too large as an infinity.
    const auto e = number.find_first_of("eE");
    // from_chars reports one error for both directions, so the exponent's sign decides: "1e-999"
    // gives 0, "-1e999" minus infinity.
    const bool underflow = e != std::string::npos && number.find('-', e) != std::string::npos;
    if (underflow) return 0.0;
    return number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  }
  (void)ptr;
  return ec == std::errc() ? result : 0.0;
}

long roundHalfEven(double value) {
  // NaN would pass both range tests below and reach the cast.
  if (std::isnan(value)) return 0;
  constexpr double kMax = static_cast<double>(INT32_MAX);
  constexpr double kMin = static_cast<double>(INT32_MIN);
  if (value >= kMax) return INT32_MAX;
  if (value <= kMin) return INT32_MIN;
  return static_cast<long>(std::nearbyint(value));  // default rounding mode: halves to even
}

long valInteger(std::string_view text) { return roundHalfEven(val(text)); }

}  // namespace kor::text
