/*
 * Holds the wording of the scaling prompts and of the volume fit's failures as compile-time
 * constants. scalePrompt picks the title and prompt for one dimension, while the fit turns its
 * messages into errors titled with kScalingWarningTitle. Some messages are fragments to be joined
 * to other text, so a blank at their start or end is part of the wording.
 */
#pragma once
// The words of the scaling commands and the volume fit: their prompts,
// titles and messages.

#include <string_view>

#include "core/scaling/scale_dimension.h"

namespace kor::scaling {

struct ScalePrompt {
  std::string_view title;
  std::string_view prompt;
};

// The views point at string literals, so the result stays valid after the call. The rocker text
// offers a percentage only; the other three also offer a measurement with units.
inline constexpr ScalePrompt scalePrompt(ScaleDimension dimension) {
  switch (dimension) {
    case ScaleDimension::Length:
      return {"Length Scaling",
              "Please enter the percentage ratio for the length change. eg 110 = 10% longer, 90 = "
              "10% shorter. If you wish to scale the board to a particular length, please enter "
              "the new length, with the appropriate units (i.e. m,cm,ft,in). Numbers without "
              "units will be treated as percentages."};
    case ScaleDimension::Width:
      return {"Scaling Width",
              "Please enter the percentage ratio for the width change (e.g. 110% = 10% wider, 90% "
              "= 10% narrower). If you wish to scale the board to a particular width, please "
              "enter the new width, with the appropriate units (i.e. m,cm,ft,in). Numbers without "
              "units will be treated as percentages."};
    case ScaleDimension::Thickness:
      return {"Scaling Thickness",
              "Please enter the percentage ratio for the thickness change (e.g. 110% = 10% "
              "thicker, 90% = 10% thinner). If you wish to scale the board to a particular "
              "thickness, please enter the new thickness, with the appropriate units (i.e. "
              "m,cm,ft,in). Numbers without units will be treated as percentages."};
    // Leaves the switch for the return below, which also answers a value outside the enumerators,
    // so every path gives a prompt.
    case ScaleDimension::Rocker:
      break;
  }
  return {"Rocker Lift Scaling",
          "Please enter the percentage ratio for the rocker lift change (e.g. 110% = 10% more "
          "rocker, 90% = 10% less rocker)."};
}

// Without a unit this counts as a percentage, and 100 percent is the present size.
inline constexpr std::string_view kScaleProposal = "100";

inline constexpr std::string_view kScalingWarningTitle = "Warning";
inline constexpr std::string_view kPercentageAboveZero =
    "The scaling percentage must be a number above 0. The board has not been changed.";
// Starts with a blank because the rejected entry goes in front of it, as in "abc cannot be read as
// a percentage".
inline constexpr std::string_view kNotAScale =
    " cannot be read as a percentage or a measurement. The board has not been changed.";
inline constexpr std::string_view kNoReference =
    "The board has no size at that station to scale from. The board has not been changed.";

inline constexpr std::string_view kVolumeAboveZero =
    "The volume to reach must be a number of litres above 0.";
inline constexpr std::string_view kToleranceAboveZero =
    "The volume tolerance must be a number of litres above 0.";
// The start of the message for a volume no scaling of that dimension
// reaches; the fit adds the volumes it reached.
inline constexpr std::string_view kVolumeOutOfReach = "That volume is out of reach by scaling the ";
// fitVolume reports this for tries that run out, a volume that is not finite, a scaled board that
// fails its checks and the rocker; when the target is out of reach, the details go to
// VolumeFit::outOfReach beside it.
inline constexpr std::string_view kVolumeFitFailed =
    "There has been a problem scaling the board to suit this volume. You must choose a less "
    "extreme difference in volume before trying again";

}  // namespace kor::scaling
