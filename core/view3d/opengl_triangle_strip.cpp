#include "core/view3d/opengl_triangle_strip.h"

#include <cmath>

namespace kor::view3d {

namespace {

// Where the span p..q of the strip falls on the range lo..hi of a texture:
// the texture coordinates a (at p) and b (at q), measured in texture lengths
// from lo. False when the span and the range do not meet in one of the ways
// the mapping knows. The coordinates are not limited to 0..1: the texture's
// wrap mode decides what lies outside.
bool rangeTest(float lo, float hi, float p, float q, float& a, float& b) {
  const float length = std::fabs(hi - lo);
  if (!(length > 0.0f)) return false;
  const float m = (p - lo) / length;
  const float o = (q - lo) / length;
  const float r = 1.0f + (q - hi) / length;
  bool hit = false;
  // Later cases take precedence over earlier ones.
  if (p >= lo && hi >= q) {
    a = m;
    b = o;
    hit = true;
  }
  if (p <= lo && hi <= q) {
    a = m;
    b = r;
    hit = true;
  }
  if (lo < p && hi <= q && p <= hi) {
    a = m;
    b = r;
    hit = true;
  }
  if (hi > q && p <= lo && lo <= q) {
    a = m;
    b = o;
    hit = true;
  }
  return hit;
}

float planeDistance(const OpenGLVertex& a, const OpenGLVertex& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Vector3 faceNormal(const OpenGLVertex& p1, const OpenGLVertex& p2, const OpenGLVertex& p3) {
  const double e1[3] = {double(p2.x) - p1.x, double(p2.y) - p1.y, double(p2.z) - p1.z};
  const double e2[3] = {double(p3.x) - p2.x, double(p3.y) - p2.y, double(p3.z) - p2.z};
  const double f[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                       e1[0] * e2[1] - e1[1] * e2[0]};
  const double length = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
  if (!(length > 0.0) || !std::isfinite(length)) return {0.0f, 0.0f, 0.0f};
  return {static_cast<float>(f[0] / length), static_cast<float>(f[1] / length),
          static_cast<float>(f[2] / length)};
}

void OpenGLTriangleStrip::Calc_Norms(std::span<OpenGLVertex> pool,
                                     std::span<const OpenGLTexture> textures) {
  const std::size_t count = m_vertices.size();
  for (std::size_t i = 0; i + 2 < count; ++i) {
    const std::uint32_t a = m_vertices[i];
    const std::uint32_t b = (i % 2 == 0) ? m_vertices[i + 2] : m_vertices[i + 1];
    const std::uint32_t c = (i % 2 == 0) ? m_vertices[i + 1] : m_vertices[i + 2];
    const Vector3 f = faceNormal(pool[a], pool[b], pool[c]);
    pool[a].Add_Normal(f);
    pool[b].Add_Normal(f);
    pool[c].Add_Normal(f);
  }
  DoTexture(pool, textures);
}

void OpenGLTriangleStrip::DoTexture(std::span<const OpenGLVertex> pool,
                                    std::span<const OpenGLTexture> textures) {
  const std::size_t n = m_vertices.size();
  if (textures.empty() || n < 2) return;
  auto at = [&](std::size_t k) -> const OpenGLVertex& { return pool[m_vertices[k]]; };
  for (std::size_t t = 0; t < textures.size(); ++t) {
    const OpenGLTexture& texture = textures[t];
    if (!texture.usable()) continue;
    if (!rangeTest(texture.miny(), texture.maxy(), at(0).z, at(1).z, BottomTextureCoord,
                   TopTextureCoord)) {
      continue;
    }
    m_texture = static_cast<int>(t);
    m_coords.assign(n, TextureCoord{});
    // The girth of each station's section: its vertices alternate, the
    // first station at even indices, the second at odd ones.
    float girth[2] = {0.0f, 0.0f};
    for (std::size_t k = 2; k < n; ++k) girth[k % 2] += planeDistance(at(k), at(k - 2));
    if (girth[0] == 0.0f || girth[1] == 0.0f) return;

    // Across the board, girth positions are measured from the middle of the
    // section, negative towards the +x rail edge; u never falls across it.
    const float lo = texture.minx();
    const float hi = texture.maxx();
    for (std::size_t station = 0; station < 2; ++station) {
      const float v = station == 0 ? BottomTextureCoord : TopTextureCoord;
      const float half = girth[station] / 2;
      m_coords[station] = {0.0f, v};
      float s = 0.0f;
      float previous = 0.0f;
      float highest = 0.0f;
      for (std::size_t k = station + 2; k < n; k += 2) {
        s += planeDistance(at(k - 2), at(k));
        float uFrom = m_coords[k - 2].u;
        float uTo = m_coords[k].u;
        if (rangeTest(lo, hi, previous - half, s - half, uFrom, uTo)) {
          m_coords[k - 2].u = uFrom;
          m_coords[k].u = uTo;
        }
        if (highest > m_coords[k].u) {
          m_coords[k].u = highest;
        } else {
          highest = m_coords[k].u;
        }
        m_coords[k].v = v;
        previous = s;
      }
    }
    return;
  }
}

void OpenGLTriangleStrip::Average(std::span<OpenGLVertex> pool) const {
  for (const std::uint32_t v : m_vertices) pool[v].Average();
}

}  // namespace kor::view3d
