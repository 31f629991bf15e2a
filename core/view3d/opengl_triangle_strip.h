#pragma once
// OpenGLTriangleStrip: one GL_TRIANGLE_STRIP of the 3D model, joining two
// stations. Its vertices are indices into the model's vertex pool, so the
// strips on both sides of a station share that station's vertices.
//
// Winding: triangle i (0-based) is (i, i+2, i+1) for even i and (i, i+1, i+2)
// for odd i. The model lays every strip out so that this order runs
// counter-clockwise seen from outside the board; the face normal is the
// cross product in that order, scaled to unit length, and so points outwards.
// (To OpenGL, which takes the strip's first triangle as (0, 1, 2), the outer
// side is therefore the back face.)

#include <cstdint>
#include <span>
#include <vector>

#include "core/view3d/opengl_texture.h"
#include "core/view3d/opengl_vertex.h"

namespace kor::view3d {

struct TextureCoord {
  float u = 0;
  float v = 0;
  bool operator==(const TextureCoord&) const = default;
};

class OpenGLTriangleStrip {
 public:
  void Add_Vertex(std::uint32_t vertex) { m_vertices.push_back(vertex); }
  const std::vector<std::uint32_t>& Vertices() const { return m_vertices; }

  // Adds each face's unit outward normal to its three vertices (degenerate
  // faces add nothing), then chooses a texture with DoTexture.
  void Calc_Norms(std::span<OpenGLVertex> pool, std::span<const OpenGLTexture> textures);
  // The first texture of the collection that covers part of the strip's
  // stretch of the board, and the texture coordinates of every vertex.
  void DoTexture(std::span<const OpenGLVertex> pool, std::span<const OpenGLTexture> textures);
  void Average(std::span<OpenGLVertex> pool) const;

  // Index into the texture collection given to DoTexture, or -1.
  int texture() const { return m_texture; }
  // One per vertex once a texture is chosen; empty otherwise.
  const std::vector<TextureCoord>& textureCoords() const { return m_coords; }
  float BottomTextureCoord = 0;
  float TopTextureCoord = 0;

 private:
  std::vector<std::uint32_t> m_vertices;
  std::vector<TextureCoord> m_coords;
  int m_texture = -1;
};

// The face normal of the triangle p1, p2, p3: (p2 - p1) x (p3 - p2) at unit
// length, or zero for a degenerate triangle.
Vector3 faceNormal(const OpenGLVertex& p1, const OpenGLVertex& p2, const OpenGLVertex& p3);

}  // namespace kor::view3d
