/*
 * Measures, checks and tidies indexed triangle meshes. The closedness check compares vertex
 * indices, not positions, so a mesh whose triangles each bring their own corners looks open until
 * weldVertices has merged them. The volume is meaningful only for a mesh that passes that check.
 */
#include "core/view3d/triangle_mesh.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace kor::view3d {

namespace {
// The bits of a position; adding 0 turns -0 into +0.
std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> positionKey(const Vertex3& v) {
  // Comparing bits merges exact matches only: positions that differ in the last bit stay apart.
  return {std::bit_cast<std::uint32_t>(v.x + 0.0f), std::bit_cast<std::uint32_t>(v.y + 0.0f),
          std::bit_cast<std::uint32_t>(v.z + 0.0f)};
}
}  // namespace

// Sums a · (b × c), six times each tetrahedron's signed volume: corners (1,0,0), (0,1,0), (0,0,1)
// add 1, giving 1/6. Indices must be in range; they are not checked here.
double signedVolume(const TriangleMesh& mesh) {
  double sum = 0.0;
  for (const Triangle& t : mesh.triangles) {
    const Vertex3& a = mesh.vertices[t[0]];
    const Vertex3& b = mesh.vertices[t[1]];
    const Vertex3& c = mesh.vertices[t[2]];
    const double cx = static_cast<double>(b.y) * c.z - static_cast<double>(b.z) * c.y;
    const double cy = static_cast<double>(b.z) * c.x - static_cast<double>(b.x) * c.z;
    const double cz = static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x;
    sum += a.x * cx + a.y * cy + a.z * cz;
  }
  return sum / 6.0;
}

bool isClosedAndOriented(const TriangleMesh& mesh) {
  // Each directed edge must occur once, and its reverse once.
  std::vector<std::uint64_t> edges;
  edges.reserve(mesh.triangles.size() * 3);
  for (const Triangle& t : mesh.triangles) {
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t a = t[k], b = t[(k + 1) % 3];
      if (a == b || a >= mesh.vertices.size() || b >= mesh.vertices.size()) return false;
      // Start in the high half, end in the low half: edge 1 to 2 becomes 0x0000000100000002, and
      // swapping the halves below gives its reverse. The sort is needed by both searches that
      // follow.
      edges.push_back((static_cast<std::uint64_t>(a) << 32) | b);
    }
  }
  std::sort(edges.begin(), edges.end());
  if (std::adjacent_find(edges.begin(), edges.end()) != edges.end()) return false;
  for (const std::uint64_t e : edges) {
    const std::uint64_t reverse = (e << 32) | (e >> 32);
    if (!std::binary_search(edges.begin(), edges.end(), reverse)) return false;
  }
  return true;
}

void weldVertices(TriangleMesh& mesh) {
  const std::size_t n = mesh.vertices.size();
  // Each position's first vertex stands for all at that position: an open
  // addressing table of first vertices, looked up in index order. Linear in
  // the vertices, where sorting them was n log n comparisons of keys.
  std::size_t slots = 16;
  while (slots < 2 * n) slots *= 2;
  constexpr std::uint32_t kEmpty = 0xffffffffu;
  // The slot count is a power of two, so the mask below wraps the index, and at least 2n, so a
  // probe always reaches an empty slot: 10 vertices get 32.
  std::vector<std::uint32_t> table(slots, kEmpty);
  std::vector<std::uint32_t> representative(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto key = positionKey(mesh.vertices[i]);
    const auto [x, y, z] = key;
    std::uint64_t h = (std::uint64_t{x} * 0x9e3779b97f4a7c15ull) ^
                      (std::uint64_t{y} * 0xc2b2ae3d27d4eb4full) ^
                      (std::uint64_t{z} * 0x165667b19e3779f9ull);
    // Round floats end in zero bits, and so do their products; without folding the high bits down,
    // many positions would start probing at slot 0.
    h ^= h >> 29;
    for (std::size_t at = h & (slots - 1);; at = (at + 1) & (slots - 1)) {
      if (table[at] == kEmpty) {
        table[at] = static_cast<std::uint32_t>(i);
        representative[i] = static_cast<std::uint32_t>(i);
        break;
      }
      if (positionKey(mesh.vertices[table[at]]) == key) {
        representative[i] = table[at];
        break;
      }
    }
  }
  constexpr std::uint32_t kUnused = 0xffffffffu;
  std::vector<std::uint32_t> remap(n, kUnused);
  std::vector<Vertex3> vertices;
  std::vector<Triangle> triangles;
  triangles.reserve(mesh.triangles.size());
  for (const Triangle& t : mesh.triangles) {
    Triangle w{representative[t[0]], representative[t[1]], representative[t[2]]};
    // Skipped before renumbering, so vertices used only by dropped triangles are not kept.
    if (w[0] == w[1] || w[1] == w[2] || w[0] == w[2]) continue;
    for (std::uint32_t& v : w) {
      // Vertices are numbered by first use: if the first triangle kept is 7, 2, 9, it becomes 0,
      // 1, 2.
      if (remap[v] == kUnused) {
        remap[v] = static_cast<std::uint32_t>(vertices.size());
        Vertex3 p = mesh.vertices[v];
        p = {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};
        vertices.push_back(p);
      }
      v = remap[v];
    }
    triangles.push_back(w);
  }
  // Replaced only now because the loop still reads the old vertices. Indices a caller held before
  // the weld no longer apply.
  mesh.vertices = std::move(vertices);
  mesh.triangles = std::move(triangles);
}

}  // namespace kor::view3d
