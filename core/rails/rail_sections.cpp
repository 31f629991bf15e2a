/*
 * Turns a board shape into cross-sections at given positions and prepares the headings, readouts
 * and table rows that describe them. Lengths come in as centimetres and are converted only when
 * formatted as text.
 */
#include "core/rails/rail_sections.h"

#include <cmath>
#include <numbers>

#include "core/text/number_format.h"

namespace kor::rails {

// Infinity would pass the size comparisons, hence the separate finite checks; a size of exactly
// 1e-6 is already too small.
bool RailSection::drawable() const {
  return std::isfinite(width) && std::isfinite(thickness) && std::isfinite(vAngle) &&
         width > 1e-6 && thickness > 1e-6;
}

// The shape gives half the width and an angle in degrees; the section holds the full width and
// radians, so 90 degrees becomes pi / 2.
RailSection sectionAt(const shapelib::BoardShape& shape, double x) {
  return {x, 2.0 * shape.halfWidth(x), shape.thickness(x),
          shape.vAngleDegrees(x) * std::numbers::pi / 180.0};
}

std::array<RailSection, kSectionCount> railSections(const shapelib::BoardShape& shape) {
  std::array<RailSection, kSectionCount> sections;
  for (std::size_t k = 0; k < sections.size(); ++k) {
    sections[k] = sectionAt(shape, shape.railStations()[k]);
  }
  return sections;
}

// The index is not checked: it must be a valid position in kSectionNames.
std::string sectionHeading(int section, double positionCm, units::DisplayUnits units) {
  return std::string(kSectionNames[static_cast<std::size_t>(section)]) + " at " +
         units::FormatLength(units, units::LengthKind::Short, positionCm) + " from the stern";
}

// The cast avoids integer division: 25 of 100 on a length of 240 gives 60, not 0. A maximum of
// zero or less gives 0.
double slicePosition(int value, int maximum, double foilLength) {
  return maximum > 0 ? static_cast<double>(value) / maximum * foilLength : 0.0;
}

std::string railReadout(double wideCm, double heightCm, units::DisplayUnits units) {
  const bool inches = units == units::DisplayUnits::Imperial;
  const double factor = inches ? 1.0 / 2.54 : 1.0;
  const char* picture = inches ? "##0.00in" : "##0.00cm";
  return " - [Wide=" + text::formatNumber(wideCm * factor, picture) +
         "][Height=" + text::formatNumber(heightCm * factor, picture) + "]";
}

std::array<std::vector<ValuesRow>, 2> valuesTable(
    const std::array<board::RailShape, kSectionCount>& rails) {
  std::array<std::vector<ValuesRow>, 2> blocks;
  const auto percent = [](double v) { return text::formatNumber(v, "##0.0%"); };
  for (std::size_t k = 0; k < rails.size(); ++k) {
    const board::RailShape& r = rails[k];
    const std::string name(kSectionNames[k]);
    // B[0] here and A[1] below are shown as their complement, so 0.25 appears as 0.75 in percent.
    blocks[0].push_back(
        {name, {percent(r.A[0]), percent(1.0 - r.B[0]), percent(r.A[2]), percent(r.B[2])}});
    blocks[1].push_back(
        {name, {percent(1.0 - r.A[1]), percent(r.A[3]), percent(r.B[1]), percent(r.B[3])}});
  }
  return blocks;
}

}  // namespace kor::rails
