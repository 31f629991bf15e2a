#pragma once
// Val: the number at the start of a text. Leading blanks are skipped, then an
// optional sign, digits, one decimal point (always '.') and an exponent are
// read up to the first character that cannot continue the number. A text that
// does not begin with a number gives 0, so "12 Kg", "7°" and "30%" read as
// 12, 7 and 30.

#include <string_view>

namespace kor::text {

double val(std::string_view text);

// Val rounded to the nearest whole number, halves to even, as stored Integer
// settings are read; clamped to the range of a 32-bit integer.
long roundHalfEven(double value);
long valInteger(std::string_view text);

}  // namespace kor::text
