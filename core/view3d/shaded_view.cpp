/*
 * Draws the board model into an RGBA image in plain code, with a depth buffer in place of OpenGL.
 * shadedView turns and projects every pool vertex once; the strips and end caps then pick their
 * corners from those points by index, and fillTriangle keeps the nearest surface at each sample.
 * The raster holds only light values, with colours applied at the end, when blocks of samples are
 * averaged into pixels. namedView sets up a camera that can be passed in.
 */
#include "core/view3d/shaded_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

namespace kor::view3d {
namespace {

using Vec = std::array<double, 3>;

// The model-view turns of the 3D view: yaw about y, then pitch about x, then
// roll about z, applied to a point in that order from the right.
struct Turn {
  double m[3][3];
  Vec apply(const Vec& v) const {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
  }
};

Turn multiply(const Turn& a, const Turn& b) {
  Turn r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
  return r;
}

// Right-handed turn about axis 0, 1 or 2 (x, y, z). Taking the other two axes in cyclic order
// gives the sine the right sign for all three: 90 degrees about z takes (1, 0, 0) to (0, 1, 0).
Turn rotation(double degrees, int axis) {
  const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  Turn r{};
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  r.m[axis][axis] = 1;
  r.m[i][i] = c;
  r.m[i][j] = -s;
  r.m[j][i] = s;
  r.m[j][j] = c;
  return r;
}

struct Projected {
  double x = 0, y = 0, depth = 0;
  double light = 0;
};

struct Raster {
  int width, height;
  std::vector<double> depth;
  std::vector<double> light;  // < 0: background
};

// Twice the signed area of a, b and the point (x, y); the sign tells on which side of the line a-b
// the point lies.
double edge(const Projected& a, const Projected& b, double x, double y) {
  return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// Fills either winding: dividing by the signed area makes the three corner weights positive inside
// the triangle in both cases. Triangles seen edge-on, with almost no area, are dropped before that
// division.
void fillTriangle(Raster& raster, const Projected& a, const Projected& b, const Projected& c) {
  const double area = edge(a, b, c.x, c.y);
  if (!(std::abs(area) > 1e-12)) return;
  // The bounding box is cut to the raster, so a triangle wholly outside it gives an empty loop and
  // no index leaves the buffers.
  const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(raster.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 =
      std::min(raster.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double wa = edge(b, c, px, py) / area, wb = edge(c, a, px, py) / area;
      const double wc = 1 - wa - wb;
      if (wa < 0 || wb < 0 || wc < 0) continue;
      const double depth = wa * a.depth + wb * b.depth + wc * c.depth;
      const std::size_t k = static_cast<std::size_t>(y) * raster.width + x;
      // At equal depth the surface drawn first stays.
      if (depth >= raster.depth[k]) continue;
      raster.depth[k] = depth;
      raster.light[k] = wa * a.light + wb * b.light + wc * c.light;
    }
  }
}

}  // namespace

// An unknown name returns false and leaves the camera as it was. The name must not be null.
bool namedView(const char* name, ViewCamera& camera) {
  const std::string_view view(name);
  if (view == "default") {
    camera = ViewCamera{};
  } else if (view == "top") {
    camera.TopView();
  } else if (view == "side") {
    camera.SideView();
  } else if (view == "tail") {
    camera.TailView();
  } else {
    return false;
  }
  return true;
}

RgbaImage shadedView(const BoardModel& model, const ViewCamera& camera, int width, int height,
                     const ShadedViewStyle& style) {
  RgbaImage image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  // Each pixel is covered by n x n samples; a count below 1 is taken as 1.
  const int n = std::max(1, style.samples);
  Raster raster{width * n, height * n, {}, {}};
  raster.depth.assign(static_cast<std::size_t>(raster.width) * raster.height,
                      std::numeric_limits<double>::infinity());
  // Surface light is never negative, so -1 safely marks samples that no triangle reached.
  raster.light.assign(raster.depth.size(), -1.0);

  // The product is yaw * pitch * roll, so a point is turned by roll first and by yaw last.
  const Turn turn = multiply(multiply(rotation(camera.yaw, 1), rotation(camera.pitch, 0)),
                             rotation(camera.roll, 2));
  // Dividing by 360 halves the angle as well as converting it to radians: a field of view of 60
  // degrees gives 1 / tan(30 degrees), about 1.73.
  const double focal = 1.0 / std::tan(camera.fieldOfView * std::numbers::pi / 360);
  const double aspect = static_cast<double>(width) / height;
  std::vector<Projected> points(model.vertices.size());
  for (std::size_t i = 0; i < model.vertices.size(); ++i) {
    const OpenGLVertex& v = model.vertices[i];
    Vec eye = turn.apply({v.x, v.y, v.z});
    eye[0] += camera.panX;
    eye[1] += camera.panY;
    eye[2] -= kViewDistance;
    // The eye looks along -z. The limit keeps the divisor positive; a point at or behind the eye
    // would otherwise divide by zero or come out mirrored.
    const double ahead = std::max(-eye[2], kNearPlane);
    Projected& p = points[i];
    p.x = (eye[0] * focal / aspect / ahead + 1) / 2 * raster.width;
    // y is flipped because row 0 is the top of the image.
    p.y = (1 - eye[1] * focal / ahead) / 2 * raster.height;
    p.depth = ahead;
    // Lit from the eye, both faces alike: the strips face either way.
    const Vec normal = turn.apply({v.norm()[0], v.norm()[1], v.norm()[2]});
    // A unit normal gives 0.45 when side-on to the view and 1 when facing along it; a zero normal
    // also gives 0.45.
    p.light = 0.45 + 0.55 * std::abs(normal[2]);
  }
  const auto strip = [&](const OpenGLTriangleStrip& s) {
    const auto& index = s.Vertices();
    for (std::size_t i = 0; i + 2 < index.size(); ++i) {
      fillTriangle(raster, points[index[i]], points[index[i + 1]], points[index[i + 2]]);
    }
  };
  for (const auto* strips :
       {&model.deckStrips, &model.leftBottomStrips, &model.rightBottomStrips}) {
    for (const OpenGLTriangleStrip& s : *strips) strip(s);
  }
  // The end caps take the light of their first corner: flat enough.
  for (const ModelLine& cap : endCaps(model)) {
    for (std::size_t i = 1; i + 1 < cap.vertices.size(); ++i) {
      // The corners are copies, so the cap's flat light does not alter the points shared with the
      // strips.
      Projected a = points[cap.vertices[0]], b = points[cap.vertices[i]],
                c = points[cap.vertices[i + 1]];
      b.light = c.light = a.light;
      fillTriangle(raster, a, b, c);
    }
  }

  image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  const auto mix = [](std::uint8_t from, double light) {
    return from * std::clamp(light, 0.0, 1.0);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double r = 0, g = 0, b = 0;
      for (int sy = 0; sy < n; ++sy) {
        for (int sx = 0; sx < n; ++sx) {
          // With n = 2, a pixel with one surface sample and three background samples becomes a
          // quarter surface colour, which smooths the outline.
          const double light =
              raster.light[static_cast<std::size_t>(y * n + sy) * raster.width + x * n + sx];
          if (light < 0) {
            r += style.background.r, g += style.background.g, b += style.background.b;
          } else {
            r += mix(style.surface.r, light), g += mix(style.surface.g, light),
                b += mix(style.surface.b, light);
          }
        }
      }
      std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      const double count = n * n;
      // Rounding happens once, on the average, not on each sample.
      p[0] = static_cast<std::uint8_t>(std::lround(r / count));
      p[1] = static_cast<std::uint8_t>(std::lround(g / count));
      p[2] = static_cast<std::uint8_t>(std::lround(b / count));
      p[3] = 255;
    }
  }
  return image;
}

}  // namespace kor::view3d
