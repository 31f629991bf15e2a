#pragma once
// The volume fit: the percentage of one dimension (length, width or
// thickness) that gives a board a wanted volume. Every try scales the board
// as it was given, so tries never pile up; the search first brackets the
// target (each step multiplies the percentage by at most 2 or at least 1/2,
// so it stays above 0) and then closes in by regula falsi (Illinois). It ends
// when the volume is within the tolerance, or fails when a try gives a board
// that fails the checks or the tries run out.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/scaling/scale_board.h"

namespace kor::scaling {

struct VolumeFitOptions {
  double tolerance = 0.1;  // litres
  int maxIterations = 40;  // tries, each a scaled board and its volume
  ScaleSettings scale;
};

struct VolumeFitStep {
  double percent = 0;
  double volume = 0;  // litres; NaN when the scaled board failed the checks
};

struct VolumeFit {
  std::optional<board::BoardRecord> board;  // the scaled board; none when the fit failed
  double percent = 100;
  double volume = 0;                 // litres, of the scaled board
  std::vector<VolumeFitStep> steps;  // every try, in order
  std::optional<Error> failure;      // why no board was reached
  // When the target lies beyond every board this dimension gives (scaled
  // further, the board fails its checks, or the volume stops moving towards
  // it): what the boards tried reached, for a caller that says so in full.
  std::optional<std::string> outOfReach;
  bool ok() const { return board.has_value(); }
};

// Called after every try with its number and the most there can be.
using FitProgress = std::function<void(int iteration, int maxIterations)>;

// Refuses (as a failure, with no tries) a target or a tolerance that is not
// above 0 and the rocker, which is no volume dimension.
VolumeFit fitVolume(const board::BoardRecord& board, double targetLitres, ScaleDimension dimension,
                    const VolumeFitOptions& options = {}, const FitProgress& progress = {});

}  // namespace kor::scaling
