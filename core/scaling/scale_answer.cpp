/*
 * Turns typed text into a scaling percentage above zero, or into an error with the message to
 * show. The text is trimmed, then a unit in it decides the route: a measurement is parsed as a
 * length and divided by the board's value at the station, anything else is parsed as a plain
 * number. Both routes end in aboveZero, and the board is only read.
 */
#include "core/scaling/scale_answer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/scaling/scaling_texts.h"
#include "core/units/length_parse.h"

namespace kor::scaling {

namespace {

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

Error refusal(std::string_view message) {
  return Error{std::string(message), std::string(kScalingWarningTitle)};
}

Result<double> aboveZero(double percent) {
  // The negated comparison refuses NaN along with zero and negatives; infinity needs the second
  // test.
  if (!(percent > 0) || !std::isfinite(percent)) return refusal(kPercentageAboveZero);
  return percent;
}

}  // namespace

bool isMeasurement(std::string_view text, ScaleDimension dimension) {
  // With a unit typed for the rocker, the text still goes the percentage way and has to parse as a
  // number.
  if (dimension == ScaleDimension::Rocker) return false;
  std::string upper(text);
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char may hold.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // "M" also finds "CM" and "MM".
  return upper.find('M') != std::string::npos || upper.find("IN") != std::string::npos ||
         upper.find("FT") != std::string::npos;
}

Result<double> percentForMeasurement(double measurement, const board::BoardRecord& board,
                                     ScaleDimension dimension, int station) {
  if (!(measurement > 0)) return refusal(kPercentageAboveZero);
  const auto values = dimensionValues(board, dimension);
  // The sign is tested before the cast, which would turn a negative station into a huge index.
  if (station < 0 || static_cast<std::size_t>(station) >= values.size()) {
    return refusal(kNoReference);
  }
  const double reference = values[static_cast<std::size_t>(station)];
  // A station within 0.1 cm of nothing gives no useful ratio.
  if (!(std::abs(reference) > 0.1)) return refusal(kNoReference);
  // A new 60 cm against a present 50 cm gives 120. A negative reference passes the size test
  // above, but its negative percentage is refused here.
  return aboveZero(measurement / reference * 100.0);
}

Result<double> readScaleAnswer(std::string_view text, const board::BoardRecord& board,
                               ScaleDimension dimension, int station) {
  std::string answer = trimmed(text);
  // Captures the answer by reference, so the message quotes it as it stands at the time, without a
  // percent sign already removed.
  const auto unreadable = [&] { return refusal("\"" + answer + "\"" + std::string(kNotAScale)); };
  // Must come before the call to back(), which is undefined on an empty string.
  if (answer.empty()) return unreadable();
  if (isMeasurement(answer, dimension)) {
    const auto length = units::ParseLength(answer, units::ParseContext::Short);
    if (!length) return length.error();
    return percentForMeasurement(*length, board, dimension, station);
  }
  if (answer.back() == '%') answer.pop_back();
  const auto number = units::ParseNumber(answer);
  // A lone "%" leaves nothing after the removal, and the second test refuses it whatever the
  // number parser makes of empty text.
  if (!number || trimmed(answer).empty()) return unreadable();
  return aboveZero(*number);
}

}  // namespace kor::scaling
