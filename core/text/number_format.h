#pragma once
// Numeric picture formats such as "####0.00", "#0.00%" and "$#,##0.00".
//
// Picture rules:
//   "0"  a digit that is always printed (leading or trailing zeros included);
//   "#"  a digit printed only when significant: "####" prints nothing for 0
//        and "#.##" drops trailing fraction zeros;
//   "."  the decimal point (the first one; always "." whatever the locale);
//        printed even when no fraction digit follows it, so "##.#" shows 5 as "5.";
//   ","  in the whole-number part: group the digits by thousands;
//   "%"  multiply by 100 and print a percent sign where it stands;
//   "\x" or "text in double quotes": literal characters;
//   anything else is copied as it stands ("$", " ltrs", "Kg").
// More whole digits than the picture has placeholders are all printed. The value
// is rounded to the picture's decimals half away from zero, on its decimal
// digits (so 0.125 with two decimals is 0.13), a negative value gets a leading
// "-" in front of the whole text, and a value that rounds to zero has no sign.
// NaN and infinities print as "NaN", "Inf" and "-Inf" whatever the picture.

#include <string>
#include <string_view>

namespace kor::text {

// The value is read as its 15 significant decimal digits, so that results of
// arithmetic a few units off in the last binary place round as their decimal
// value does (1.005 with two decimals is 1.01).
std::string formatNumber(double value, std::string_view picture);

// For single-precision values: the value is read as the shortest decimal text
// that reads back as the same float (a typed 1.005 stored as a float shows as
// 1.01, not as the 1.00499999... that the float holds exactly).
std::string formatSingle(float value, std::string_view picture);

}  // namespace kor::text
