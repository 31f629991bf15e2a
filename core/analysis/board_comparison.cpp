/*
 * Measures how board B differs from board A, as a list of paired figures and as the largest gaps
 * between their curves and rail sections. compareBoards compiles both records and takes their
 * datasheets first, because the shift that lays B over A may need the widest points from them. The
 * paired figures read each board at its own stations and ignore the shift. The curve and section
 * distances depend on it: a place x on A is held against x + shift on B.
 */
#include "core/analysis/board_comparison.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/shapelib/half_section.h"

namespace kor::analysis {
namespace {

using shapelib::BoardShape;

// These names also label the rail sections in sectionDistance, and in lower case they end the row
// keys ("width.mid"), so changing one changes keys that scripts look up.
constexpr std::array<const char*, 5> kPlanStations = {"Stern", "Tail", "Mid", "Nose", "Bow"};
constexpr std::array<const char*, 6> kFoilStations = {"Stern", "Tail", "Mid",
                                                      "Entry", "Nose", "Bow"};
constexpr int kCurveSamples = 600;    // along the overlap, then refined at the largest
constexpr int kSectionSamples = 240;  // along each section's outline
// A point of one section's outline is looked for on the other's among the
// segments within this many of its own index: both outlines run bottom,
// tuck, side, rail top, deck over the same parameter, so the nearest point
// lies at about the same index.
constexpr int kSectionWindow = 48;

// The characters go through unsigned char because std::tolower is undefined for negative values,
// which a plain char can hold.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Gives the number to add to a position on A to get the matching position on B. At the nose, with
// foil lengths of 180 and 190, the shift is 10, so A's 180 falls on B's 190. Tail leaves the
// switch and takes the last return, which lines up the two sterns.
double alignmentShift(CompareAlign align, const BoardShape& a, const BoardShape& b,
                      const BoardDatasheet& sa, const BoardDatasheet& sb) {
  switch (align) {
    case CompareAlign::Nose:
      return b.foilLength() - a.foilLength();
    case CompareAlign::Widest:
      return sb.widest.position - sa.widest.position;
    case CompareAlign::Tail:
      break;
  }
  return b.stern() - a.stern();
}

// Pairs the two datasheets field by field, so the rows are in the datasheet's own units and need
// no shift.
void addDatasheetFigures(std::vector<ComparedFigure>& rows, const BoardDatasheet& a,
                         const BoardDatasheet& b) {
  using K = FigureKind;
  const auto add = [&rows](std::string key, std::string label, K kind, double va, double vb) {
    rows.push_back({std::move(key), std::move(label), kind, va, vb});
  };
  add("volume", "Volume", K::Volume, a.volume, b.volume);
  add("planArea", "Plan area", K::Area, a.planArea, b.planArea);
  add("deckArea", "Deck area", K::Area, a.deckArea, b.deckArea);
  add("bottomArea", "Bottom area", K::Area, a.bottomArea, b.bottomArea);
  add("stringerVolume", "Stringer volume", K::Volume, a.stringerVolume, b.stringerVolume);
  add("centreOfVolume", "Centre of volume from the tail", K::Position, a.centreOfVolume,
      b.centreOfVolume);
  add("rockerLength", "Length over the rocker", K::Length, a.rockerLength, b.rockerLength);
  add("widest.width", "Widest width", K::Length, a.widest.width, b.widest.width);
  add("widest.position", "Widest point from the tail", K::Position, a.widest.position,
      b.widest.position);
  add("thickest.thickness", "Thickest", K::Length, a.thickest.thickness, b.thickest.thickness);
  add("thickest.position", "Thickest point from the tail", K::Position, a.thickest.position,
      b.thickest.position);
  // Stations are paired by index, which works because both sheets list them in the same order; the
  // end and distance in the key are read from A alone.
  for (std::size_t k = 0; k < a.stations.size(); ++k) {
    const StationFigures& sa = a.stations[k];
    const StationFigures& sb = b.stations[k];
    const bool tail = sa.from == StationFigures::From::Tail;
    // Rounding turns the distance back into whole feet for the key: 60.96 / 30.48 gives 2, so a
    // tail station becomes "tail2ft.width".
    const int feet = static_cast<int>(std::lround(sa.distance / kOneFoot));
    const std::string key = std::string(tail ? "tail" : "nose") + std::to_string(feet) + "ft";
    const std::string where =
        std::to_string(feet) + " ft from the " + (tail ? std::string("tail") : "nose");
    add(key + ".width", "Width " + where, K::Length, sa.width, sb.width);
    add(key + ".thickness", "Thickness " + where, K::Length, sa.thickness, sb.thickness);
    add(key + ".rocker", "Rocker " + where, K::Length, sa.rocker, sb.rocker);
  }
  // Weights are a result that may hold an error instead, so if either board has none the row is
  // left out. Readers of the rows must allow for a missing "weight".
  if (a.weights && b.weights) {
    add("weight", "Weight", K::Weight, a.weights->total(), b.weights->total());
  }
}

// Each board is read at its own station k, wherever that lies along its length. "Width at Mid"
// therefore compares two Mid stations that may be at different positions.
void addStationFigures(std::vector<ComparedFigure>& rows, const BoardShape& a,
                       const BoardShape& b) {
  using K = FigureKind;
  // Lengths are taken from the start position, not from zero, since the stern or plan start need
  // not be at zero.
  rows.push_back(
      {"length", "Length", K::Length, a.foilLength() - a.stern(), b.foilLength() - b.stern()});
  rows.push_back({"planLength", "Plan length", K::Length, a.planLength() - a.planStart(),
                  b.planLength() - b.planStart()});
  for (int k = 0; k < static_cast<int>(kPlanStations.size()); ++k) {
    const std::string name = kPlanStations[static_cast<std::size_t>(k)];
    // The plan curve gives half widths, hence the doubling.
    rows.push_back({"width." + lower(name), "Width at " + name, K::Length,
                    2.0 * a.planHalfWidth(a.planStation(k)),
                    2.0 * b.planHalfWidth(b.planStation(k))});
  }
  for (int k = 0; k < static_cast<int>(kFoilStations.size()); ++k) {
    const std::string name = kFoilStations[static_cast<std::size_t>(k)];
    rows.push_back({"thickness." + lower(name), "Thickness at " + name, K::Length,
                    a.thickness(a.foilStation(k)), b.thickness(b.foilStation(k))});
  }
  for (int k = 0; k < static_cast<int>(kFoilStations.size()); ++k) {
    const std::string name = kFoilStations[static_cast<std::size_t>(k)];
    rows.push_back({"lift." + lower(name), "Rocker lift at " + name, K::Length,
                    a.rocker(a.foilStation(k)), b.rocker(b.foilStation(k))});
  }
}

// The largest |f_a(x) - f_b(x + shift)| over the length both boards cover.
template <class F>
CurveDistance curveDistance(std::string key, std::string label, const BoardShape& a,
                            const BoardShape& b, double shift, F f) {
  CurveDistance d;
  d.key = std::move(key);
  d.label = std::move(label);
  // Taking the shift off moves B's ends into A's positions. With A from 0 to 180, B from 0 to 190
  // and a shift of 10, B covers -10 to 180 and the overlap is 0 to 180.
  const double from = std::max(a.stern(), b.stern() - shift);
  const double to = std::min(a.foilLength(), b.foilLength() - shift);
  // Boards that do not overlap report a distance of 0 at position 0. The negated test also stops
  // here when an end is NaN.
  if (!(to > from)) return d;
  const auto gapAt = [&](double x) { return std::abs(f(a, x) - f(b, x + shift)); };
  const double spacing = (to - from) / kCurveSamples;
  for (int i = 0; i <= kCurveSamples; ++i) {
    const double x = from + spacing * i;
    const double gap = gapAt(x);
    // The strict test keeps the sample nearest the tail when several gaps are equal.
    if (gap > d.largest) {
      d.largest = gap;
      d.position = x;
    }
  }
  // Between the samples either side of the largest, golden-section steps
  // find the peak to well under a millimetre.
  double lo = std::max(from, d.position - spacing), hi = std::min(to, d.position + spacing);
  constexpr double kGolden = 0.6180339887498949;
  for (int step = 0; step < 24; ++step) {
    // Each step keeps about 0.618 of the bracket and drops the end next to the smaller gap. Over
    // 24 steps a bracket of 0.667 cm (two spacings of a 200 cm overlap) shrinks below 0.00001 cm.
    // The method expects a single peak inside the bracket.
    const double m1 = hi - kGolden * (hi - lo), m2 = lo + kGolden * (hi - lo);
    if (gapAt(m1) < gapAt(m2)) {
      lo = m1;
    } else {
      hi = m2;
    }
  }
  const double peak = 0.5 * (lo + hi);
  // The refined point replaces the sample only if its gap is larger, so a bracket with more than
  // one peak cannot lower the result.
  if (gapAt(peak) > d.largest) {
    d.largest = gapAt(peak);
    d.position = peak;
  }
  return d;
}

// Returns 241 points of the half section at x, measured from its bottom centre. Both boards must
// be sampled with the same count, because nearest matches points by index.
std::vector<shapelib::Point2> sectionOutline(const BoardShape& shape, double x) {
  const shapelib::HalfSection section = shape.section(x);
  const shapelib::Point2 centre = section.bottomCentre();
  std::vector<shapelib::Point2> points;
  points.reserve(kSectionSamples + 1);
  for (int i = 0; i <= kSectionSamples; ++i) {
    // The parameter runs from 0 to kPieceCount inclusive; making the count a double keeps the
    // division from dropping the fraction.
    const shapelib::Point2 p =
        section.pointAt(double{shapelib::HalfSection::kPieceCount} * i / kSectionSamples);
    points.push_back({p.x - centre.x, p.y - centre.y});
  }
  return points;
}

// The distance of p (the outline point of index `index`) from the other
// outline's segments near that index.
double nearest(const shapelib::Point2& p, int index, const std::vector<shapelib::Point2>& outline) {
  double best = INFINITY;
  const int last = static_cast<int>(outline.size()) - 1;
  // The window is cut at the outline's ends. Of the 240 segments, point 100 is tried against 52 to
  // 147, and point 10 against 0 to 57.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, index - kSectionWindow));
       i < static_cast<std::size_t>(std::min(last, index + kSectionWindow)); ++i) {
    const shapelib::Point2 u = outline[i], v = outline[i + 1];
    const double dx = v.x - u.x, dy = v.y - u.y, length2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the segment, held to 0..1 so that the
    // distance is to the segment and not to its endless line. A segment of no length uses its
    // first point, which avoids dividing by zero.
    const double t =
        length2 > 0 ? std::clamp(((p.x - u.x) * dx + (p.y - u.y) * dy) / length2, 0.0, 1.0) : 0.0;
    best = std::min(best, std::hypot(p.x - u.x - t * dx, p.y - u.y - t * dy));
  }
  return best;
}

// The two half sections at one of A's rail stations (from their bottom
// centres, so the rocker's difference is not counted twice): the largest
// distance of a point of either outline from the other.
CurveDistance sectionDistance(int k, const BoardShape& a, const BoardShape& b, double shift) {
  const double x = a.railStations()[static_cast<std::size_t>(k)];
  CurveDistance d;
  d.key = "section." + std::to_string(k);
  d.label = std::string("Section at ") + kPlanStations[static_cast<std::size_t>(k)];
  d.position = x;
  // A's station may lie beyond B's end once shifted; B's end section is then used.
  const double xb = std::clamp(x + shift, b.stern(), b.foilLength());
  const auto pa = sectionOutline(a, x), pb = sectionOutline(b, xb);
  // Where it is: the point of A's outline (for a point of B's, the point of
  // A's nearest to it).
  const auto nearestOnA = [&pa](const shapelib::Point2& p) {
    return *std::min_element(pa.begin(), pa.end(), [&p](const auto& u, const auto& v) {
      return std::hypot(u.x - p.x, u.y - p.y) < std::hypot(v.x - p.x, v.y - p.y);
    });
  };
  const auto farthest = [&](const std::vector<shapelib::Point2>& from,
                            const std::vector<shapelib::Point2>& to, bool fromA) {
    for (std::size_t i = 0; i < from.size(); ++i) {
      const shapelib::Point2& p = from[i];
      const double gap = nearest(p, static_cast<int>(i), to);
      // Only a strictly larger gap is recorded, so across and up stay empty when the two outlines
      // coincide.
      if (gap <= d.largest) continue;
      d.largest = gap;
      const shapelib::Point2 at = fromA ? p : nearestOnA(p);
      d.across = at.x;
      d.up = at.y;
    }
  };
  // Both directions are needed, since a bulge on one outline can be far from the other while the
  // other's points all have something close by. Both calls update the same d, so the second
  // replaces the first only with a larger gap.
  farthest(pa, pb, true);
  farthest(pb, pa, false);
  return d;
}

}  // namespace

std::string_view alignName(CompareAlign align) {
  switch (align) {
    case CompareAlign::Nose:
      return "nose";
    case CompareAlign::Widest:
      return "widest";
    case CompareAlign::Tail:
      break;
  }
  return "tail";
}

std::optional<CompareAlign> alignFromName(std::string_view name) {
  // Matching through alignName keeps the two directions in step. The match is exact, so "Nose"
  // with a capital gives nullopt.
  for (const CompareAlign align : {CompareAlign::Tail, CompareAlign::Nose, CompareAlign::Widest}) {
    if (alignName(align) == name) return align;
  }
  return std::nullopt;
}

BoardComparison compareBoards(const board::BoardRecord& recordA, const board::BoardRecord& recordB,
                              CompareAlign align) {
  const BoardShape a(recordA), b(recordB);
  BoardComparison c;
  c.align = align;
  c.a = boardDatasheet(a, recordA);
  c.b = boardDatasheet(b, recordB);
  // The shift comes after the datasheets because the widest alignment reads them, and before the
  // distances, which use it.
  c.shift = alignmentShift(align, a, b, c.a, c.b);
  addStationFigures(c.figures, a, b);
  addDatasheetFigures(c.figures, c.a, c.b);
  c.distances.push_back(
      curveDistance("outline", "Outline (half width)", a, b, c.shift,
                    [](const BoardShape& s, double x) { return s.halfWidth(x); }));
  c.distances.push_back(curveDistance("rocker", "Rocker line", a, b, c.shift,
                                      [](const BoardShape& s, double x) { return s.rocker(x); }));
  c.distances.push_back(curveDistance("deck", "Deck line", a, b, c.shift,
                                      [](const BoardShape& s, double x) { return s.deck(x); }));
  // k also indexes kPlanStations for the label, so it must stay below that table's five names.
  for (int k = 0; k < 5; ++k) c.distances.push_back(sectionDistance(k, a, b, c.shift));
  return c;
}

}  // namespace kor::analysis
