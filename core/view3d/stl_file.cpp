/*
 * Builds a complete binary STL in memory from an indexed mesh and passes the bytes to the file
 * writer in one call. Encoding runs header, count, then one 50-byte record per triangle; corners
 * are looked up through the mesh's indices, converted to the file's frame and narrowed to float
 * before the normal is computed. Triangle indices must lie inside the vertex list.
 */
#include "core/view3d/stl_file.h"

#include <bit>
#include <cmath>
#include <string>

#include "core/files/safe_file_writer.h"

namespace kor::view3d {

namespace {

constexpr std::size_t kHeaderBytes = 80;
constexpr std::size_t kTriangleBytes = 50;
constexpr double kMillimetresPerCm = 10.0;

// Low byte first whatever the host's byte order: 0x01020304 is appended as 04 03 02 01.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
void putFloat(std::vector<std::uint8_t>& out, float v) {
  putU32(out, std::bit_cast<std::uint32_t>(v));
}

struct Point {
  double x, y, z;
};

// The file's frame: X along, Y across, Z up, mm.
Point toFile(const Vertex3& v, double alongOrigin) {
  // The axes are cycled, not mirrored, which keeps the winding. With alongOrigin 10, vertex (1, 2,
  // 3) becomes (130, 10, 20).
  return {(v.z + alongOrigin) * kMillimetresPerCm, v.x * kMillimetresPerCm,
          v.y * kMillimetresPerCm};
}

}  // namespace

std::vector<std::uint8_t> encodeBinaryStl(const TriangleMesh& mesh, double alongOrigin,
                                          std::string_view header) {
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + 4 + kTriangleBytes * mesh.triangles.size());
  std::string text(header.substr(0, kHeaderBytes));
  // The prefix can lengthen an 80-character text to 84; the resize below cuts it back to 80, or
  // pads a short one.
  if (text.rfind("solid", 0) == 0) text.insert(0, "STL ");
  text.resize(kHeaderBytes, '\0');
  out.insert(out.end(), text.begin(), text.end());
  putU32(out, static_cast<std::uint32_t>(mesh.triangles.size()));
  for (const Triangle& t : mesh.triangles) {
    Point p[3];
    float corner[3][3];
    for (int k = 0; k < 3; ++k) {
      const Point q = toFile(mesh.vertices[t[k]], alongOrigin);
      corner[k][0] = static_cast<float>(q.x);
      corner[k][1] = static_cast<float>(q.y);
      corner[k][2] = static_cast<float>(q.z);
      // The normal comes from the corners as written.
      p[k] = {corner[k][0], corner[k][1], corner[k][2]};
    }
    const Point e1{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
    const Point e2{p[2].x - p[0].x, p[2].y - p[0].y, p[2].z - p[0].z};
    Point n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A triangle without area has no direction, so it gets a zero normal in place of a division by
    // zero.
    n = length > 0.0 ? Point{n.x / length, n.y / length, n.z / length} : Point{0.0, 0.0, 0.0};
    putFloat(out, static_cast<float>(n.x));
    putFloat(out, static_cast<float>(n.y));
    putFloat(out, static_cast<float>(n.z));
    for (const auto& c : corner) {
      for (const float v : c) putFloat(out, v);
    }
    out.push_back(0);
    out.push_back(0);
  }
  return out;
}

Status writeStlFile(const std::filesystem::path& path, const TriangleMesh& mesh, double alongOrigin,
                    std::string_view header) {
  return files::writeFileSafely(path, encodeBinaryStl(mesh, alongOrigin, header));
}

}  // namespace kor::view3d
