#pragma once
// Volume and area functions that take a whole board record, for the status
// bar, the charts, the resize wizard and the file manager. Like the shape
// functions they compile the record (reusing an unchanged one) and write the
// tail curve coefficient back. Volumes in litres, areas in m² (totals) and
// cm² per cm (tables), positions in cm.

#include <span>

#include "core/board/board_record.h"

namespace kor::shapelib {

// Total volume.
float QuickVolume(board::BoardRecord& board);
// Total volume; fills xs[0..last] with positions from the stern to the foil
// length and vols[0..last] with the volume per cm (cm³) there.
float Volume(board::BoardRecord& board, std::span<float> xs, std::span<float> vols, int last);
// For the stretch from..to fills xs[0..last] and the total, deck and planing
// area per cm (a1, a2, a3), and writes the total, deck and planing areas in
// m² into areas[0..2].
void SurfArea(board::BoardRecord& board, float from, float to, std::span<float> xs,
              std::span<float> a1, std::span<float> a2, std::span<float> a3, int last,
              std::span<float, 3> areas);
// Volume of the board's stringer (StringerThickness through the full height).
float StringVol(board::BoardRecord& board);

}  // namespace kor::shapelib
