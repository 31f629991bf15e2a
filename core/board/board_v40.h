#pragma once
// The version 4.0 board record (1402 bytes, packed, signature "K.O.R. Version
// 4.0" at byte 1380) and its conversion to the current BoardRecord.
//
// The old foil is described at five stations (stern, tail, mid, nose, bow) with
// no entry station; lifts and kick angles have no mid value (the mid is the
// zero-lift point). Only the fields the conversion uses are kept; the rest of
// the layout is skipped on reading and written as zeros.

#include <array>
#include <cstdint>
#include <span>

#include "core/board/board_record.h"

namespace kor::board {

constexpr std::size_t kV40FormSize = 1402;
constexpr std::size_t kV40SignatureOffset = 1380;

struct BoardRecordV40 {
  FixedText<30> BoardName{};
  FixedText<50> DesignerName{};
  std::array<Single, 3> PlanAngle{};  // A: tail, nose, bow
  Single TailRoundness = 0;
  Single TailCurveFactor = 0;
  Integer TailCurveKind = 0;  // 1: the stern-to-tail segment is a flexi curve
  Integer HasWingers = 0;
  Integer WingerCount = 0;
  std::array<CurvePoint, 10> Knot{};
  std::array<CurvePoint, 10> Handle{};
  Integer NoseAngleVariable = 0;
  Integer BowAngleVariable = 0;
  Integer NoseCurveKind = 0;  // 1: the nose-to-bow segment is a flexi curve
  std::array<Single, 5> PlanWidth{};
  std::array<Single, 5> PlanPosition{};
  // F: [0..3] kick angle variable at stern, tail, nose, bow; [4..8] deck angle
  // variable at stern, tail, mid, nose, bow.
  std::array<Integer, 9> AngleVariable{};
  Integer DeckSternCurveKind = 0;         // 0: the deck stern-to-tail segment is flexi
  std::array<Single, 4> KickAngle{};      // K: stern, tail, nose, bow
  std::array<Single, 5> DeckAngle{};      // D: stern, tail, mid, nose, bow
  std::array<Single, 5> FoilThickness{};  // T: stern, tail, mid, nose, bow
  std::array<Single, 5> FoilPosition{};   // P: stern, tail, mid, nose, bow
  std::array<Single, 4> FoilLift{};       // L: stern, tail, nose, bow
  Single VMaxAngle = 0;                   // degrees
  Single VStart = 0;
  Single VMaxPosition = 0;
  Single VEnd = 0;
  Integer VSmoothing = 0;
  FixedText<255> CommentText{};
  std::array<Integer, 9> PerformanceRatings{};
  Integer ScaleMode3D = 0;
  FixedText<18> VersionSignature{};
  Integer AnglesConverted = 0;

  bool operator==(const BoardRecordV40&) const = default;
};

using V40Form = std::array<std::uint8_t, kV40FormSize>;

BoardRecordV40 decodeV40Form(std::span<const std::uint8_t, kV40FormSize> bytes);
V40Form encodeV40Form(const BoardRecordV40& record);

// True when the bytes are long enough to hold the version 4.0 signature and
// hold it at its place.
bool hasV40Signature(std::span<const std::uint8_t> bytes);

// The current record for a version 4.0 record: the fields it had, moved to
// their new places, an entry station placed halfway between the zero-lift
// point and the nose on the old rocker and deck curves, and the curve knots
// rebuilt from the stations. Angles stay as stored (slopes when
// AnglesConverted is false; ConvertSlopes with the version 4.0 layout follows).
BoardRecord ConvertV40(const BoardRecordV40& old);

}  // namespace kor::board
