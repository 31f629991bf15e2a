#include "core/text/number_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <vector>

namespace kor::text {
namespace {

// A finite number as decimal digits: |value| = 0.digits x 10^pointPos, so
// pointPos is the count of digits before the decimal point. No leading zeros;
// empty digits mean zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int pointPos = 0;
};

// Reads the digits and exponent of a text in std::to_chars' scientific form
// ("-1.2345e+02").
Decimal decimalFromScientific(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  int exponent = 0;
  if (i < text.size()) {
    std::string_view e = text.substr(i + 1);
    if (!e.empty() && e[0] == '+') e.remove_prefix(1);
    std::from_chars(e.data(), e.data() + e.size(), exponent);
  }
  d.pointPos = exponent + 1;
  const std::size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    d.digits.clear();
    d.pointPos = 0;
  } else {
    d.digits.erase(0, first);
    d.pointPos -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
  }
  return d;
}

// Rounds to `decimals` fraction digits, half away from zero, and splits the
// result into whole digits (no leading zeros) and exactly `decimals` fraction digits.
void roundDecimal(Decimal d, int decimals, std::string& whole, std::string& fraction) {
  const int keep = d.pointPos + decimals;
  if (d.digits.empty() || keep < 0) {
    d.digits.clear();
  } else if (keep < static_cast<int>(d.digits.size())) {
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
        d.digits[static_cast<std::size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.pointPos;
      }
    }
  }
  auto digitAt = [&d](int j) -> char {
    if (j < 0 || j >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(j)];
  };
  whole.clear();
  for (int j = 0; j < d.pointPos; ++j) whole += digitAt(j);
  const std::size_t first = whole.find_first_not_of('0');
  whole.erase(0, first == std::string::npos ? whole.size() : first);
  fraction.clear();
  for (int j = d.pointPos; j < d.pointPos + decimals; ++j) fraction += digitAt(j);
}

struct Token {
  enum Kind { Always, Significant, Point, Literal } kind;
  std::string text;  // for literals
};

struct Picture {
  std::vector<Token> tokens;
  bool percent = false;
  bool grouping = false;
};

Picture parsePicture(std::string_view picture) {
  Picture p;
  bool seenPoint = false;
  auto literal = [&p](std::string text) { p.tokens.push_back({Token::Literal, std::move(text)}); };
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const char c = picture[i];
    if (c == '0') {
      p.tokens.push_back({Token::Always, {}});
    } else if (c == '#') {
      p.tokens.push_back({Token::Significant, {}});
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      p.tokens.push_back({Token::Point, {}});
    } else if (c == ',' && !seenPoint) {
      p.grouping = true;
    } else if (c == '%') {
      p.percent = true;
      literal("%");
    } else if (c == '\\' && i + 1 < picture.size()) {
      literal(std::string(1, picture[++i]));
    } else if (c == '"') {
      const std::size_t close = picture.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? picture.size() : close;
      literal(std::string(picture.substr(i + 1, end - i - 1)));
      i = end;
    } else {
      literal(std::string(1, c));
    }
  }
  return p;
}

std::string applyPicture(Decimal value, std::string_view pictureText) {
  if (pictureText.empty()) pictureText = "0.##############";
  const Picture picture = parsePicture(pictureText);
  if (picture.percent && !value.digits.empty()) value.pointPos += 2;

  // Where the whole-number part ends: at the decimal point, or the end.
  std::size_t pointIndex = picture.tokens.size();
  for (std::size_t i = 0; i < picture.tokens.size(); ++i) {
    if (picture.tokens[i].kind == Token::Point) {
      pointIndex = i;
      break;
    }
  }
  std::vector<std::size_t> wholeSlots;
  std::vector<std::size_t> fractionSlots;
  for (std::size_t i = 0; i < picture.tokens.size(); ++i) {
    const auto kind = picture.tokens[i].kind;
    if (kind != Token::Always && kind != Token::Significant) continue;
    (i < pointIndex ? wholeSlots : fractionSlots).push_back(i);
  }

  std::string whole;
  std::string fraction;
  roundDecimal(value, static_cast<int>(fractionSlots.size()), whole, fraction);
  const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string::npos;

  // Whole digits: at least as many as there are placeholders from the first "0" on.
  std::size_t minDigits = 0;
  for (std::size_t k = 0; k < wholeSlots.size(); ++k) {
    if (picture.tokens[wholeSlots[k]].kind == Token::Always) {
      minDigits = wholeSlots.size() - k;
      break;
    }
  }
  if (whole.size() < minDigits) whole.insert(0, minDigits - whole.size(), '0');

  // Each whole digit with the group separator that follows it.
  std::vector<std::string> wholeDigits;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    std::string digit(1, whole[i]);
    const std::size_t fromRight = whole.size() - 1 - i;
    if (picture.grouping && fromRight > 0 && fromRight % 3 == 0) digit += ',';
    wholeDigits.push_back(std::move(digit));
  }

  // Fill the placeholders from the right; the leftmost one takes every extra digit.
  std::vector<std::string> slotText(picture.tokens.size());
  std::string unplaced;
  {
    std::size_t next = wholeDigits.size();
    for (std::size_t k = wholeSlots.size(); k-- > 0;) {
      if (k == 0) {
        std::string all;
        for (std::size_t j = 0; j < next; ++j) all += wholeDigits[j];
        slotText[wholeSlots[k]] = all;
        next = 0;
      } else if (next > 0) {
        slotText[wholeSlots[k]] = wholeDigits[--next];
      }
    }
    for (std::size_t j = 0; j < next; ++j) unplaced += wholeDigits[j];
  }
  // Fraction: trailing "#" places print nothing for a zero digit.
  std::size_t fractionEnd = 0;
  for (std::size_t k = 0; k < fractionSlots.size(); ++k) {
    if (picture.tokens[fractionSlots[k]].kind == Token::Always || fraction[k] != '0') {
      fractionEnd = k + 1;
    }
  }
  for (std::size_t k = 0; k < fractionEnd; ++k) slotText[fractionSlots[k]] = fraction[k];

  std::string out;
  if (value.negative && !isZero) out += '-';
  for (std::size_t i = 0; i < picture.tokens.size(); ++i) {
    // A picture with no whole-number placeholders still shows the whole digits,
    // just before the decimal point (or at its end).
    if (i == pointIndex) out += unplaced;
    const Token& token = picture.tokens[i];
    switch (token.kind) {
      case Token::Literal:
        out += token.text;
        break;
      case Token::Point:
        out += '.';
        break;
      default:
        out += slotText[i];
        break;
    }
  }
  if (pointIndex == picture.tokens.size()) out += unplaced;
  return out;
}

std::string nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

}  // namespace

std::string formatNumber(double value, std::string_view picture) {
  if (!std::isfinite(value)) return nonFinite(value);
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  return applyPicture(decimalFromScientific(std::string_view(buffer, result.ptr - buffer)),
                      picture);
}

std::string formatSingle(float value, std::string_view picture) {
  if (!std::isfinite(value)) return nonFinite(value);
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return applyPicture(decimalFromScientific(std::string_view(buffer, result.ptr - buffer)),
                      picture);
}

}  // namespace kor::text
