#pragma once
// A board as a .brd document and file. The lengthwise curves are sampled from
// the compiled board into Bezier knots: one at every station and joint, more
// wherever a cubic between two knots would leave the curve by more than a
// hundredth of a millimetre, at most kMaxKnotSpacing apart. Each handle lies
// on the curve's tangent a third of the way to the next knot. The sections are
// the engine's own half sections, five Bezier pieces each, so every section's
// V and rail are exact; they stand at most kMaxSectionSpacing apart and at
// every joint of the board's curves, rails and V. In 2D scale mode the outline
// is laid along the rocker: its x is the foil position.

#include <filesystem>
#include <string>

#include "core/board/board_record.h"
#include "core/interop/brd_document.h"
#include "core/interop/brd_measures.h"
#include "core/result.h"

namespace kor::interop {

inline constexpr double kMaxKnotSpacing = 8.0;     // cm
inline constexpr double kMaxSectionSpacing = 3.0;  // cm
inline constexpr double kKnotTolerance = 0.001;    // cm

BrdDocument brdFromBoard(const board::BoardRecord& record);

// What the exporter read back from the file it wrote.
struct BrdWriteCheck {
  int knots = 0;
  int sections = 0;
  BrdMeasures measures;
  // "BRD written: 212 knots, 61 sections, volume 31.35 L as read back"
  std::string line() const;
};

// Writes the board's .brd file through the safe writer, reads it back with
// our reader and measures what it holds.
Result<BrdWriteCheck> exportBrdFile(const board::BoardRecord& record,
                                    const std::filesystem::path& path);

}  // namespace kor::interop
