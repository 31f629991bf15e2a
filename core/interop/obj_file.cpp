/*
 * Writes a triangle mesh as OBJ text with normals that are smooth over gentle bends and split at
 * sharp edges. Points are first brought into the file's axes and millimetres, and the face normals
 * are computed from those points. Each triangle corner then gets a normal summed from the faces
 * around its vertex, and equal normals share one index. Vertices, normals and faces go out in that
 * order.
 */
#include "core/interop/obj_file.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "core/files/safe_file_writer.h"
#include "core/interop/decimal_text.h"

namespace kor::interop {

namespace {

constexpr double kMm = 10.0;

using Vec = std::array<double, 3>;

// The axes are rotated, not mirrored, so the triangles keep their winding. The origin is added
// before scaling and so is in mesh units: (1, 2, 3) with origin 90 becomes (930, 10, 20).
Vec toFile(const view3d::Vertex3& v, double alongOrigin) {
  return {(v.z + alongOrigin) * kMm, v.x * kMm, v.y * kMm};
}

Vec cross(const Vec& a, const Vec& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A triangle without area gives a zero vector instead of a division by zero.
Vec unit(const Vec& v) {
  const double length = std::sqrt(dot(v, v));
  return length > 0.0 ? Vec{v[0] / length, v[1] / length, v[2] / length} : Vec{0.0, 0.0, 0.0};
}

std::string number(double v) { return decimalText(v, 4); }

}  // namespace

std::string encodeObj(const view3d::TriangleMesh& mesh, double alongOrigin,
                      std::string_view comment, ObjCounts* counts) {
  const std::size_t nv = mesh.vertices.size(), nt = mesh.triangles.size();
  std::vector<Vec> points(nv);
  for (std::size_t i = 0; i < nv; ++i) points[i] = toFile(mesh.vertices[i], alongOrigin);

  // Face normals: the direction unit, the length twice the area.
  std::vector<Vec> area(nt), faceUnit(nt);
  // For each vertex, the triangles that use it. The indices aren't checked, so each must be below
  // the vertex count.
  std::vector<std::vector<std::uint32_t>> around(nv);
  for (std::size_t t = 0; t < nt; ++t) {
    const auto& tri = mesh.triangles[t];
    const Vec& a = points[tri[0]];
    const Vec& b = points[tri[1]];
    const Vec& c = points[tri[2]];
    area[t] =
        cross({b[0] - a[0], b[1] - a[1], b[2] - a[2]}, {c[0] - a[0], c[1] - a[1], c[2] - a[2]});
    faceUnit[t] = unit(area[t]);
    for (const std::uint32_t v : tri) around[v].push_back(static_cast<std::uint32_t>(t));
  }

  const double crease = std::cos(kCreaseDegrees * 3.14159265358979323846 / 180.0);
  // Normals as written (4 decimals), each once.
  std::map<std::tuple<std::string, std::string, std::string>, std::size_t> normalIndex;
  std::vector<std::string> normalLines;
  std::vector<std::array<std::size_t, 3>> cornerNormals(nt);
  for (std::size_t t = 0; t < nt; ++t) {
    for (int k = 0; k < 3; ++k) {
      Vec sum{0.0, 0.0, 0.0};
      for (const std::uint32_t f : around[mesh.triangles[t][static_cast<std::size_t>(k)]]) {
        // Faces turned from this one by more than the crease angle are skipped, so both sides of a
        // hard edge keep their own normals. Adding the unscaled cross products gives larger faces
        // more weight.
        if (dot(faceUnit[f], faceUnit[t]) < crease) continue;
        for (int c = 0; c < 3; ++c)
          sum[static_cast<std::size_t>(c)] += area[f][static_cast<std::size_t>(c)];
      }
      const Vec n = unit(sum);
      auto key = std::make_tuple(number(n[0]), number(n[1]), number(n[2]));
      // OBJ counts from 1, so the first normal stored gets index 1; a repeated one gets the index
      // it already has.
      auto [it, added] = normalIndex.try_emplace(std::move(key), normalLines.size() + 1);
      if (added) {
        normalLines.push_back("vn " + std::get<0>(it->first) + " " + std::get<1>(it->first) + " " +
                              std::get<2>(it->first) + "\n");
      }
      cornerNormals[t][static_cast<std::size_t>(k)] = it->second;
    }
  }

  std::string out;
  out.reserve(nv * 32 + normalLines.size() * 32 + nt * 40);
  // The comment must be a single line, as only its start gets the # mark.
  out += "# " + std::string(comment) +
         "\n# millimetres: X along the board from the stern, Y across, Z up\n";
  for (const Vec& p : points)
    out += "v " + number(p[0]) + " " + number(p[1]) + " " + number(p[2]) + "\n";
  for (const std::string& line : normalLines) out += line;
  for (std::size_t t = 0; t < nt; ++t) {
    out += "f";
    for (int k = 0; k < 3; ++k) {
      // Vertex indices are raised by one here, while normal indices already count from 1. The
      // double slash leaves the texture index empty: 1//1 is the first vertex with the first
      // normal.
      out += " " + std::to_string(mesh.triangles[t][static_cast<std::size_t>(k)] + 1) + "//" +
             std::to_string(cornerNormals[t][static_cast<std::size_t>(k)]);
    }
    out += "\n";
  }
  if (counts) *counts = {nv, normalLines.size(), nt};
  return out;
}

Result<ObjCounts> writeObjFile(const std::filesystem::path& path, const view3d::TriangleMesh& mesh,
                               double alongOrigin, std::string_view comment) {
  ObjCounts counts;
  const std::string text = encodeObj(mesh, alongOrigin, comment, &counts);
  // The counts are returned only once the file has been saved.
  if (const Status written = files::writeFileSafely(path, text); !written) return written.error();
  return counts;
}

}  // namespace kor::interop
