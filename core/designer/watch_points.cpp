/*
 * Turns watched stations into grid rows and view markers, and carries them to and from the
 * settings store. A point keeps only its distance and the end it is measured from; watchPosition
 * works out the station from the board passed in, so a point measured from the bow follows a
 * change in the foil's length. watchValues passes that station to the probe, and watchRow formats
 * the figures that come back. Drawing and hit testing both take the station and the view scale, so
 * they have to be given the same ones to agree.
 */
#include "core/designer/watch_points.h"

#include <algorithm>
#include <cmath>

#include "core/designer/xor_drawing.h"
#include "core/settings/designer_settings.h"
#include "core/settings/typed_settings.h"
#include "core/units/length_parse.h"

namespace kor::designer {
namespace {

constexpr std::string_view kApp = settings::kDesignerApplication;
constexpr std::string_view kSection = settings::sections::kWatchWindow;
constexpr std::string_view kCountKey = "Number of Watch Positions";

std::string positionKey(int n) { return std::to_string(n) + ":Position"; }
std::string fromNoseKey(int n) { return std::to_string(n) + ":From Nose"; }

// A figure that is not a number shows as "Error".
std::optional<float> finite(double value) {
  // Infinity is turned away as well as NaN, and before the narrowing to float.
  if (!std::isfinite(value)) return std::nullopt;
  return static_cast<float>(value);
}

std::string shortLength(const std::optional<float>& value, units::DisplayUnits units) {
  if (!value) return "Error";
  return units::FormatLength(units, units::LengthKind::Short, *value);
}

// The light yellow of the 16-colour palette (colour 14).
constexpr canvas::Color kLightYellow{255, 255, 0};

// The first corner is given again at the end, so that the line closes.
void diamond(canvas::Canvas& canvas, double x, double half) {
  const canvas::Point corners[] = {
      {x - half, 0}, {x, half}, {x + half, 0}, {x, -half}, {x - half, 0}};
  canvas.polyline(corners);
}

}  // namespace

float watchPosition(const WatchPoint& point, const board::BoardRecord& board) {
  // With the foil's bow at 280, a distance of 30 from the bow gives 250, and from the stern 30.
  return point.fromBow ? board.FoilPosition[board::kFoilBow] - point.distance : point.distance;
}

std::vector<WatchPoint> loadWatchPoints(const settings::SettingsStore& store) {
  const long count =
      std::min<long>(settings::readInteger(store, kApp, kSection, kCountKey, "0"), kMaxWatchPoints);
  std::vector<WatchPoint> points;
  for (int n = 1; n <= count; ++n) {
    WatchPoint point;
    point.distance = settings::readSingle(store, kApp, kSection, positionKey(n), "0");
    point.fromBow = settings::readInteger(store, kApp, kSection, fromNoseKey(n), "0") >= 1;
    points.push_back(point);
  }
  return points;
}

Status saveWatchPoints(settings::SettingsStore& store, const std::vector<WatchPoint>& points) {
  // The first write that fails ends the save, and what was written before it is not undone here.
  if (Status s = settings::writeInteger(store, kApp, kSection, kCountKey,
                                        static_cast<long>(points.size()));
      !s) {
    return s;
  }
  int n = 0;
  for (const WatchPoint& point : points) {
    // Counted up before use, so the first point gets key 1, where loadWatchPoints starts.
    ++n;
    if (Status s = settings::writeSingle(store, kApp, kSection, positionKey(n), point.distance);
        !s) {
      return s;
    }
    if (Status s =
            settings::writeInteger(store, kApp, kSection, fromNoseKey(n), point.fromBow ? 1 : 0);
        !s) {
      return s;
    }
  }
  return Ok{};
}

Result<WatchPoint> readWatchPoint(std::string_view distance, bool fromBow) {
  const Result<float> length = units::ParseLength(distance, units::ParseContext::Short);
  if (!length) return length.error();
  return WatchPoint{*length, fromBow};
}

WatchValues watchValues(const WatchPoint& point, const board::BoardRecord& board,
                        const BoardProbe& probe) {
  WatchValues values;
  values.position = watchPosition(point, board);
  // Without a probe the position is still set, and the three empty figures become "Error" in
  // watchRow.
  if (!probe) return values;
  const shapelib::BoardMeasures m = probe(values.position);
  values.width = finite(m.width);
  values.lift = finite(m.rocker);
  values.thickness = finite(m.thickness);
  return values;
}

WatchRow watchRow(const WatchPoint& point, const WatchValues& values, units::DisplayUnits units) {
  WatchRow row;
  // The label shows the entered distance, not values.position: 30 from the bow reads as 30 after
  // "<< " even when the station is at 250.
  row.label = std::string(point.fromBow ? "<< " : ">> ") +
              units::FormatLength(units, units::LengthKind::Short, point.distance);
  row.width = shortLength(values.width, units);
  row.thickness = shortLength(values.thickness, units);
  row.lift = shortLength(values.lift, units);
  return row;
}

void drawWatchMarker(canvas::Canvas& canvas, float position, const ViewScale& scale) {
  const CanvasState before = saveCanvasState(canvas);
  // The left margin is not added, because the canvas's window origin supplies it: at 100 cm, with
  // 2 pixels per cm and a margin of 5, x is 200 and the view pixel 205.
  const double x = static_cast<double>(position) * scale.xScale;
  // Plain copying gives the colours as set, even if the canvas was left in an exclusive-or mode.
  canvas.setRasterMode(canvas::RasterMode::CopyPen);
  canvas.setFill(true, canvas.fillColor());
  canvas.setPen({canvas::colors::kBlack, 1.0, canvas::PenStyle::Solid});
  diamond(canvas, x, 3);
  canvas.setPen({kLightYellow, 1.0, canvas::PenStyle::Solid});
  diamond(canvas, x, 2);
  canvas.setPen({canvas::colors::kBlack, 1.0, canvas::PenStyle::Solid});
  // The fill is made opaque so that the dot comes out solid.
  canvas.setFill(false, canvas::colors::kBlack);
  canvas.circle({x, 0}, 1);
  restoreCanvasState(canvas, before);
}

bool watchMarkerHit(double px, double py, float position, const ViewScale& scale) {
  // View pixels are used here, so the margin and origin are taken off first. The limits are
  // strict: a marker at pixel 205 is hit at 203 but not at 202.
  return std::abs(py + scale.originY) < 3 &&
         std::abs(px - scale.marginX - static_cast<double>(position) * scale.xScale) < 3;
}

}  // namespace kor::designer
