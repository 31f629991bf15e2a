/*
 * Writes the board's surface as VRML text: a fixed header with viewpoint and lights, then nine
 * separate Shape blocks built from the station tables. Four wide shapes cover the deck and bottom
 * halves, and five narrow strips fill the deck centre, the two edges and the gap between the tuck
 * points and the rocker line. Two lambdas in encodeVrml produce the points and the triangles, and
 * both must agree on how points are numbered. The text is gathered in one VrmlWriter and reaches
 * the file writer when it is complete.
 */
#include "core/view3d/vrml_file.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/files/safe_file_writer.h"

namespace kor::view3d {

namespace {

constexpr std::size_t kFine = shapelib::FineHalf::size();  // 21
// Point 20: the deck centre on the deck half, the tuck on the bottom half.
constexpr std::size_t kInner = kFine - 1;

class VrmlWriter {
 public:
  void line(int tabs, std::string_view text) {
    m_out.append(static_cast<std::size_t>(tabs), '\t');
    m_out.append(text);
    m_out.append("\r\n");
  }
  void point(float z, float y, float x) {
    // The position along the board goes first and so becomes the file's X. VRML treats commas as
    // white space, so the one after the last point does no harm.
    line(4, vrmlNumber(z) + " " + vrmlNumber(y) + " " + vrmlNumber(x) + ",");
  }
  void triangle(std::size_t a, std::size_t b, std::size_t c) {
    // The -1 ends the face; without it the indices of neighbouring triangles would run together
    // into one polygon.
    line(4, std::to_string(a) + ", " + std::to_string(b) + ", " + std::to_string(c) + ", -1,");
  }
  // Moves the text out, so this is the last call on a writer.
  std::string take() { return std::move(m_out); }

 private:
  std::string m_out;
};

// A VRML string's contents: a double quote and a backslash are escaped.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A name such as A"B is written A\"B; unescaped, the quote would end the title string early.
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

void header(VrmlWriter& w, std::string_view designerName) {
  const std::string q = "\"";
  // VRML readers recognise the format by this line, so nothing may be written ahead of it.
  w.line(0, "#VRML V2.0 utf8");
  w.line(0, "#");
  w.line(0, "# (VRML converter)");
  w.line(0, "#");
  w.line(0, "WorldInfo {");
  w.line(1, "info  " + q + "K.O.R. Designer '98' 3D VRML File." + q);
  w.line(1, "title " + q + "Designed By: " + escaped(designerName) + q);
  w.line(0, "}");
  w.line(0, "Viewpoint {");
  // A distant eye with a narrow angle gives an almost parallel view. The angle is in radians: 2000
  // units away, 0.1 spans about 200 units.
  w.line(1, "position 0 0 2000");
  w.line(1, "orientation 1 0 0 0");
  w.line(1, "fieldOfView 0.1");
  w.line(0, "}");
  struct Light {
    const char* colour;
    const char* direction;
  };
  // The two lights shine in opposite directions along the file's Z axis, yellow towards negative Z
  // and blue towards positive Z.
  for (const Light light : {Light{"1 1 0", "0 0 -1"}, Light{"0 0 1", "0 0 1"}}) {
    w.line(0, "DirectionalLight {");
    w.line(1, "ambientIntensity  0.2");
    w.line(1, std::string("color           ") + light.colour);
    w.line(1, std::string("direction       ") + light.direction);
    w.line(1, "intensity  1");
    w.line(1, "on          TRUE");
    w.line(0, "}");
  }
}

struct Point3 {
  float z, y, x;
};

// One Shape block: the points, then the triangles from `faces`, which is
// called with the writer to write them.
template <class Points, class Faces>
void shape(VrmlWriter& w, const Points& points, const Faces& faces) {
  // The points callback runs inside the open point list and the faces callback inside coordIndex.
  // Each block has its own Coordinate node, so face indices start again from 0 in every shape.
  w.line(0, "Shape{");
  w.line(1, "appearance Appearance {");
  w.line(2, "material Material {");
  w.line(2, "diffuseColor 0.9 0.9 1.0");
  w.line(2, "shininess 1.0");
  w.line(2, "specularColor 1.0 1.0 1.0");
  w.line(1, "}");
  // Closes the Appearance node despite its indentation; the Shape stays open until the last line.
  w.line(0, "}");
  w.line(1, "geometry IndexedFaceSet{");
  w.line(2, "coord Coordinate {");
  w.line(3, "point [");
  points(w);
  w.line(2, "]");
  w.line(1, "}");
  w.line(1, "coordIndex [");
  faces(w);
  w.line(2, "]");
  // In radians, about 115 degrees: faces meeting at a smaller angle are shaded smoothly. This
  // works within one shape, so the seams between shapes stay sharp.
  w.line(2, "creaseAngle     2");
  w.line(1, "}");
  w.line(0, "}");
}

}  // namespace

std::string vrmlNumber(float value) {
  // The comparison is true for -0 as well.
  if (value == 0.0f || !std::isfinite(value)) return "0";  // no "-0", no "nan"
  std::array<char, 32> text{};
  // Seven significant digits hide the noise of the float's binary form: 0.1f is printed as 0.1.
  std::snprintf(text.data(), text.size(), "%.7g", static_cast<double>(value));
  std::string out(text.data());
  // "%g" pads the exponent to two digits ("1e-05"): valid VRML as it stands.
  return out;
}

std::string encodeVrml(const shapelib::StationTables& tables, std::string_view designerName) {
  VrmlWriter w;
  header(w, designerName);
  const int last = tables.last();
  // A negative last index means there are no stations. Handling 0 separately keeps the unsigned
  // strips from wrapping, and the shapes are then written with empty lists.
  const std::size_t stations = last < 0 ? 0 : static_cast<std::size_t>(last) + 1;
  const std::size_t strips = stations == 0 ? 0 : stations - 1;

  // The four wide shapes: 21 points per station. flip swaps each triangle's
  // winding, so every shape's faces turn the same way on the surface.
  auto wide = [&](const std::vector<shapelib::FineHalf>& half, float side, bool flip) {
    // A side of -1 mirrors x, which also reverses the winding; that is why the two calls for one
    // surface pass opposite flips.
    shape(
        w,
        [&](VrmlWriter& out) {
          for (std::size_t i = 0; i < stations; ++i) {
            for (std::size_t k = 0; k < kFine; ++k) {
              // Stations are written one after another, so point k of station i has index 21 * i +
              // k, the numbering the faces below use.
              out.point(tables.xs[i], half[i].y[k], side * half[i].x[k]);
            }
          }
        },
        [&](VrmlWriter& out) {
          for (std::size_t i = 0; i < strips; ++i) {
            for (std::size_t j = 0; j + 1 < kFine; ++j) {
              // p and q are the same point on neighbouring stations. For i = 1 and j = 3 they are
              // 24 and 45, and the quad splits into (24, 25, 45) and (46, 45, 25), or the reverse
              // order when flipped.
              const std::size_t p = kFine * i + j;
              const std::size_t q = kFine * (i + 1) + j;
              if (flip) {
                out.triangle(q, p + 1, p);
                out.triangle(p + 1, q, q + 1);
              } else {
                out.triangle(p, p + 1, q);
                out.triangle(q + 1, q, p + 1);
              }
            }
          }
        });
  };
  // The five narrow shapes: two points per station.
  auto narrow = [&](auto pointsOf, bool flip) {
    shape(
        w,
        [&](VrmlWriter& out) {
          for (std::size_t i = 0; i < stations; ++i) {
            const auto [first, second] = pointsOf(i);
            out.point(first.z, first.y, first.x);
            out.point(second.z, second.y, second.x);
          }
        },
        [&](VrmlWriter& out) {
          for (std::size_t i = 0; i < strips; ++i) {
            // Station i owns points 2i and 2i + 1. The first strip is (0, 1, 2) and (3, 2, 1), or
            // flipped (2, 1, 0) and (1, 2, 3).
            const std::size_t p = 2 * i;
            if (flip) {
              out.triangle(p + 2, p + 1, p);
              out.triangle(p + 1, p + 2, p + 3);
            } else {
              out.triangle(p, p + 1, p + 2);
              out.triangle(p + 3, p + 2, p + 1);
            }
          }
        });
  };
  const auto& deck = tables.s168a;
  const auto& bottom = tables.s168b;
  // Deck and bottom face opposite ways, so for the same side their flips differ.
  wide(deck, 1.0f, true);
  wide(deck, -1.0f, false);
  wide(bottom, 1.0f, false);
  wide(bottom, -1.0f, true);
  using Pair = std::pair<Point3, Point3>;
  // Bridges the deck centre between the innermost points of the two halves.
  narrow(
      [&](std::size_t i) {
        const float z = tables.xs[i];
        return Pair{{z, deck[i].y[kInner], deck[i].x[kInner]},
                    {z, deck[i].y[kInner], -deck[i].x[kInner]}};
      },
      true);
  // Joins point 0 of the deck to point 0 of the bottom on the negative x side; the next strip is
  // its mirror image, with the flip reversed.
  narrow(
      [&](std::size_t i) {
        const float z = tables.xs[i];
        return Pair{{z, deck[i].y[0], -deck[i].x[0]}, {z, bottom[i].y[0], -bottom[i].x[0]}};
      },
      true);
  narrow(
      [&](std::size_t i) {
        const float z = tables.xs[i];
        return Pair{{z, deck[i].y[0], deck[i].x[0]}, {z, bottom[i].y[0], bottom[i].x[0]}};
      },
      false);
  // Runs from the tuck point to the rocker height at x = 0. With its mirror below, it closes the
  // bottom between the two halves.
  narrow(
      [&](std::size_t i) {
        const float z = tables.xs[i];
        return Pair{{z, bottom[i].y[kInner], bottom[i].x[kInner]}, {z, tables.rocker[i], 0.0f}};
      },
      false);
  narrow(
      [&](std::size_t i) {
        const float z = tables.xs[i];
        return Pair{{z, bottom[i].y[kInner], -bottom[i].x[kInner]}, {z, tables.rocker[i], 0.0f}};
      },
      true);
  return w.take();
}

Status writeVrmlFile(const std::filesystem::path& path, const shapelib::StationTables& tables,
                     std::string_view designerName) {
  return files::writeFileSafely(path, encodeVrml(tables, designerName));
}

}  // namespace kor::view3d
