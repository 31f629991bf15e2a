#include "core/view3d/stl_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <random>
#include <string>

#include "core/board/file_error.h"

namespace kor::view3d {

namespace {

constexpr std::size_t kHeaderBytes = 80;
constexpr std::size_t kTriangleBytes = 50;
constexpr double kMillimetresPerCm = 10.0;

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
  return {(v.z + alongOrigin) * kMillimetresPerCm, v.x * kMillimetresPerCm,
          v.y * kMillimetresPerCm};
}

Error writeError(int code) {
  // The temporary file is always new: a missing entry is a missing folder.
  if (code == ENOENT) return board::fileError(board::FileErrorKind::PathNotFound);
  return board::fileError(board::fileErrorKindFromErrno(code),
                          std::generic_category().message(code));
}

int writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

std::vector<std::uint8_t> encodeBinaryStl(const TriangleMesh& mesh, double alongOrigin,
                                          std::string_view header) {
  std::vector<std::uint8_t> out;
  out.reserve(kHeaderBytes + 4 + kTriangleBytes * mesh.triangles.size());
  std::string text(header.substr(0, kHeaderBytes));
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
  if (path.empty() || !path.has_filename()) {
    return board::fileError(board::FileErrorKind::IllegalName);
  }
  const std::vector<std::uint8_t> bytes = encodeBinaryStl(mesh, alongOrigin, header);

  std::mt19937_64 random(static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = path;
    temp += ".saving-" + std::to_string(random() % 1000000000);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno != EEXIST) return writeError(errno);
  }
  if (fd < 0) return writeError(EEXIST);

  int error = writeAll(fd, bytes.data(), bytes.size());
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return writeError(error);
  }
  return Ok{};
}

}  // namespace kor::view3d
