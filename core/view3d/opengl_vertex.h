#pragma once
// OpenGLVertex: one point of the 3D model's surface, shared by the triangle
// strips on either side of its station. Each strip adds the unit normals of
// its faces; Average turns their sum into the vertex normal, so a station's
// points are lit smoothly across both neighbouring strips.

#include <array>

namespace kor::view3d {

using Vector3 = std::array<float, 3>;

// Scales v to unit length and returns true; a vector of length 0 (or not a
// number) is left as it is and gives false.
bool Normalise(Vector3& v);

class OpenGLVertex {
 public:
  float x = 0;
  float y = 0;
  float z = 0;

  OpenGLVertex() = default;
  OpenGLVertex(float px, float py, float pz) : x(px), y(py), z(pz) {}

  void set_XYZ(float px, float py, float pz) {
    x = px;
    y = py;
    z = pz;
  }
  Vector3 AsVector() const { return {x, y, z}; }

  // Adds one face normal; the zero vector (a degenerate face) is ignored.
  void Add_Normal(const Vector3& normal);
  // Once only: the normal becomes the unit sum of the added normals (zero
  // when nothing was added or they cancel out).
  void Average();

  const Vector3& norm() const { return m_normal; }
  int normalCount() const { return m_count; }
  bool averaged() const { return m_averaged; }

 private:
  std::array<double, 3> m_sum{};
  int m_count = 0;
  Vector3 m_normal{};
  bool m_averaged = false;
};

}  // namespace kor::view3d
