/*
 * Sums face normals in double precision and turns the sum into one unit normal per vertex. Every
 * strip must have added its normals before Average runs, as later ones no longer change the
 * result.
 */
#include "core/view3d/opengl_vertex.h"

#include <cmath>

namespace kor::view3d {

bool Normalise(Vector3& v) {
  const double length = std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]);
  if (!(length > 0.0) || !std::isfinite(length)) return false;
  for (float& c : v) c = static_cast<float>(c / length);
  return true;
}

void OpenGLVertex::Add_Normal(const Vector3& normal) {
  if (normal[0] == 0.0f && normal[1] == 0.0f && normal[2] == 0.0f) return;
  for (int k = 0; k < 3; ++k) m_sum[k] += normal[k];
  ++m_count;
}

void OpenGLVertex::Average() {
  // Strips share vertices, so repeated calls for one vertex are expected and end here.
  if (m_averaged) return;
  m_averaged = true;
  Vector3 sum{static_cast<float>(m_sum[0]), static_cast<float>(m_sum[1]),
              static_cast<float>(m_sum[2])};
  if (Normalise(sum)) m_normal = sum;
}

}  // namespace kor::view3d
