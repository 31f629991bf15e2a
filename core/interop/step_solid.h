#pragma once
// The board as a closed solid of B-spline surfaces for CAM programs: a deck
// patch and a bottom patch that meet along the rail edge (the widest point of
// every section), closed at an end with width by a flat face and brought to a
// point at a pointed end.
//
// Every cross-section is the engine's own half section (five cubic pieces)
// mirrored, so each section curve is exact: a cubic B-spline whose spans are
// those pieces. Along the board the surfaces interpolate the sections' control
// points at stations about 1 cm apart (every joint of the lengthwise curves
// among them), with extra stations close to each end, where the outline's
// stern curve changes fastest. One deck and one bottom patch over the whole
// length follow the sections within 0.05 mm on the bundled blanks, except in
// the last millimetres of a pointed end, where the nose's thin blade closes
// to its point.
//
// Coordinates of the solid: millimetres, X along the board from the stern, Y
// across (positive on the side the half sections describe), Z up.
//
// This library links OpenCASCADE; kor_core does not.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "core/board/board_record.h"
#include "core/result.h"

namespace kor::interop {

// What a STEP file holds, as read back from it.
struct StepSummary {
  int solids = 0;
  int faces = 0;
  bool closed = false;  // every edge is shared by two faces and the solid checks valid
  double volumeLitres = 0.0;
  double lengthMm = 0.0;  // extent of the solid along X, Y and Z
  double widthMm = 0.0;
  double heightMm = 0.0;
};

// Progress from 0 to 100 while a long step runs.
using StepProgress = std::function<void(int percent)>;

// The STEP (AP214) text of the board's solid, or the error a designer shows
// when the surfaces could not be built.
Result<std::string> encodeStepFile(const board::BoardRecord& board,
                                   const StepProgress& progress = {});

// Writes the STEP file through the safe file writer and reads it back.
Result<StepSummary> writeStepFile(const std::filesystem::path& path,
                                  const board::BoardRecord& board,
                                  const StepProgress& progress = {});

// Reads a STEP file's shapes back and measures them.
Result<StepSummary> readStepSummary(const std::filesystem::path& path);

// "STEP written: 1 closed solid, 4 faces, volume 31.35 L as read back".
std::string stepCheckLine(const StepSummary& summary);

}  // namespace kor::interop
