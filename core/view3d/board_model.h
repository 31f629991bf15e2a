#pragma once
// The 3D view's model of the board, built from the station tables: shared
// vertices, triangle strips with smooth normals and texture coordinates, and
// the line and polygon lists the view's pictures are drawn from. The OpenGL
// window compiles its display lists from this; nothing here touches OpenGL.
//
// Per station i = 0..N (z = xs(i), rail part R = s48(i), deck part D = s56(i)):
// - deck list, 26 vertices: R 5..0, D 0..6, D 6..0 mirrored, R 0..5 mirrored,
//   from the rail edge on the +x side over the deck to the rail edge on the
//   -x side (items 12 and 13 are the centre-line point and its mirror);
// - bottom-left list, 2 vertices: the -x rail edge, then the bottom centre
//   (0, rocker(i));
// - bottom-right list, 2 vertices: the bottom centre, then the +x rail edge.
// The bottom is straight from each rail edge to the bottom centre. Strip j
// (0-based, j < N) joins station j and j + 1 in each of the three surfaces.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "core/shapelib/shape3d.h"
#include "core/view3d/opengl_texture.h"
#include "core/view3d/opengl_triangle_strip.h"
#include "core/view3d/opengl_vertex.h"

namespace kor::view3d {

inline constexpr int kDeckPointsPerStation = 26;

// A line through model vertices, closed or open.
struct ModelLine {
  bool closed = true;
  std::vector<std::uint32_t> vertices;
};

struct BoardModel {
  std::vector<OpenGLVertex> vertices;  // the pool every list indexes
  std::vector<std::uint32_t> deckList, bottomLeftList, bottomRightList;
  std::vector<OpenGLTriangleStrip> deckStrips, leftBottomStrips, rightBottomStrips;
  std::vector<float> sizes;  // per station, for the volume picture's colours
  float maxSize = 0;

  int lastStation() const { return static_cast<int>(bottomLeftList.size() / 2) - 1; }
  // The volume picture's shade of station k: size / largest size, 0 when the
  // largest is not positive.
  float sizeShade(std::size_t station) const;
};

// The status texts and progress (0..100) the build reports as it goes.
using ModelProgress = std::function<void(int percent, std::string_view status)>;

// Builds the vertex lists and strips, the normals (averaged) and, on the deck
// strips, the texture coordinates for the first texture of `textures` that
// covers each strip.
BoardModel buildBoardModel(const shapelib::StationTables& tables,
                           std::span<const OpenGLTexture> textures = {},
                           const ModelProgress& progress = {});

// The wireframe: each station's outline (bottom centre, + rail edge, over the
// deck, - rail edge), the lengthwise lines of each deck point pair, the bottom centre
// line, and the outlines of the first and last station.
std::vector<ModelLine> wireframeLines(const BoardModel& model);

// The two end caps, as polygons: the last station's bottom centre and deck
// points reversed, the first station's bottom centre and deck points. Empty
// for a model without stations.
std::vector<ModelLine> endCaps(const BoardModel& model);

}  // namespace kor::view3d
