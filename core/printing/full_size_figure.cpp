#include "core/printing/full_size_figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/shapelib/board_shape.h"

namespace kor::printing {
namespace {

using canvas::Point;
using units::DisplayUnits;
using units::LengthKind;

constexpr double kMmPerCm = 10.0;
constexpr double kFootCm = 30.48;
// Along the lines the figure takes a point every millimetre, and ten times
// as many over the last centimetre at each end, where the outline turns fast.
constexpr double kStepCm = 0.1;
constexpr double kEndStepCm = 0.01;
constexpr double kEndZoneCm = 1.0;
constexpr double kLabelGap = 2.0;       // mm between a tick and its label
constexpr double kLabelDepth = 6.0;     // mm from the outline down to a label's foot
constexpr double kLabelLine = 4.0;      // mm from one label line to the next
constexpr double kSameStationCm = 1.0;  // marks closer than this are one station
constexpr double kSectionGap = 60.0;    // mm between stacked sections
constexpr int kSectionPoints = 240;     // per half section

std::string length(DisplayUnits units, double cm) {
  return units::FormatLength(units, LengthKind::Short, cm);
}

// Positions along [from, to] cm: every kStepCm, finer near both ends.
std::vector<double> samples(double from, double to) {
  std::vector<double> xs;
  if (!(to > from)) return {from};
  const double zone = std::min(kEndZoneCm, (to - from) / 2);
  for (double x = from; x < from + zone; x += kEndStepCm) xs.push_back(x);
  const int n = static_cast<int>(std::ceil((to - from - 2 * zone) / kStepCm));
  for (int i = 0; i < n; ++i) xs.push_back(from + zone + (to - from - 2 * zone) * i / n);
  for (double x = to - zone; x < to; x += kEndStepCm) xs.push_back(x);
  xs.push_back(to);
  return xs;
}

void include(FullSizeFigure& figure, const std::vector<Point>& points) {
  for (const Point& p : points) {
    figure.minX = std::min(figure.minX, p.x);
    figure.maxX = std::max(figure.maxX, p.x);
    figure.minY = std::min(figure.minY, p.y);
    figure.maxY = std::max(figure.maxY, p.y);
  }
}

void addLine(FullSizeFigure& figure, std::vector<Point> points) {
  include(figure, points);
  figure.lines.push_back(std::move(points));
}

// A vertical tick across the point (x, y), mm.
void addTick(FullSizeFigure& figure, double x, double y) {
  std::vector<Point> tick = {{x, y - kTickHalfLength}, {x, y + kTickHalfLength}};
  include(figure, tick);
  figure.ticks.push_back(std::move(tick));
}

void startBox(FullSizeFigure& figure, Point p) {
  figure.minX = figure.maxX = p.x;
  figure.minY = figure.maxY = p.y;
}

FullSizeFigure planFigure(const shapelib::BoardShape& shape, DisplayUnits units) {
  FullSizeFigure figure;
  const double start = shape.planStart(), end = shape.planLength();
  startBox(figure, {start * kMmPerCm, 0});
  // Stringer line, then the half outline closed onto it at both ends.
  addLine(figure, {{start * kMmPerCm, 0}, {end * kMmPerCm, 0}});
  std::vector<Point> outline;
  const std::vector<double> xs = samples(start, end);
  outline.reserve(xs.size() + 2);
  outline.push_back({start * kMmPerCm, 0});
  double widest = start, widestHalf = 0;
  for (double x : xs) {
    const double half = shape.planHalfWidth(x);
    if (half > widestHalf) {
      widestHalf = half;
      widest = x;
    }
    outline.push_back({x * kMmPerCm, half * kMmPerCm});
  }
  outline.push_back({end * kMmPerCm, 0});
  addLine(figure, std::move(outline));

  struct Station {
    double x;
    std::string name;
  };
  static constexpr std::array<const char*, 5> kNames = {"Stern", "Tail", "Mid", "Nose", "Bow"};
  std::vector<Station> stations;
  for (int k = 0; k < 5; ++k) stations.push_back({shape.planStation(k), kNames[k]});
  stations.push_back({widest, "Widest point"});
  // A foot from each end, unless a station is already there.
  for (double x : {start + kFootCm, end - kFootCm}) {
    const bool taken = std::any_of(stations.begin(), stations.end(), [x](const Station& s) {
      return std::abs(s.x - x) < kSameStationCm;
    });
    if (end - start > 2 * kFootCm && !taken) {
      stations.push_back({x, x < widest ? "1 ft from tail" : "1 ft from nose"});
    }
  }
  std::sort(stations.begin(), stations.end(),
            [](const Station& a, const Station& b) { return a.x < b.x; });
  int row = 0;
  for (const Station& s : stations) {
    const double half = shape.planHalfWidth(s.x);
    const double x = s.x * kMmPerCm, y = half * kMmPerCm;
    addTick(figure, x, y);
    addTick(figure, x, 0);
    // Each label sits just inside the outline by its tick, on the side away
    // from the widest point's; neighbours alternate between two depths.
    const double depth = row % 2 == 0 ? kLabelDepth : 2 * kLabelDepth;
    const bool before = s.x <= widest;
    figure.labels.push_back(
        {{before ? x + kLabelGap : x - kLabelGap, std::max(y - depth, kTickHalfLength + kLabelGap)},
         s.name + " " + length(units, s.x - start) + ": width " + length(units, 2 * half),
         !before});
    // The stringer's tick says which station it is, for the sheets that
    // show the stringer line alone.
    figure.labels.push_back({{before ? x + kLabelGap : x - kLabelGap, kTickHalfLength},
                             s.name + " " + length(units, s.x - start),
                             !before});
    ++row;
  }
  return figure;
}

FullSizeFigure foilFigure(const shapelib::BoardShape& shape, DisplayUnits units) {
  FullSizeFigure figure;
  const double start = shape.stern(), end = shape.foilLength();
  startBox(figure, {start * kMmPerCm, 0});
  // The base line the lifts are measured from.
  addLine(figure, {{start * kMmPerCm, 0}, {end * kMmPerCm, 0}});
  std::vector<Point> rocker, deck;
  for (double x : samples(start, end)) {
    rocker.push_back({x * kMmPerCm, shape.rocker(x) * kMmPerCm});
    deck.push_back({x * kMmPerCm, shape.deck(x) * kMmPerCm});
  }
  // The ends close the profile between the rocker and the deck.
  deck.insert(deck.begin(), rocker.front());
  deck.push_back(rocker.back());
  addLine(figure, std::move(rocker));
  addLine(figure, std::move(deck));
  static constexpr std::array<const char*, 6> kNames = {"Stern", "Tail", "Mid",
                                                        "Entry", "Nose", "Bow"};
  for (int k = 0; k < 6; ++k) {
    const double s = shape.foilStation(k);
    const double x = s * kMmPerCm;
    const double lift = shape.rocker(s), top = shape.deck(s);
    addTick(figure, x, lift * kMmPerCm);
    addTick(figure, x, top * kMmPerCm);
    addTick(figure, x, 0);
    // Both lines of the label stand above the deck by the ticks, reading
    // away from the board's middle.
    const bool before = k < 3;
    const double lx = before ? x + kLabelGap : x - kLabelGap;
    const double above = top * kMmPerCm + kTickHalfLength + kLabelGap;
    figure.labels.push_back(
        {{lx, above},
         "lift " + length(units, lift) + ", thickness " + length(units, top - lift),
         !before});
    figure.labels.push_back({{lx, above + kLabelLine},
                             std::string(kNames[k]) + " " + length(units, s - start),
                             !before});
  }
  figure.maxY += 2 * kLabelLine;  // room for the labels above the deck
  return figure;
}

FullSizeFigure sectionsFigure(const shapelib::BoardShape& shape, DisplayUnits units) {
  FullSizeFigure figure;
  static constexpr std::array<const char*, 5> kNames = {"Stern", "Tail", "Mid", "Nose", "Bow"};
  const auto& stations = shape.railStations();
  double top = 0;
  startBox(figure, {0, 0});
  std::array<shapelib::Point2, kSectionPoints> half{};
  for (int k = 0; k < 5; ++k) {
    const double x = stations[k];
    const board::RailShape rail = shape.rail(x);
    const double thickness = shape.thickness(x), width = shape.halfWidth(x);
    const shapelib::HalfSection section(width, thickness,
                                        shape.vAngleDegrees(x) * 0.0174532925199433, rail, 0.0);
    section.outline(half);
    // Each section stands on its own base line, below the one before.
    const double base = top - thickness * kMmPerCm - (k == 0 ? 0 : kSectionGap);
    std::vector<Point> outline;
    outline.reserve(2 * kSectionPoints);
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
      outline.push_back({-it->x * kMmPerCm, base + it->y * kMmPerCm});
    }
    for (const auto& p : half) outline.push_back({p.x * kMmPerCm, base + p.y * kMmPerCm});
    addLine(figure, std::move(outline));
    const double w = width * kMmPerCm;
    // The base line across the section and the stringer line up through it.
    addLine(figure, {{-w - 10, base}, {w + 10, base}});
    addLine(figure, {{0, base - 5}, {0, base + thickness * kMmPerCm + 5}});
    const shapelib::Point2 apex = section.apex();
    for (double side : {-1.0, 1.0}) {
      std::vector<Point> tick = {
          {side * (apex.x * kMmPerCm - kTickHalfLength), base + apex.y * kMmPerCm},
          {side * (apex.x * kMmPerCm + kTickHalfLength), base + apex.y * kMmPerCm}};
      include(figure, tick);
      figure.ticks.push_back(std::move(tick));
    }
    figure.labels.push_back({{-w, base + thickness * kMmPerCm + 8},
                             std::string(kNames[k]) + " section " +
                                 length(units, x - shape.stern()) + " from the tail: width " +
                                 length(units, 2 * width) + ", thickness " +
                                 length(units, thickness)});
    include(figure, {{-w, base + thickness * kMmPerCm + 14}});
    top = base;
  }
  return figure;
}

}  // namespace

std::string fullSizeKindName(FullSizeKind kind) {
  switch (kind) {
    case FullSizeKind::Plan:
      return "Full Size Plan Template";
    case FullSizeKind::Foil:
      return "Full Size Foil Template";
    case FullSizeKind::Sections:
      return "Full Size Sections Template";
  }
  return {};
}

FullSizeFigure fullSizeFigure(FullSizeKind kind, const board::BoardRecord& board,
                              units::DisplayUnits units) {
  const shapelib::BoardShape shape(board);
  switch (kind) {
    case FullSizeKind::Plan:
      return planFigure(shape, units);
    case FullSizeKind::Foil:
      return foilFigure(shape, units);
    case FullSizeKind::Sections:
      return sectionsFigure(shape, units);
  }
  return {};
}

}  // namespace kor::printing
