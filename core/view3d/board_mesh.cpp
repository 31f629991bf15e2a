#include "core/view3d/board_mesh.h"

#include <algorithm>
#include <cmath>

namespace kor::view3d {

namespace {

using shapelib::FineHalf;
using shapelib::StationTables;

constexpr int kFine = static_cast<int>(FineHalf::size());
// An end station narrower than this (cm) is taken as a point of no width.
constexpr float kNoWidth = 1e-5f;

// Appends the ring of station i, counter-clockwise seen from +z.
void appendRing(const StationTables& t, std::size_t i, bool noWidth, std::vector<Vertex3>& out) {
  const float z = t.xs[i];
  const FineHalf& deck = t.s168a[i];
  const FineHalf& bottom = t.s168b[i];
  const auto across = [&](float x) { return noWidth ? 0.0f : x; };
  out.push_back({0.0f, t.rocker[i], z});
  for (int k = kFine - 1; k >= 0; --k) out.push_back({across(bottom.x[k]), bottom.y[k], z});
  for (int k = 0; k < kFine; ++k) out.push_back({across(deck.x[k]), deck.y[k], z});
  for (int k = kFine - 1; k >= 0; --k) out.push_back({-across(deck.x[k]), deck.y[k], z});
  for (int k = 0; k < kFine; ++k) out.push_back({-across(bottom.x[k]), bottom.y[k], z});
}

bool hasNoWidth(const StationTables& t, std::size_t i) {
  float widest = 0.0f;
  for (int k = 0; k < kFine; ++k) {
    widest = std::max({widest, std::abs(t.s168a[i].x[k]), std::abs(t.s168b[i].x[k])});
  }
  return widest <= kNoWidth;
}

}  // namespace

TriangleMesh boardMesh(const StationTables& tables) {
  TriangleMesh mesh;
  const std::size_t stations =
      std::min({tables.xs.size(), tables.rocker.size(), tables.s168a.size(), tables.s168b.size()});
  if (stations < 2) return mesh;
  const std::size_t last = stations - 1;
  const bool closedStern = hasNoWidth(tables, 0);
  const bool closedBow = hasNoWidth(tables, last);

  constexpr auto m = static_cast<std::uint32_t>(kRingPoints);
  mesh.vertices.reserve(stations * m);
  for (std::size_t i = 0; i < stations; ++i) {
    appendRing(tables, i, (i == 0 && closedStern) || (i == last && closedBow), mesh.vertices);
  }

  mesh.triangles.reserve(2 * last * m + 2 * m);
  for (std::size_t i = 0; i < last; ++i) {
    const auto a = static_cast<std::uint32_t>(i) * m;  // this ring
    const std::uint32_t b = a + m;                     // the next one along +z
    for (std::uint32_t k = 0; k < m; ++k) {
      const std::uint32_t k1 = (k + 1) % m;
      mesh.triangles.push_back({a + k, a + k1, b + k1});
      mesh.triangles.push_back({a + k, b + k1, b + k});
    }
  }
  // End caps: fans from the bottom centre (the ring's point 0), facing -z at
  // the stern and +z at the bow.
  const auto cap = [&](std::uint32_t ring, bool facingForward) {
    for (std::uint32_t k = 1; k + 1 < m; ++k) {
      if (facingForward) {
        mesh.triangles.push_back({ring, ring + k, ring + k + 1});
      } else {
        mesh.triangles.push_back({ring, ring + k + 1, ring + k});
      }
    }
  };
  if (!closedStern) cap(0, false);
  if (!closedBow) cap(static_cast<std::uint32_t>(last) * m, true);

  weldVertices(mesh);
  return mesh;
}

}  // namespace kor::view3d
