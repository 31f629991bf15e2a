/*
 * Turns the station tables into one vertex pool with index lists for the deck and the two bottom
 * halves, then joins neighbouring stations into strips. Normals come last: every strip is
 * calculated before any is averaged, since neighbouring strips share the vertices of the station
 * between them. The wireframe and end caps add no vertices; they pick indices by fixed places in
 * the lists and strips, so a change in the order of filling must be carried through to them.
 */
#include "core/view3d/board_model.h"

#include <cmath>

namespace kor::view3d {

namespace {

// Index of the rail's outermost listed point in s48. The deck loops put it first and last in a
// station's 26 items, and the bottom starts from it.
constexpr std::size_t kRailEdge = 5;
constexpr std::size_t kDeckCentre = 6;

void report(const ModelProgress& progress, int percent, std::string_view status) {
  if (progress) progress(percent, status);
}

// Returns an index, not a pointer, so it stays valid while the pool grows.
std::uint32_t addVertex(BoardModel& model, float x, float y, float z) {
  model.vertices.emplace_back(x, y, z);
  return static_cast<std::uint32_t>(model.vertices.size() - 1);
}

}  // namespace

float BoardModel::sizeShade(std::size_t station) const {
  // The negated test also turns away a NaN maximum, so the division below has a positive divisor.
  if (!(maxSize > 0.0f) || station >= sizes.size()) return 0.0f;
  return sizes[station] / maxSize;
}

BoardModel buildBoardModel(const shapelib::StationTables& tables,
                           std::span<const OpenGLTexture> textures, const ModelProgress& progress) {
  BoardModel model;
  const int last = tables.last();
  if (last < 0) return model;
  const auto stations = static_cast<std::size_t>(last) + 1;
  model.sizes.assign(tables.sizes.begin(), tables.sizes.begin() + static_cast<long>(stations));
  model.maxSize = tables.maxSize();
  // 26 deck vertices plus two for each bottom half make 30 per station, so the pool is filled
  // without reallocating.
  model.vertices.reserve(stations * (kDeckPointsPerStation + 4));

  report(progress, 0, "Preparing Deck Vertices Lists");
  model.deckList.reserve(stations * kDeckPointsPerStation);
  for (std::size_t i = 0; i < stations; ++i) {
    const float z = tables.xs[i];
    const auto& rail = tables.s48[i];
    const auto& deck = tables.s56[i];
    // The test comes before the decrement, so the unsigned index runs from the last point down to
    // 0 without wrapping.
    for (std::size_t k = rail.size(); k-- > 0;) {
      model.deckList.push_back(addVertex(model, rail.x[k], rail.y[k], z));
    }
    for (std::size_t k = 0; k < deck.size(); ++k) {
      model.deckList.push_back(addVertex(model, deck.x[k], deck.y[k], z));
    }
    for (std::size_t k = deck.size(); k-- > 0;) {
      model.deckList.push_back(addVertex(model, -deck.x[k], deck.y[k], z));
    }
    for (std::size_t k = 0; k < rail.size(); ++k) {
      model.deckList.push_back(addVertex(model, -rail.x[k], rail.y[k], z));
    }
  }
  report(progress, 5, "Preparing Bottom Left Vertices Lists");
  for (std::size_t i = 0; i < stations; ++i) {
    const auto& rail = tables.s48[i];
    // The rail edge gets a vertex of its own although the deck has one at the same position, so
    // deck and bottom do not share a normal there.
    model.bottomLeftList.push_back(
        addVertex(model, -rail.x[kRailEdge], rail.y[kRailEdge], tables.xs[i]));
    model.bottomLeftList.push_back(addVertex(model, 0.0f, tables.rocker[i], tables.xs[i]));
  }
  report(progress, 10, "Preparing Bottom Right Vertices Lists");
  for (std::size_t i = 0; i < stations; ++i) {
    const auto& rail = tables.s48[i];
    // Centre first here, edge first on the left: both lists run towards +x, which lets one lambda
    // build both sides with the same winding.
    model.bottomRightList.push_back(addVertex(model, 0.0f, tables.rocker[i], tables.xs[i]));
    model.bottomRightList.push_back(
        addVertex(model, rail.x[kRailEdge], rail.y[kRailEdge], tables.xs[i]));
  }

  // Each bottom strip takes both stations' first points, then both second
  // points; each deck strip alternates station j and j + 1 point by point.
  auto bottomStrips = [&](const std::vector<std::uint32_t>& list,
                          std::vector<OpenGLTriangleStrip>& strips) {
    strips.resize(stations - 1);
    for (std::size_t j = 0; j + 1 < stations; ++j) {
      // For j = 0 the items are 0, 2, 1, 3. Strip positions 0 and 2 therefore belong to station j,
      // which wireframeLines relies on.
      for (const std::size_t item : {2 * j, 2 * j + 2, 2 * j + 1, 2 * j + 3}) {
        strips[j].Add_Vertex(list[item]);
      }
    }
  };
  report(progress, 15, "Preparing Left Bottom Triangle Strips");
  bottomStrips(model.bottomLeftList, model.leftBottomStrips);
  report(progress, 20, "Preparing Right Bottom Triangle Strips");
  bottomStrips(model.bottomRightList, model.rightBottomStrips);
  report(progress, 25, "Preparing Deck Triangle Strips");
  model.deckStrips.resize(stations - 1);
  for (std::size_t j = 0; j + 1 < stations; ++j) {
    for (std::size_t b = 0; b < kDeckPointsPerStation; ++b) {
      // Even strip positions hold station j and odd ones station j + 1, 52 in all.
      model.deckStrips[j].Add_Vertex(model.deckList[kDeckPointsPerStation * j + b]);
      model.deckStrips[j].Add_Vertex(model.deckList[kDeckPointsPerStation * (j + 1) + b]);
    }
  }

  report(progress, 35, "Calculating Norms");
  const std::size_t deckCount = model.deckStrips.size();
  int shown = 35;
  for (std::size_t j = 0; j < deckCount; ++j) {
    model.deckStrips[j].Calc_Norms(model.vertices, textures);
    const int percent =
        35 + static_cast<int>(std::lround(20.0 * double(j + 1) / double(deckCount)));
    // Reports only when the rounded figure moves. With 40 strips the first gives 35.5, rounded to
    // 36, and the second gives 36 again and stays silent.
    if (percent != shown) {
      shown = percent;
      report(progress, percent, "Calculating Norms");
    }
  }
  report(progress, 55, "Calculating Norms");
  // The bottom strips get an empty texture list, so textures reach the deck only.
  for (auto& strip : model.leftBottomStrips) strip.Calc_Norms(model.vertices, {});
  report(progress, 65, "Calculating Norms");
  for (auto& strip : model.rightBottomStrips) strip.Calc_Norms(model.vertices, {});
  report(progress, 75, "Averaging Norms");
  for (const auto* group : {&model.deckStrips, &model.leftBottomStrips, &model.rightBottomStrips}) {
    for (const auto& strip : *group) strip.Average(model.vertices);
  }
  // Vertices that no strip holds (a model of one station) keep a zero normal.
  return model;
}

std::vector<ModelLine> wireframeLines(const BoardModel& model) {
  std::vector<ModelLine> lines;
  const int last = model.lastStation();
  if (last < 0) return lines;
  const std::size_t strips = model.deckStrips.size();
  // Each station's outline, from the bottom centre round to it again.
  for (std::size_t j = 0; j < strips; ++j) {
    ModelLine outline;
    const auto& right = model.rightBottomStrips[j].Vertices();
    const auto& deck = model.deckStrips[j].Vertices();
    const auto& left = model.leftBottomStrips[j].Vertices();
    // Right positions 0 and 2 are station j's centre and +x edge, the even deck positions its deck
    // points, and left positions 0 and 2 its -x edge and centre. The last station starts no strip;
    // its outline comes from endCaps.
    outline.vertices.push_back(right[0]);
    outline.vertices.push_back(right[2]);
    for (std::size_t k = 0; k < deck.size(); k += 2) outline.vertices.push_back(deck[k]);
    outline.vertices.push_back(left[0]);
    outline.vertices.push_back(left[2]);
    lines.push_back(std::move(outline));
  }
  // The lengthwise lines. A deck strip alternates its two stations point by
  // point, so taking strip position k along the board and 51 - k back traces
  // deck point p and its mirror m = 25 - p twice over, for k = 2p and 2p + 1,
  // one station apart, with a crossing at either end. The two lines below
  // draw those segments once each, in the same directions: the pair's shared
  // length costs half the vertices and the picture is the same.
  if (strips > 0) {
    const std::size_t n = strips;  // the last station
    const auto at = [&model](std::size_t station, std::size_t point) {
      return model.deckList[kDeckPointsPerStation * station + point];
    };
    for (std::size_t p = 0; p < kDeckPointsPerStation / 2; ++p) {
      const std::size_t m = kDeckPointsPerStation - 1 - p;
      ModelLine along{false, {}};
      // For n = 3 this runs from station 1 on m across to p at stations 0, 1, 2, then across to m
      // at stations 3 down to 0, and ends on p at station 1. Station 1 exists because there is at
      // least one strip.
      along.vertices.push_back(at(1, m));
      for (std::size_t j = 0; j < n; ++j) along.vertices.push_back(at(j, p));
      for (std::size_t j = n + 1; j-- > 0;) along.vertices.push_back(at(j, m));
      along.vertices.push_back(at(1, p));
      lines.push_back(std::move(along));
      // Adds the last stretch of p, from station n - 1 to n, which the line above leaves out, and
      // the crossing back to m.
      lines.push_back(ModelLine{false, {at(n - 1, p), at(n, p), at(n - 1, m)}});
    }
    ModelLine centre{false, {}};
    for (std::size_t j = 0; j < strips; ++j) {
      centre.vertices.push_back(model.leftBottomStrips[j].Vertices()[2]);
    }
    lines.push_back(std::move(centre));
  }
  for (ModelLine& cap : endCaps(model)) lines.push_back(std::move(cap));
  return lines;
}

std::vector<ModelLine> endCaps(const BoardModel& model) {
  std::vector<ModelLine> caps;
  const int last = model.lastStation();
  if (last < 0) return caps;
  const auto n = static_cast<std::size_t>(last);
  ModelLine back;
  back.vertices.push_back(model.bottomLeftList[2 * n + 1]);
  // Runs opposite to the front cap, so the two polygons face opposite ways.
  for (std::size_t k = kDeckPointsPerStation; k-- > 0;) {
    back.vertices.push_back(model.deckList[kDeckPointsPerStation * n + k]);
  }
  ModelLine front;
  front.vertices.push_back(model.bottomLeftList[1]);
  for (std::size_t k = 0; k < kDeckPointsPerStation; ++k)
    front.vertices.push_back(model.deckList[k]);
  caps.push_back(std::move(back));
  caps.push_back(std::move(front));
  return caps;
}

}  // namespace kor::view3d
