#pragma once
// BrdDocument: the contents of a .brd board exchange file as plain values, the
// form both the reader and the writer work on.
//
// Frame: centimetres; x along the board from the tail (x = 0) to the nose,
// measured flat. The outline's y is the half width, the bottom's the rocker
// height, the deck's the deck height in the same frame. A cross-section is a
// half section in its own frame: x from the stringer, y above the bottom at the
// stringer, from the bottom centre (0, 0) round the rail to the deck centre.
// Each curve is a composite cubic Bezier: piece i runs from knot i's end point
// via knot i's next handle and knot i + 1's previous handle to knot i + 1's end.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/shapelib/cubic_bezier.h"

namespace kor::interop {

using shapelib::Point2;

struct BrdKnot {
  Point2 end;
  Point2 previous;      // the handle towards the previous knot
  Point2 next;          // the handle towards the next knot
  bool smooth = false;  // the two handles are collinear
  bool operator==(const BrdKnot&) const = default;
};

using BrdCurve = std::vector<BrdKnot>;

struct BrdSection {
  double position = 0;  // x of the section, cm
  BrdCurve knots;
  bool operator==(const BrdSection&) const = default;
};

// The fins line: x, y of the back of the side fin, x, y of its front, back x
// and front x of the centre fin, depth of the centre fin, depth of the side
// fin, splay angle.
using BrdFins = std::array<double, 9>;

struct BrdDocument {
  std::string version = "V4.4";
  std::string name, author, designer, surfer, description, model;
  std::string comments;  // real line breaks; the file escapes them as \n
  std::string finType;
  std::optional<BrdFins> fins;
  // The summary numbers a writer puts in front of the curves (readers
  // recompute them from the curves): length, length over the curve,
  // thickness, centre width, nose and tail rocker.
  double length = 0, lengthOverCurve = 0, thickness = 0, centreWidth = 0;
  double noseRocker = 0, tailRocker = 0;
  BrdCurve outline, bottom, deck;
  // In file order; the first and last are the end caps at 0 and the length.
  std::vector<BrdSection> sections;
  // What the reader met and did not use (unknown ids, guide points, an
  // unclosed group), one line each, for the user.
  std::vector<std::string> notes;

  int knotCount() const;
  bool operator==(const BrdDocument&) const = default;
};

}  // namespace kor::interop
