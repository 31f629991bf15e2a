#include "core/interop/dxf_board_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/shapelib/board_shape.h"
#include "core/shapelib/half_section.h"

namespace kor::interop {

namespace {

using shapelib::BoardShape;
using shapelib::HalfSection;

constexpr double kMm = 10.0;      // mm per cm
constexpr double kStep = 0.2;     // cm between samples along the board
constexpr double kGap = 100.0;    // mm between the parts of a drawing
constexpr double kTick = 10.0;    // mm a station tick reaches each side of the line
constexpr double kFoot = 30.48;   // cm
constexpr double kLabel = 5.0;    // mm, text height of the station labels
constexpr double kTitle = 8.0;    // mm, text height of the title
constexpr int kSectionSteps = 8;  // samples per section piece

// Positions from `from` to `to` at most kStep apart, every one of `keep`
// inside included, and a few close to each end where the stern curve and the
// nose change fastest.
std::vector<double> positions(double from, double to, std::initializer_list<double> keep) {
  std::vector<double> xs;
  const double length = to - from;
  if (!(length > 0.0)) return {from};
  const int n = std::max(1, static_cast<int>(std::ceil(length / kStep)));
  for (int i = 0; i <= n; ++i) xs.push_back(from + length * i / n);
  for (const double d : {0.01, 0.03, 0.06, 0.1}) {
    if (2 * d < length) {
      xs.push_back(from + d);
      xs.push_back(to - d);
    }
  }
  for (const double x : keep) {
    if (x > from && x < to) xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < 1e-6; }),
           xs.end());
  return xs;
}

std::vector<double> planPositions(const BoardShape& shape) {
  return positions(shape.planStart(), shape.planLength(),
                   {shape.planStation(1), shape.planStation(2), shape.planStation(3)});
}

std::vector<double> foilPositions(const BoardShape& shape) {
  std::vector<double> xs = positions(shape.stern(), shape.foilLength(), {});
  for (const double x : shape.breakpoints()) {
    if (x > shape.stern() && x < shape.foilLength()) xs.push_back(x);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return b - a < 1e-6; }),
           xs.end());
  return xs;
}

std::string number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The board's name in plain ASCII: DXF and SVG readers differ on anything else.
std::string asciiName(const board::BoardRecord& record) {
  std::string name = board::getText(record.BoardName);
  std::string out;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out.empty() ? std::string("Board") : out;
}

// The half outline from the stern to the bow on the +y side.
std::vector<DrawingPoint> halfOutline(const BoardShape& shape) {
  std::vector<DrawingPoint> points;
  for (const double x : planPositions(shape)) {
    points.push_back({(x - shape.planStart()) * kMm, shape.planHalfWidth(x) * kMm});
  }
  return points;
}

// A closed contour of both halves: out along +y, back along -y; a point of no
// width at either end is one vertex.
DrawingPolyline fullOutline(const BoardShape& shape) {
  DrawingPolyline line{kOutlineLayer, halfOutline(shape), true};
  const std::vector<DrawingPoint> half = line.points;
  for (auto it = half.rbegin(); it != half.rend(); ++it) {
    const bool end = it == half.rbegin() || std::next(it) == half.rend();
    if (end && std::abs(it->y) < 1e-6) continue;
    line.points.push_back({it->x, -it->y});
  }
  return line;
}

// The side view: the rocker stern to bow, then the deck bow to stern; heights
// above `base` mm.
DrawingPolyline profile(const BoardShape& shape, double base, const std::string& layer) {
  DrawingPolyline line{layer, {}, true};
  const std::vector<double> xs = foilPositions(shape);
  for (const double x : xs)
    line.points.push_back({(x - shape.stern()) * kMm, base + shape.rocker(x) * kMm});
  for (auto it = xs.rbegin(); it != xs.rend(); ++it) {
    const double x = *it;
    const bool end = it == xs.rbegin() || std::next(it) == xs.rend();
    if (end && shape.thickness(x) < 1e-6) continue;
    line.points.push_back({(x - shape.stern()) * kMm, base + shape.deck(x) * kMm});
  }
  return line;
}

double lowestRocker(const BoardShape& shape) {
  double low = shape.rocker(shape.stern());
  for (const double x : foilPositions(shape)) low = std::min(low, shape.rocker(x));
  return low;
}

double widestHalf(const BoardShape& shape) {
  double wide = 0.0;
  for (const double x : planPositions(shape)) wide = std::max(wide, shape.planHalfWidth(x));
  return wide;
}

// The whole cross-section at foil position x, its bottom centre at (cx, cy)
// mm: +y half from the bottom centre round to the deck centre, back round
// the other half. Every joint between the section's pieces is a vertex.
DrawingPolyline crossSection(const BoardShape& shape, double x, double cx, double cy,
                             const std::string& layer) {
  const HalfSection s = shape.section(x);
  const shapelib::Point2 centre = s.bottomCentre();
  std::vector<DrawingPoint> half;
  for (int k = 0; k <= HalfSection::kPieceCount * kSectionSteps; ++k) {
    const shapelib::Point2 p = s.pointAt(static_cast<double>(k) / kSectionSteps);
    half.push_back({p.x * kMm, (p.y - centre.y) * kMm});
  }
  DrawingPolyline line{layer, {}, true};
  for (const DrawingPoint& p : half) line.points.push_back({cx + p.x, cy + p.y});
  for (std::size_t k = half.size() - 1; k-- > 1;) {
    line.points.push_back({cx - half[k].x, cy + half[k].y});
  }
  return line;
}

DrawingPolyline rectangle(const std::string& layer, double x, double y, double length, double width,
                          double angle) {
  // (x, y): the middle of the rear edge; the box runs forward by its length.
  const double c = std::cos(angle), s = std::sin(angle);
  const auto at = [&](double along, double across) {
    return DrawingPoint{x + along * c - across * s, y + along * s + across * c};
  };
  return {layer,
          {at(0, -width / 2), at(length, -width / 2), at(length, width / 2), at(0, width / 2)},
          true};
}

// Fittings are measured from the tail along the plan.
void addFittings(const board::BoardRecord& r, DxfDrawing& d) {
  const auto mm = [](double cm) { return cm * kMm; };
  const auto from = mm;
  if (r.FinBox.InUse != 0 && r.FinBox.BoxLength > 0) {
    d.polylines.push_back(rectangle(kFinsLayer, from(r.FinBox.FromTail), 0, mm(r.FinBox.BoxLength),
                                    mm(r.FinBox.BoxWidth), 0));
  }
  if (r.Thrusters.InUse != 0 && r.Thrusters.BoxLength > 0) {
    // Toe-in turns each thruster's front towards the stringer.
    const double toe = r.Thrusters.ToeInAngle;
    for (const double side : {1.0, -1.0}) {
      d.polylines.push_back(
          rectangle(kFinsLayer, from(r.Thrusters.FromTail), side * mm(r.Thrusters.FromStringer),
                    mm(r.Thrusters.BoxLength), mm(r.Thrusters.BoxWidth), -side * toe));
    }
  }
  if (r.DeckBox.InUse != 0 && r.DeckBox.BoxLength > 0) {
    d.polylines.push_back(rectangle(kFinsLayer, from(r.DeckBox.FromTail), 0,
                                    mm(r.DeckBox.BoxLength), mm(r.DeckBox.BoxWidth), 0));
  }
}

// The stations a template marks on the outline: plan position (cm) and name.
struct Mark {
  double x;
  std::string name;
};

std::vector<Mark> planMarks(const BoardShape& shape) {
  std::vector<Mark> marks = {{shape.planStation(1), "TAIL"},
                             {shape.planStation(2), "MID"},
                             {shape.planStation(3), "NOSE"}};
  double wideX = shape.planStation(2), wide = 0.0;
  for (const double x : planPositions(shape)) {
    if (shape.planHalfWidth(x) > wide) wide = shape.planHalfWidth(x), wideX = x;
  }
  const double start = shape.planStart(), end = shape.planLength();
  // A mark that falls on a station already marked (the tail station is often
  // one foot from the tail) is that station's.
  const auto add = [&](double x, const char* name) {
    for (const Mark& m : marks) {
      if (std::abs(m.x - x) < 1.0) return;
    }
    marks.push_back({x, name});
  };
  add(wideX, "WIDE POINT");
  if (end - start > 2 * kFoot) {
    add(start + kFoot, "1 FT FROM TAIL");
    add(end - kFoot, "1 FT FROM NOSE");
  }
  return marks;
}

}  // namespace

std::string sectionLayer(int n) { return "SECTION_" + std::to_string(n); }

DxfDrawing boardCutDrawing(const board::BoardRecord& record) {
  const BoardShape shape(record);
  DxfDrawing d;
  d.addLayer(kOutlineLayer, 5);
  d.addLayer(kProfileLayer, 1);
  for (int n = 1; n <= 5; ++n) d.addLayer(sectionLayer(n), 3);
  d.addLayer(kFinsLayer, 6);

  const double half = widestHalf(shape) * kMm;
  d.polylines.push_back(fullOutline(shape));
  d.polylines.push_back(profile(shape, half + kGap - lowestRocker(shape) * kMm, kProfileLayer));

  // Sections in a row below the outline, stern to bow, each its own width
  // apart; their bottom centres on one line.
  double cx = 0.0;
  const double cy = -(half + kGap) - 2 * shape.thickness(shape.foilStation(2)) * kMm;
  const auto& rails = shape.railStations();
  for (int n = 0; n < 5; ++n) {
    const double w = shape.halfWidth(rails[static_cast<std::size_t>(n)]) * kMm;
    cx += w;
    d.polylines.push_back(
        crossSection(shape, rails[static_cast<std::size_t>(n)], cx, cy, sectionLayer(n + 1)));
    cx += w + kGap / 2;
  }
  addFittings(record, d);
  return d;
}

DxfDrawing boardTemplateDrawing(const board::BoardRecord& record) {
  const BoardShape shape(record);
  DxfDrawing d;
  d.addLayer(kOutlineLayer, 5);
  d.addLayer(kProfileLayer, 1);
  d.addLayer(kStringerLayer, 8);
  d.addLayer(kStationsLayer, 3);
  d.addLayer(kTextLayer, 7);

  // The half outline, closed along the stringer.
  DrawingPolyline outline{kOutlineLayer, halfOutline(shape), true};
  const double length = (shape.planLength() - shape.planStart()) * kMm;
  if (outline.points.back().y > 1e-6) outline.points.push_back({length, 0.0});
  if (outline.points.front().y > 1e-6) outline.points.push_back({0.0, 0.0});
  d.polylines.push_back(outline);
  d.lines.push_back({kStringerLayer, {-kGap / 2, 0.0}, {length + kGap / 2, 0.0}});

  const std::string name = asciiName(record);
  d.texts.push_back({kTextLayer,
                     {0.0, -2 * kGap / 3},
                     kTitle,
                     name + "  plan template 1:1, mm  length " + number(length, 1) + "  width " +
                         number(2 * widestHalf(shape) * kMm, 1)});
  for (const Mark& m : planMarks(shape)) {
    const double x = (m.x - shape.planStart()) * kMm, w = shape.planHalfWidth(m.x) * kMm;
    d.lines.push_back({kStationsLayer, {x, w - kTick}, {x, w + kTick}});
    d.lines.push_back({kStationsLayer, {x, -kTick}, {x, kTick}});
    d.texts.push_back({kTextLayer,
                       {x + 2, w + kTick + 2},
                       kLabel,
                       m.name + " " + number(x, 0) + ": width " + number(2 * w, 1)});
  }

  // The profile above, its lowest rocker point a gap clear of the outline.
  const double half = widestHalf(shape) * kMm;
  const double base = half + 2 * kTick + kGap - lowestRocker(shape) * kMm;
  d.polylines.push_back(profile(shape, base, kProfileLayer));
  d.texts.push_back({kTextLayer,
                     {0.0, base + lowestRocker(shape) * kMm - kGap / 3},
                     kTitle,
                     name + "  deck and rocker template 1:1, mm"});
  for (int k = 1; k <= 4; ++k) {
    const double fx = shape.foilStation(k);
    const double x = (fx - shape.stern()) * kMm;
    const double rocker = base + shape.rocker(fx) * kMm, deck = base + shape.deck(fx) * kMm;
    d.lines.push_back({kStationsLayer, {x, rocker - kTick}, {x, rocker + kTick}});
    d.lines.push_back({kStationsLayer, {x, deck - kTick}, {x, deck + kTick}});
    static constexpr const char* kNames[] = {"", "TAIL", "MID", "ENTRY", "NOSE"};
    d.texts.push_back(
        {kTextLayer,
         {x + 2, deck + kTick + 2},
         kLabel,
         std::string(kNames[k]) + " " + number(x, 0) + ": lift " +
             number((shape.rocker(fx) - shape.rocker(shape.foilStation(2))) * kMm, 1) +
             ", thickness " + number(shape.thickness(fx) * kMm, 1)});
  }
  return d;
}

}  // namespace kor::interop
