/*
 * Measures a board at a typed position: the answer is parsed to cm, checked against the foil
 * length, and the shape built from the record is evaluated there. The outcome holds an error, a
 * report, or neither when the answer is blank, so callers must test both.
 */
#include "core/manager/dimension_scan.h"

#include <cmath>
#include <numbers>

#include "core/shapelib/board_shape.h"
#include "core/text/number_format.h"
#include "core/units/length_parse.h"

namespace kor::manager {

std::string_view proposedPosition(units::DisplayUnits units) {
  return units == units::DisplayUnits::Imperial ? "12.00in" : "30.0cm";
}

Result<float> readScanPosition(std::string_view answer, const BoardFile& file) {
  // A percentage is read in the mid-station way, which gives it as a
  // position from the tail.
  const auto context = answer.find('%') != std::string_view::npos ? units::ParseContext::PlanMid
                                                                  : units::ParseContext::Short;
  return units::ParseLength(answer, context, file.planLength(), file.foilLength());
}

ScanOutcome scanBoard(std::string_view answer, const BoardFile& file, units::DisplayUnits units) {
  ScanOutcome outcome;
  if (answer.find_first_not_of(' ') == std::string_view::npos) return outcome;
  const auto position = readScanPosition(answer, file);
  if (!position) {
    outcome.error = position.error();
    return outcome;
  }
  const double x = *position;
  // Both ends are allowed. The limit is the foil length, although a percentage is taken of the
  // plan length.
  if (x < 0 || x > file.foilLength()) {
    outcome.error = Error{"This distance is behind or in front of board!", "Measurement Warning"};
    return outcome;
  }

  const shapelib::BoardShape shape(file.board);
  const double deck = shape.deck(x);
  const double rocker = shape.rocker(x);
  const double half = shape.halfWidth(x);
  const board::RailShape rail = shape.rail(x);
  const double vAngle = shape.vAngleDegrees(x) * std::numbers::pi / 180;
  // B[0] scales the half width to the distance from the centre line at which the V is measured:
  // 0.8 of a half width of 25 is 20, and at 3 degrees the lift is about 1.05 cm.
  const double veeLift = rail.B[0] * half * std::tan(vAngle);
  // The mean of B[2] and A[2] is a fraction of the thickness left above the V, and adding the V
  // back gives a height above the rocker line. With deck 9, rocker 1, V lift 1 and a mean of 0.5
  // it is 0.5 * 7 + 1 = 4.5.
  const double height = (rail.B[2] + rail.A[2]) / 2.0 * (deck - rocker - veeLift) + veeLift;

  const auto shortLength = [units](double cm) {
    return units::FormatLength(units, units::LengthKind::Short, cm);
  };
  const std::string crlf = "\r\n";
  std::string text = "At " + units::FormatLength(units, units::LengthKind::Long, x) +
                     " from the tail the dimensions" + crlf;
  text += " of the board called '" + file.fileName() + "' are:" + crlf + crlf;
  text += "Width=" + shortLength(2 * half) + crlf;
  text += "Thickness=" + shortLength(deck - rocker) + crlf;
  text += "Rocker lift=" + shortLength(rocker) + crlf;
  text += "Vee lift at rail tuck=" + shortLength(veeLift) + crlf;
  text += "Plan shape height=" + shortLength(height) + crlf;
  text += "Total Volume = " + text::formatNumber(file.volume, "####0.00") + "litres";
  outcome.report = std::move(text);
  return outcome;
}

}  // namespace kor::manager
