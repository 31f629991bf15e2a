/*
 * Builds the .brd text by appending to one string in ascending id order. writeBrd hands that
 * string to small helpers, each of which adds complete lines, and figures pass through
 * formatBrdNumber, so what is read back is rounded to five decimals. Texts are escaped first,
 * because a raw line break would split a value over two lines.
 */
#include "core/interop/brd_writer.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace kor::interop {

namespace {

void scalar(std::string& out, int id, std::string_view value) {
  if (value.empty()) return;
  out += 'p';
  if (id < 10) out += '0';
  out += std::to_string(id);
  out += " : ";
  out += value;
  out += '\n';
}

// formatBrdNumber never returns an empty text, so a zero is written and not left out.
void number(std::string& out, int id, double value) { scalar(out, id, formatBrdNumber(value)); }

// A string value on one line: line breaks become the two characters \n.
std::string escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      // The line feed that follows writes the mark, so a CRLF pair gives one break, as a lone CR
      // does.
      if (i + 1 < text.size() && text[i + 1] == '\n') continue;
      out += "\\n";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

void knotLine(std::string& out, const BrdKnot& knot) {
  out += "(cp [";
  const double values[6] = {knot.end.x,      knot.end.y,  knot.previous.x,
                            knot.previous.y, knot.next.x, knot.next.y};
  for (int i = 0; i < 6; ++i) {
    if (i) out += ',';
    out += formatBrdNumber(values[i]);
  }
  out += knot.smooth ? "] true false)\n" : "] false false)\n";
}

void curve(std::string& out, int id, const BrdCurve& knots) {
  // There is no zero padding here, so the id must have two digits.
  out += 'p' + std::to_string(id) + " : (\n";
  for (const BrdKnot& knot : knots) knotLine(out, knot);
  out += ")\n";
}

}  // namespace

std::string formatBrdNumber(double value) {
  // to_chars would write "nan" or "inf", which readBrd does not take as a number.
  if (!std::isfinite(value)) value = 0.0;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 5);
  // A number too large for five decimals in the buffer is written in the
  // shortest form that reads back (which always fits), never cut off.
  if (result.ec != std::errc()) {
    result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  }
  std::string text(buffer, result.ptr);
  // Zeros are dropped only behind a decimal point and without an exponent: 12.50000 becomes 12.5,
  // but 1.5e+70 must not become 1.5e+7.
  if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.000001 rounds to -0.00000 and is trimmed to this.
  if (text == "-0") text = "0";
  return text;
}

std::string writeBrd(const BrdDocument& d) {
  std::string out;
  number(out, 1, d.length);
  number(out, 2, d.lengthOverCurve);
  number(out, 3, d.thickness);
  number(out, 4, d.centreWidth);
  number(out, 5, d.noseRocker);
  number(out, 6, d.tailRocker);
  scalar(out, 7, escaped(d.version));
  scalar(out, 8, escaped(d.name));
  scalar(out, 9, escaped(d.author));
  curve(out, 32, d.outline);
  curve(out, 33, d.bottom);
  curve(out, 34, d.deck);
  out += "p35 : (\n";
  for (const BrdSection& section : d.sections) {
    out += "(p36 " + formatBrdNumber(section.position) + "\n";
    for (const BrdKnot& knot : section.knots) knotLine(out, knot);
    // This closes the section alone; the section list needs its own bracket after the loop.
    out += ")\n";
  }
  out += ")\n";
  number(out, 38, 0);  // display unit: centimetres
  scalar(out, 45, escaped(d.designer));
  scalar(out, 48, escaped(d.surfer));
  scalar(out, 49, escaped(d.comments));
  if (d.fins) {
    std::string fins = "[";
    for (std::size_t i = 0; i < d.fins->size(); ++i) {
      if (i) fins += ',';
      fins += formatBrdNumber((*d.fins)[i]);
    }
    scalar(out, 50, fins + "]");
  }
  scalar(out, 51, escaped(d.finType));
  scalar(out, 52, escaped(d.description));
  scalar(out, 54, escaped(d.model));
  return out;
}

}  // namespace kor::interop
