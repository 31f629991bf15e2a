/*
 * Picks tick steps for a scale and draws the two rulers with them. Each axis gets its own steps
 * from its own scale, so the two can differ when the aspect is not 1. Ticks are whole multiples of
 * the minor step counted from zero, not from the picture's edge, so they stay on round values
 * wherever the window origin lies. The same steps decide the unit of the labels.
 */
#include "core/shapelib/rulers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/shapelib/draw_style.h"

namespace kor::shapelib {
namespace {

constexpr double kCmPerInch = 2.54;
constexpr double kMajorTick = 10.0, kHalfTick = 7.0, kMinorTick = 4.0;  // pixels
constexpr long kMaxTicks = 100000;

// Imperial steps in inches: short ones, then 1, 2, 3 and 5 times a power of
// ten feet.
constexpr std::array<double, 6> kShortInchSteps{0.25, 0.5, 1, 2, 3, 6};
constexpr std::array<double, 4> kFootSteps{1, 2, 3, 5};

// Calls take(step) on the imperial steps from the smallest up until it
// returns true.
template <class Take>
void imperialLadder(Take&& take) {
  for (const double m : kShortInchSteps) {
    if (take(m)) return;
  }
  for (double decade = 1.0; decade <= 1e6; decade *= 10.0) {
    for (const double f : kFootSteps) {
      // In inches the rungs run 12, 24, 36, 60, then 120, 240 and so on.
      if (take(12.0 * f * decade)) return;
    }
  }
}

std::string number(double v) {
  char buffer[32];
  // Rounding to six decimals first removes the noise of j * sub, and %.6g drops trailing zeros.
  std::snprintf(buffer, sizeof buffer, "%.6g", std::round(v * 1e6) / 1e6);
  return buffer;
}

RulerSteps metricSteps(double pixelsPerCm) {
  RulerSteps steps;
  for (double decade = 0.1; decade <= 1e7; decade *= 10.0) {
    for (const double m : {1.0, 2.0, 5.0}) {
      steps.major = m * decade;
      // At 4 pixels per cm, 10 cm gives 40 pixels and fails, 20 cm gives 80 and is taken. Its
      // tenths are 8 pixels apart, so it gets 10 divisions.
      if (steps.major * pixelsPerCm >= kMinLabelSpacing) {
        for (const int d : {10, 5, 2}) {
          if (steps.major / d * pixelsPerCm >= kMinTickSpacing) {
            steps.divisions = d;
            return steps;
          }
        }
        return steps;
      }
    }
  }
  return steps;
}

RulerSteps imperialSteps(double pixelsPerCm) {
  const double pixelsPerInch = pixelsPerCm * kCmPerInch;
  double major = 12e6;
  imperialLadder([&](double m) {
    major = m;
    return m * pixelsPerInch >= kMinLabelSpacing;
  });
  RulerSteps steps{major * kCmPerInch, 1};
  if (major < 3.0) {
    // Eighths of an inch at the finest.
    for (const int d : {16, 8, 4, 2}) {
      const double sub = major / d;
      // At 40 pixels per inch the major step is 2 inches, and sixteen divisions give eighths 5
      // pixels apart.
      if (sub >= 0.125 && sub * pixelsPerInch >= kMinTickSpacing) {
        steps.divisions = d;
        break;
      }
    }
    return steps;
  }
  // Whole inches or feet that divide the major step.
  imperialLadder([&](double sub) {
    // Reaching the major step ends the search with one division. At 2 pixels per inch the major
    // step is 36 inches: 1 inch is too tight, 2 inches fits, giving 18 divisions.
    if (sub >= major) return true;
    if (sub < 1.0 || std::fmod(major, sub) != 0.0 || sub * pixelsPerInch < kMinTickSpacing) {
      return false;
    }
    steps.divisions = static_cast<int>(std::lround(major / sub));
    return true;
  });
  return steps;
}

}  // namespace

RulerSteps rulerSteps(double pixelsPerCm, units::DisplayUnits units) {
  // The default steps are nonzero, so a caller can still divide by them.
  if (!std::isfinite(pixelsPerCm) || !(pixelsPerCm > 0.0)) return {};
  return units == units::DisplayUnits::Imperial ? imperialSteps(pixelsPerCm)
                                                : metricSteps(pixelsPerCm);
}

std::string rulerLabel(double valueCm, units::DisplayUnits units, const RulerSteps& steps) {
  const double v = std::abs(valueCm);
  if (v < 1e-9) return "0";
  if (units == units::DisplayUnits::Metric) return number(v) + "cm";
  const double inches = v / kCmPerInch;
  const double majorInches = steps.major / kCmPerInch;
  // The trip through centimetres can leave 12 inches a hair off, which fmod would report as a
  // large remainder, hence the rounding.
  if (majorInches >= 12.0 && std::fmod(std::round(majorInches * 1e6) / 1e6, 12.0) == 0.0) {
    return number(inches / 12.0) + "ft";
  }
  return number(inches) + "in";
}

void PlotRulers(canvas::Canvas& canvas, double xScale, int units, double aspect, double originX,
                double originY, double width, double height, int /*flags*/) {
  // Set before the scale is checked, so the early return also leaves the origin where the caller
  // expects it.
  canvas.setWindowOrigin(originX, originY);
  const double yScale = xScale * aspect;
  if (!std::isfinite(xScale) || !(xScale > 0.0) || !std::isfinite(yScale) || !(yScale > 0.0) ||
      !std::isfinite(width) || !std::isfinite(height)) {
    return;
  }
  const units::DisplayUnits system =
      units == 1 ? units::DisplayUnits::Imperial : units::DisplayUnits::Metric;
  CanvasStateGuard guard(canvas);
  canvas.setPen({draw_colors::kRuler, 1.0, canvas::PenStyle::Solid});
  canvas.setTextColor(draw_colors::kRuler);
  canvas.setFill(true);

  // The picture's edges in logical pixels.
  const canvas::Point viewport = canvas.viewportOrigin();
  const double left = originX - viewport.x, top = originY - viewport.y;
  const double right = left + width, bottom = top + height;
  canvas.line({left, top}, {right, top});
  canvas.line({left, top}, {left, bottom});

  const auto tickLength = [](long j, int divisions) {
    // Holds for negative j too: with 10 divisions, -10 is a major tick and -5 a half tick.
    if (j % divisions == 0) return kMajorTick;
    return divisions % 2 == 0 && j % (divisions / 2) == 0 ? kHalfTick : kMinorTick;
  };
  // Along the board.
  {
    const RulerSteps steps = rulerSteps(xScale, system);
    const double sub = steps.major / steps.divisions;
    // With left = -50, 4 pixels per cm and sub = 2, -6.25 rounds up to -6, so the first tick is at
    // x = -48, inside the picture.
    const long first = static_cast<long>(std::ceil(left / xScale / sub));
    const long last =
        std::min(static_cast<long>(std::floor(right / xScale / sub)), first + kMaxTicks);
    for (long j = first; j <= last; ++j) {
      const double x = j * sub * xScale;
      const double length = tickLength(j, steps.divisions);
      canvas.line({x, top}, {x, top + length});
      // The exact comparison works because tickLength returns this very constant.
      if (length == kMajorTick)
        canvas.text({x + 2.0, top + kMajorTick - 1.0}, rulerLabel(j * sub, system, steps));
    }
  }
  // Heights: up is negative logical y.
  {
    const RulerSteps steps = rulerSteps(yScale, system);
    const double sub = steps.major / steps.divisions;
    // Height is -y, so the bottom edge gives the lowest index and the top edge the highest.
    const long first = static_cast<long>(std::ceil(-bottom / yScale / sub));
    const long last =
        std::min(static_cast<long>(std::floor(-top / yScale / sub)), first + kMaxTicks);
    for (long j = first; j <= last; ++j) {
      const double y = -j * sub * yScale;
      const double length = tickLength(j, steps.divisions);
      canvas.line({left, y}, {left + length, y});
      // Labels clear of the top ruler's.
      if (length == kMajorTick && y > top + 2.5 * kMajorTick) {
        canvas.text({left + kMajorTick + 2.0, y - 6.0}, rulerLabel(j * sub, system, steps));
      }
    }
  }
}

}  // namespace kor::shapelib
