/*
 * Turns a typed length into centimetres, working in layers. The text is upper-cased and searched
 * for unit marks, the combination found picks a branch, and the part in front of a mark goes to
 * the number reader, which handles fractions and leaves plain numbers to std::from_chars. Values
 * stay in double until the public functions narrow them to float. Failures travel upwards as error
 * values with a code and a short message, and only the outermost length reader swaps that message
 * for the full one.
 */
#include "core/units/length_parse.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace kor::units {
namespace {

constexpr double kCmPerInch = 2.54;

// An unlisted code becomes a type mismatch, in the returned code as well as in the message.
Error shortError(int code) {
  switch (code) {
    case kErrorOverflow:
      return {"Overflow", "K.O.R. Error", code};
    case kErrorDivisionByZero:
      return {"Division by zero", "K.O.R. Error", code};
    case kErrorInvalidArgument:
      return {"Invalid procedure call or argument", "K.O.R. Error", code};
    default:
      return {"Type mismatch", "K.O.R. Error", kErrorTypeMismatch};
  }
}

std::string_view trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number in plain decimal form: [+-] digits [. digits] [(e|E) [+-] digits],
// at least one mantissa digit. Anything else, "inf" and "nan" included, is a
// type mismatch. Values beyond the double range overflow; tiny ones read as 0.
Result<double> plainNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissaStart = i;
  // Together with the exponent this gives the size of the value without converting it: "123"
  // counts 3, "0.5" counts 0 and "0.001" counts -2.
  long leadingMagnitude = 0;  // decimal position of the first significant digit
  bool significant = false;
  std::size_t digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
    if (significant || text[i] != '0') {
      significant = true;
      ++leadingMagnitude;
    }
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i, ++digits) {
      if (!significant) {
        if (text[i] != '0')
          significant = true;
        else
          --leadingMagnitude;
      }
    }
  }
  if (digits == 0) return shortError(kErrorTypeMismatch);
  const std::size_t mantissaEnd = i;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    const std::size_t expStart = i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      // Further digits are still consumed but no longer added, so a long run of them cannot
      // overflow the integer; the exponent stays below 1000000.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (i == expStart) return shortError(kErrorTypeMismatch);
    if (negativeExponent) exponent = -exponent;
  }
  // The whole text must be used up, so "12x" is an error and not 12.
  if (i != text.size()) return shortError(kErrorTypeMismatch);
  // The sign of a zero is kept because the callers test it: "-0 1/2" has to come out as -0.5.
  if (!significant) return negative ? -0.0 : 0.0;

  // from_chars takes no "+" sign and ignores the locale's decimal separator.
  std::string number(text.substr(mantissaStart, mantissaEnd - mantissaStart));
  number += 'e';
  number += std::to_string(exponent);
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // from_chars gives the same error for too large and too small. "1e999" sums to 1 + 999, an
    // overflow; "0.001e-400" sums to -2 - 400 and reads as 0.
    if (leadingMagnitude + exponent > 0) return shortError(kErrorOverflow);
    value = 0;
  } else if (ec != std::errc()) {
    return shortError(kErrorTypeMismatch);
  }
  return negative ? -value : value;
}

// ParseNumber at double precision, so that unit arithmetic rounds once.
Result<double> parseNumberExact(std::string_view text) {
  text = trim(text);
  // This also lets "ft 6in" be read, since the empty text before the feet mark counts as 0 feet.
  if (text.empty()) return 0.0;
  if (text.find('/') == std::string_view::npos) return plainNumber(text);

  // "w n/d": the whole number's sign applies to the fraction too.
  double whole = 0;
  std::string_view rest = text;
  if (const std::size_t space = text.find(' '); space != std::string_view::npos) {
    const auto w = plainNumber(text.substr(0, space));
    if (!w) return w.error();
    whole = *w;
    rest = trim(text.substr(space + 1));
  }
  double fraction = 0;
  if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
    const auto numerator = plainNumber(trim(rest.substr(0, slash)));
    if (!numerator) return numerator.error();
    const auto denominator = plainNumber(trim(rest.substr(slash + 1)));
    if (!denominator) return denominator.error();
    // Tested after conversion, so a denominator too small for a double, which reads as 0, is
    // caught as well.
    if (*denominator == 0) return shortError(kErrorDivisionByZero);
    fraction = *numerator / *denominator;
  } else {
    return shortError(kErrorTypeMismatch);
  }
  // signbit sees the minus of "-0", which a comparison with 0 would miss.
  return std::signbit(whole) ? whole - fraction : whole + fraction;
}

// A result must be a finite single-precision number.
Result<float> toSingle(double value) {
  // Written as a negated "<=" so that NaN, which fails every comparison, is rejected too.
  if (!(std::fabs(value) <= FLT_MAX)) return shortError(kErrorOverflow);
  return static_cast<float>(value);
}

constexpr auto npos = std::string::npos;

Result<double> parseLengthExact(std::string_view typed, ParseContext context, double planLength,
                                double foilLength) {
  // A private copy, because the case is changed below. An exponent's "e" is raised as well, which
  // plainNumber accepts.
  std::string text(typed);
  // ASCII only: unit letters are ASCII, and the locale must not matter.
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  const std::size_t ft = text.find("FT");
  const std::size_t in = text.find("IN");
  const std::size_t cm = text.find("CM");
  const std::size_t pct = text.find('%');
  const std::size_t mm = text.find("MM");
  // Because of this overlap, a branch that requires !hasM also rules out centimetres and
  // millimetres.
  const std::size_t m = text.find('M');  // also the M of "CM" or "MM"
  const bool hasFt = ft != npos, hasIn = in != npos, hasCm = cm != npos, hasPct = pct != npos,
             hasMm = mm != npos, hasM = m != npos;
  const auto before = [&text](std::size_t pos) { return std::string_view(text).substr(0, pos); };

  const bool midContext = context == ParseContext::PlanMid || context == ParseContext::FoilMid;
  // Half the board length moves the origin from the middle to the stern: on a 200 cm board "10cm"
  // becomes 110. In the length contexts it is 0.
  const double midOffset = context == ParseContext::PlanMid   ? planLength / 2
                           : context == ParseContext::FoilMid ? foilLength / 2
                                                              : 0.0;
  // The offset is already in centimetres, so it is added after scaling. An error passes through
  // unchanged.
  const auto measured = [&](const Result<double>& value, double scale) -> Result<double> {
    if (!value) return value.error();
    return *value * scale + midOffset;
  };

  if (hasFt && hasIn && !hasCm && !hasPct && !hasM) {
    // Besides rejecting "2in 1ft", this keeps the unsigned subtraction for the inches' length from
    // wrapping around.
    if (in < ft) return shortError(kErrorInvalidArgument);
    const auto feet = parseNumberExact(before(ft));
    if (!feet) return feet.error();
    const auto inches = parseNumberExact(std::string_view(text).substr(ft + 2, in - ft - 2));
    if (!inches) return inches.error();
    // Whole feet, halves to even; a negative length is negative as a whole, so
    // "-1ft 2in" is -14 inches.
    const double wholeFeet = std::nearbyint(*feet);
    // nearbyint keeps the sign of a zero, so "-0ft 6in" is -6 inches. "6ft 2 1/2in" gives 72 + 2.5
    // = 74.5 inches, or 189.23 cm.
    const double total =
        std::signbit(wholeFeet) ? wholeFeet * 12 - *inches : wholeFeet * 12 + *inches;
    return total * kCmPerInch + midOffset;
  }
  // Feet on their own are not rounded to whole feet: "5.5ft" is 167.64 cm.
  if (hasFt && !hasIn && !hasCm && !hasPct && !hasM) {
    return measured(parseNumberExact(before(ft)), 12 * kCmPerInch);
  }
  if (hasIn && !hasFt && !hasCm && !hasPct && !hasM) {
    return measured(parseNumberExact(before(in)), kCmPerInch);
  }
  // In "50cm" the first M follows the C, so m is greater than cm; in "1m50cm" it comes earlier.
  // This has to precede the general centimetre case further down.
  if (hasCm && !hasFt && !hasIn && !hasPct && !hasMm && m < cm) {
    // Metres and centimetres together ("1m50cm") are not read.
    return shortError(kErrorTypeMismatch);
  }
  if (!hasFt && !hasIn && !hasCm && !hasPct && !hasMm && hasM) {
    return measured(parseNumberExact(before(m)), 100);
  }
  if (!hasFt && !hasIn && !hasCm && !hasPct && hasMm) {
    return measured(parseNumberExact(before(mm)), 0.1);
  }
  if (hasPct && !hasFt && !hasIn && !hasCm && !hasM) {
    // A percentage is a position along the board, from the stern; it means
    // nothing for a plain length, which then reads as 0.
    if (!midContext) return 0.0;
    const auto percent = parseNumberExact(before(pct));
    if (!percent) return percent.error();
    const double length = context == ParseContext::PlanMid ? planLength : foilLength;
    // No middle offset here, as the percentage already counts from the stern: "25%" of 200 cm is
    // 50.
    return *percent / 100 * length;
  }
  // Other units may still be present. "5ft 3cm" hands over "5FT 3", which the number reader
  // rejects as a type mismatch.
  if (hasCm) return measured(parseNumberExact(before(cm)), 1);
  // A bare number is taken as centimetres. A mix such as "5ft 2m" also arrives here whole and
  // fails on its letters.
  return measured(parseNumberExact(text), 1);
}

}  // namespace

Error parseLengthError(std::string_view errorText, int code) {
  return Error{
      "There has been an error obtaining a value from one of the text boxes. Please check all "
      "measurements entered and remember to include either 'Ft' and 'In' or 'cm' or 'in' or "
      "'%'. This error cannot be corrected, the error was '" +
          std::string(errorText) + "'.",
      "K.O.R. Error", code};
}

Result<float> ParseNumber(std::string_view text) {
  const auto value = parseNumberExact(text);
  if (!value) return value.error();
  return toSingle(*value);
}

Result<float> readLength(std::string_view text, ParseContext context, double planLength,
                         double foilLength) {
  const auto value = parseLengthExact(text, context, planLength, foilLength);
  if (!value) return value.error();
  // The range check applies to the centimetres, not to the number typed: "1e37m" becomes 1e39 and
  // overflows.
  return toSingle(*value);
}

Result<float> ParseLength(std::string_view text, ParseContext context, double planLength,
                          double foilLength) {
  auto value = readLength(text, context, planLength, foilLength);
  // Only the wording changes; the code is kept, so a caller can still tell the kinds of failure
  // apart.
  if (!value) return parseLengthError(value.error().message, value.error().code);
  return value;
}

}  // namespace kor::units
