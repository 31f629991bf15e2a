/*
 * Reads numbers typed with either a comma or a dot as decimal mark. plainNumber does the parsing
 * and yields digits with an optional minus and at most one dot; readQuotedNumber turns that into a
 * double. quotedNumberText returns the plain text itself and uses the double only as a check, so
 * the digits typed are kept without rounding.
 */
#include "core/converter/quoted_number.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kor::converter {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The result is a view into the caller's characters and must not outlive them.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Whether the digits between group separators come in threes (the first
// group one to three digits).
bool groupsOfThree(std::string_view digits, char separator) {
  // "1,249,500" has groups of 1, 3 and 3 and passes; "12,49" fails on its second group, and
  // "1,249," on the empty group at its end.
  std::size_t start = 0, group = 0;
  while (true) {
    const std::size_t end = digits.find(separator, start);
    const std::size_t size = (end == std::string_view::npos ? digits.size() : end) - start;
    if (group == 0 ? (size < 1 || size > 3) : size != 3) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
    ++group;
  }
}

std::string_view boxName(EditableList list) {
  switch (list) {
    case EditableList::Volume:
      return "quoted volume";
    case EditableList::Weight:
      return "quoted weight";
    case EditableList::Price:
      return "price";
    default:
      return "entry";
  }
}

// The number in the plain form "-1249.50", or nothing.
std::optional<std::string> plainNumber(std::string_view typed, EditableList list);

}  // namespace

std::optional<double> readQuotedNumber(std::string_view typed, EditableList list) {
  const auto plain = plainNumber(typed, list);
  if (!plain) return std::nullopt;
  const double value = std::strtod(plain->c_str(), nullptr);
  // A number with too many digits for a double comes back from strtod as infinity and is refused
  // here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

std::optional<std::string> plainNumber(std::string_view typed, EditableList list) {
  std::string_view text = trimmed(typed);
  bool negative = false;
  // The sign is taken before the currency mark, so "-$5" is read as -5, while "$-5" fails the
  // character check below.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (list == EditableList::Price && !text.empty() && text.front() == '$') {
    text = trimmed(text.substr(1));
  }
  if (text.empty()) return std::nullopt;
  // This keeps out forms that strtod would accept, such as "1e5", "0x10" and "inf".
  for (const char c : text) {
    if (!isDigit(c) && c != '.' && c != ',') return std::nullopt;
  }
  const std::size_t lastDot = text.rfind('.'), lastComma = text.rfind(',');
  const bool dots = lastDot != std::string_view::npos, commas = lastComma != std::string_view::npos;
  // Zero means that the text has no mark in that role.
  char decimal = 0, group = 0;
  if (dots && commas) {
    // The later one is the decimal point, the other groups thousands.
    decimal = lastDot > lastComma ? '.' : ',';
    group = decimal == '.' ? ',' : '.';
  } else if (commas || dots) {
    const char mark = commas ? ',' : '.';
    const std::size_t count = static_cast<std::size_t>(std::count(text.begin(), text.end(), mark));
    // A single mark groups only if it is a comma with three digits after it, at most three before
    // it and no leading zero. So "0,125", "1234,567" and "1.249" are all read as decimals.
    const std::size_t after = text.size() - text.rfind(mark) - 1;
    // "1,249" or "1.249.500" group thousands; "32,8" and "12.5" are decimals.
    const bool grouping =
        count > 1 || (after == 3 && mark == ',' && text.front() != '0' && text.rfind(mark) <= 3);
    (grouping ? group : decimal) = mark;
  }
  std::string_view whole = text, fraction;
  if (decimal != 0) {
    const std::size_t at = text.rfind(decimal);
    whole = text.substr(0, at);
    fraction = text.substr(at + 1);
    if (fraction.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  }
  // A mark with no digits, such as ".", is not a number.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (group != 0 && whole.find(group) != std::string_view::npos && !groupsOfThree(whole, group)) {
    return std::nullopt;
  }
  std::string plain;
  for (const char c : whole) {
    if (isDigit(c)) plain += c;
  }
  // ".5" becomes "0.5", and "5." becomes "5" because an empty fraction adds no dot.
  if (plain.empty()) plain = "0";
  if (!fraction.empty()) plain += "." + std::string(fraction);
  return negative ? "-" + plain : plain;
}

}  // namespace

Result<std::string> quotedNumberText(std::string_view typed, EditableList list) {
  // An empty box is no error, and entries of lists that hold no numbers are returned as typed,
  // apart from the outer blanks.
  if (trimmed(typed).empty() || !isNumberList(list)) return std::string(trimmed(typed));
  const auto value = plainNumber(typed, list);
  // Both tests are needed: a text can have a valid plain form and still be too large for a double.
  if (!value || !readQuotedNumber(typed, list)) {
    return Error{"The " + std::string(boxName(list)) + " \"" + std::string(trimmed(typed)) +
                     "\" is not a number. Please type a number only, such as 32.8.",
                 "Warning"};
  }
  return *value;
}

}  // namespace kor::converter
