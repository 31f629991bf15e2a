#pragma once
// The exclusive-or marker a spinner click moves to the point being changed,
// placed from the boxes as they now read, so it follows the typed value before
// the board is recalculated.

#include <array>
#include <optional>

#include "core/board/board_record.h"
#include "core/canvas/canvas.h"
#include "core/designer/panel_values.h"
#include "core/designer/view_scale.h"

namespace kor::designer {

// Indexed by plan point: 0 stern light blue, 1 tail light red, 2 mid yellow,
// 3 nose green, 4 bow black, 5 winger 1 navy, 6 winger 2 magenta. The swatch
// beside each box shows its point's colour.
inline constexpr std::array<canvas::Color, 7> PointColours = {
    {{0, 0, 255}, {255, 0, 0}, {255, 255, 0}, {0, 128, 0}, {0, 0, 0}, {0, 0, 128}, {255, 0, 255}}};

// A foil point's colour: stern, tail and mid as in the plan, the entry grey,
// the nose green and the bow black.
canvas::Color foilPointColour(int station);

struct SpinnerMarker {
  enum class Kind { Point, Pair, Angle };
  Kind kind = Kind::Point;
  int slot = 0;
  // Point and Pair: logical pixels (x xScale, height yScale), as
  // DrawPointMarker and DrawPointMarkerPair take them; y2 the pair's second
  // height. Angle: x and y in cm, the tangent's length (the board length) in
  // cm and its angle in radians, as DrawAngleMarker takes them.
  double x = 0;
  double y = 0;
  double y2 = 0;
  double length = 0;
  double angle = 0;
  canvas::Color colour;
};

// The marker for a click on `ref`, or nullopt for a box without one (the
// hidden stern box, the board lengths of the plan panel, the roundness).
// Boxes that cannot be read give the board's values.
std::optional<SpinnerMarker> spinnerMarker(const PanelValues& values, BoxRef ref,
                                           const board::BoardRecord& board,
                                           const PanelOptions& options, const ViewScale& scale);

}  // namespace kor::designer
