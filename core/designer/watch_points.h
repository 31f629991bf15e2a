#pragma once
// Watch points: stations along the board at which the designer follows the
// width, thickness and rocker lift while editing. Each is a distance from the
// stern or from the bow; the values are the engine's at the station, shown
// after every redraw, and a small diamond marks each station on the design
// view's centre line. The points live in the designer's settings, section
// "Watch Window", and are written again after every change.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/designer/measure_board.h"
#include "core/designer/view_scale.h"
#include "core/result.h"
#include "core/settings/settings_store.h"
#include "core/units/length_format.h"

namespace kor::designer {

struct WatchPoint {
  float distance = 0;    // cm, as entered
  bool fromBow = false;  // measured from the bow rather than the stern
  bool operator==(const WatchPoint&) const = default;
};

// The station from the stern: the distance, or the foil length less it.
float watchPosition(const WatchPoint& point, const board::BoardRecord& board);

// The most points read from the settings: a count beyond it (a damaged or
// hand-edited file) would otherwise have the window read keys without end.
inline constexpr int kMaxWatchPoints = 100;

// Reads "Number of Watch Positions" points ("n:Position", "n:From Nose");
// a count of 0 or less gives none, and one above kMaxWatchPoints is cut to
// it. The from-nose value is held to 0..1: 1 or more is from the bow.
std::vector<WatchPoint> loadWatchPoints(const settings::SettingsStore& store);
// Writes the count and then the points as 1..n, so the numbering closes up
// after a removal; keys beyond n are left and never read again.
Status saveWatchPoints(settings::SettingsStore& store, const std::vector<WatchPoint>& points);

// The Add Watch dialog's answer: the distance typed (a short length, in any
// unit) and the direction chosen. A distance that cannot be read gives the
// parser's error, so the dialog stays open rather than adding a point at 0.
Result<WatchPoint> readWatchPoint(std::string_view distance, bool fromBow);

// The measures at a point's station: width, thickness and rocker lift; a
// figure that is not a number is empty.
struct WatchValues {
  float position = 0;
  std::optional<float> width;
  std::optional<float> thickness;
  std::optional<float> lift;
};
WatchValues watchValues(const WatchPoint& point, const board::BoardRecord& board,
                        const BoardProbe& probe);

// A grid row's texts: ">> " or "<< " and the distance as entered, then the
// three values as short lengths, "Error" where a value is missing.
struct WatchRow {
  std::string label;
  std::string width;
  std::string thickness;
  std::string lift;
  bool operator==(const WatchRow&) const = default;
};
WatchRow watchRow(const WatchPoint& point, const WatchValues& values, units::DisplayUnits units);

// The marker on the design view's canvas, in the board's drawing
// coordinates (y = 0 the centre or zero line): a black diamond 3 pixels from
// its centre to each corner, a light-yellow one of 2 inside it and a black
// dot in the middle. The canvas's pen, fill and raster mode are restored.
void drawWatchMarker(canvas::Canvas& canvas, float position, const ViewScale& scale);
// Whether the pointer at view pixel (px, py) lies on the marker of the
// station: within 3 pixels of it along and across the board.
bool watchMarkerHit(double px, double py, float position, const ViewScale& scale);

}  // namespace kor::designer
