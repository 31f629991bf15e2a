#include "core/manager/dimension_scan.h"

#include <algorithm>
#include <cmath>

#include "core/shapelib/board_measures.h"
#include "core/text/number_format.h"
#include "core/units/length_parse.h"

namespace kor::manager {

std::string_view proposedPosition(units::DisplayUnits units) {
  return units == units::DisplayUnits::Imperial ? "12.00in" : "30.0cm";
}

Result<float> readScanPosition(std::string_view answer, const BoardFile& file,
                               units::DisplayUnits units) {
  // A bare number is in the display units, as in every other box.
  if (const auto number = units::ParseNumber(answer); number) {
    return units == units::DisplayUnits::Imperial ? static_cast<float>(*number * 2.54) : *number;
  }
  // A percentage is read in the mid-station way, which gives it as a
  // position from the tail.
  const auto context = answer.find('%') != std::string_view::npos ? units::ParseContext::PlanMid
                                                                  : units::ParseContext::Short;
  auto position = units::readLength(answer, context, file.planLength(), file.foilLength());
  if (!position) {
    // The reason in words rather than the parser's short code.
    const auto first = answer.find_first_not_of(' ');
    const auto last = answer.find_last_not_of(' ');
    const std::string typed(answer.substr(first, last - first + 1));
    const std::string reason = position.error().code == units::kErrorTypeMismatch
                                   ? "\"" + typed + "\" is not a length"
                                   : position.error().message;
    return units::parseLengthError(reason, position.error().code);
  }
  return position;
}

double scanLimit(const BoardFile& file, units::DisplayUnits units) {
  // The length as the grid shows it is on the board, even where the shown
  // figure rounds up past the last millimetre.
  const std::string shown = units::FormatLength(units, units::LengthKind::Long, file.planLength());
  const auto read = units::ParseLength(shown, units::ParseContext::Long);
  return std::max<double>(file.foilLength(), read ? *read : 0.0);
}

std::string positionText(double x, units::DisplayUnits units) {
  std::string text = units::FormatLength(units, units::LengthKind::Long, x);
  // Under a foot the feet are left blank by the picture: show them as 0.
  if (text.starts_with("ft")) text.insert(0, "0");
  return text;
}

ScanOutcome scanBoard(std::string_view answer, const BoardFile& file, units::DisplayUnits units) {
  ScanOutcome outcome;
  if (answer.find_first_not_of(' ') == std::string_view::npos) return outcome;
  const auto position = readScanPosition(answer, file, units);
  if (!position) {
    outcome.error = position.error();
    return outcome;
  }
  const double typed = *position;
  if (typed < 0 || typed > scanLimit(file, units) + 1e-4) {
    outcome.error = Error{"This distance is behind or in front of board!", "Measurement Warning"};
    return outcome;
  }
  // Measured on the board: a shown length past its last millimetre is its end.
  const double x = std::min<double>(typed, file.foilLength());

  const shapelib::BoardMeasures m = shapelib::measuresAt(shapelib::BoardShape(file.board), x);
  const auto shortLength = [units](double cm) {
    return units::FormatLength(units, units::LengthKind::Short, cm);
  };
  const std::string crlf = "\r\n";
  std::string text = "At " + positionText(typed, units) + " from the tail the dimensions" + crlf;
  text += " of the board called '" + file.fileName() + "' are:" + crlf + crlf;
  text += "Width=" + shortLength(m.width) + crlf;
  text += "Thickness=" + shortLength(m.thickness) + crlf;
  text += "Rocker lift=" + shortLength(m.rocker) + crlf;
  text += "Vee lift at rail tuck=" + shortLength(m.veeLift) + crlf;
  text += "Plan shape height=" + shortLength(m.planShapeHeight) + crlf;
  text += "Total Volume = " + text::formatNumber(file.volume, "####0.00") + "litres";
  outcome.report = std::move(text);
  return outcome;
}

}  // namespace kor::manager
