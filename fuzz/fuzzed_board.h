#pragma once
// A realistic board record with its numeric fields overwritten by fuzz input
// (field by field, or as field/value patches), shared by the targets that
// drive the geometry engine.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/board/board_record.h"
#include "fuzz/fuzz_checks.h"
#include "tests/support/test_boards.h"

namespace kor::fuzzing {

using kor::board::BoardRecord;
using kor::board::Integer;
using kor::board::Single;

// The record's numeric fields that shape the board, as one list of slots.
struct Slots {
  std::vector<Single*> singles;
  std::vector<Integer*> integers;
};

inline Slots slotsOf(BoardRecord& r) {
  Slots s;
  const auto addAll = [&](auto& array, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) s.singles.push_back(&array[i]);
  };
  addAll(r.PlanPosition, 5);
  addAll(r.PlanWidth, 5);
  addAll(r.PlanAngle, 5);
  s.singles.push_back(&r.TailRoundness);
  addAll(r.KickAngle, 6);
  addAll(r.DeckAngle, 6);
  addAll(r.FoilThickness, 6);
  addAll(r.FoilPosition, 6);
  addAll(r.FoilLift, 6);
  for (int i = 0; i < 32; ++i) {
    s.singles.push_back(&r.BezierKnot[i].X);
    s.singles.push_back(&r.BezierKnot[i].Y);
    s.singles.push_back(&r.BezierHandle[i].X);
    s.singles.push_back(&r.BezierHandle[i].Y);
  }
  for (auto& rail : r.SectionRails) {
    addAll(rail.A, 4);
    addAll(rail.B, 4);
  }
  for (Single* v : {&r.VMaxAngle, &r.VStart, &r.VMaxPosition, &r.VEnd, &r.StringerThickness}) {
    s.singles.push_back(v);
  }
  s.integers = {&r.ScaleMode3D, &r.HasWingers, &r.WingerCount, &r.VSmoothing};
  for (auto& v : r.PlanAngleVariable) s.integers.push_back(&v);
  for (int i = 0; i < 12; ++i) s.integers.push_back(&r.FoilAngleVariable[i]);
  for (auto& v : r.FlexiSegment) s.integers.push_back(&v);
  return s;
}

// The first byte chooses the form: odd, patches of a field number and its
// value; even, the fields in order from the first.
inline BoardRecord fuzzedBoard(const std::uint8_t* data, std::size_t size) {
  BoardRecord record = kor::testing::shortboard();
  Slots slots = slotsOf(record);
  const std::size_t fields = slots.singles.size() + slots.integers.size();
  if (size > 0) {
    std::size_t at = 1;
    if (data[0] & 1) {
      // Patches: a field number, then its value.
      while (at + 5 <= size) {
        const std::size_t field = (data[at] | (data[at + 1] << 8)) % fields;
        at += 2;
        if (field < slots.singles.size()) {
          if (at + 4 > size) break;
          std::memcpy(slots.singles[field], data + at, 4);
          at += 4;
        } else {
          std::memcpy(slots.integers[field - slots.singles.size()], data + at, 2);
          at += 2;
        }
      }
    } else {
      // Field by field from the first.
      for (Single* v : slots.singles) {
        if (at + 4 > size) break;
        std::memcpy(v, data + at, 4);
        at += 4;
      }
      for (Integer* v : slots.integers) {
        if (at + 2 > size) break;
        std::memcpy(v, data + at, 2);
        at += 2;
      }
    }
  }
  return record;
}

}  // namespace kor::fuzzing
