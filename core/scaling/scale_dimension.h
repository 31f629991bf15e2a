#pragma once
// The four dimensions a board can be scaled in, and the station values each
// one scales: the foil positions (the board length is the bow's), the plan
// widths, the thicknesses and the rocker lifts.

#include <span>
#include <string_view>

#include "core/board/board_record.h"

namespace kor::scaling {

enum class ScaleDimension : int { Length = 0, Width = 1, Thickness = 2, Rocker = 3 };

inline constexpr ScaleDimension kScaleDimensions[] = {ScaleDimension::Length, ScaleDimension::Width,
                                                      ScaleDimension::Thickness,
                                                      ScaleDimension::Rocker};

// The station values of the dimension, in station order.
inline std::span<const board::Single> dimensionValues(const board::BoardRecord& board,
                                                      ScaleDimension dimension) {
  switch (dimension) {
    case ScaleDimension::Length:
      return board.FoilPosition;
    case ScaleDimension::Width:
      return board.PlanWidth;
    case ScaleDimension::Thickness:
      return board.FoilThickness;
    case ScaleDimension::Rocker:
      return board.FoilLift;
  }
  return {};
}

// The station a typed measurement refers to when none is chosen: the bow for
// the length (its position is the board length), the mid station for the
// width and the thickness. The rocker has none: its mid station lifts 0.
inline constexpr int referenceStation(ScaleDimension dimension) {
  return dimension == ScaleDimension::Length ? board::kFoilBow : board::kFoilMid;
}

// The lower-case name used in messages and on the command line.
inline constexpr std::string_view dimensionName(ScaleDimension dimension) {
  switch (dimension) {
    case ScaleDimension::Length:
      return "length";
    case ScaleDimension::Width:
      return "width";
    case ScaleDimension::Thickness:
      return "thickness";
    case ScaleDimension::Rocker:
      return "rocker";
  }
  return {};
}

}  // namespace kor::scaling
