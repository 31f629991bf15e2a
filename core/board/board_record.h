#pragma once
// BoardRecord: the one fixed-layout record that describes a board completely.
// Field order is the order of the file and library forms. Text fields hold the
// record's raw single-byte (Windows-1252) characters at their full fixed width,
// padding included, so a decoded record encodes back to the same bytes; use
// kor::text::fromAnsi / toAnsi and the helpers below to show or set them.
//
// Units: lengths in cm from the stern; widths are full widths; angles in
// radians except VMaxAngle (degrees). Flags are 16-bit Integers, -1 true.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/board/board_indices.h"

namespace kor::board {

using Integer = std::int16_t;
using Single = float;

constexpr Integer kTrue = -1;
constexpr Integer kFalse = 0;
// Any non-zero Integer reads as set; writing a flag always stores -1.
constexpr bool isSet(Integer flag) { return flag != 0; }
constexpr Integer flag(bool on) { return on ? kTrue : kFalse; }

constexpr std::string_view kSignatureV41 = "K.O.R. Version 4.1";
constexpr std::string_view kSignatureV40 = "K.O.R. Version 4.0";

struct CurvePoint {
  Single X = 0;
  Single Y = 0;
  bool operator==(const CurvePoint&) const = default;
};

// A rail section as eight fractions 0..1. A: deck flat, dome deck, rail depth,
// thick rail. B: rail tuck, tuck hardness, rail height, tuck curve.
struct RailShape {
  std::array<Single, 4> A{};
  std::array<Single, 4> B{};
  bool operator==(const RailShape&) const = default;
};

struct PatchEntry {
  Single FromPos = 0;
  Single ToPos = 0;
  Single OnBottom = 0;  // -1 bottom, 0 deck; any non-zero reads as bottom
  Single Weight = 0;
  bool operator==(const PatchEntry&) const = default;
};

struct ThrusterFitting {
  Single BoxLength = 0, BoxWidth = 0, BoxDepth = 0, FromTail = 0, FromStringer = 0;
  Single ToeInAngle = 0;  // radians
  Single Weight = 0;
  Integer InUse = 0;
  Integer FinType = 0;  // 0 "Fin/FinBox", 1 "Nev/Gorrilla Plugs"
  bool operator==(const ThrusterFitting&) const = default;
};

struct BoxFitting {
  Single BoxLength = 0, BoxWidth = 0, BoxDepth = 0, FromTail = 0, Weight = 0;
  Integer InUse = 0;
  Integer FinType = 0;  // the fin box's fin type; unused for the deck box
  bool operator==(const BoxFitting&) const = default;
};

struct BackStrapFitting {
  Single StrapLength = 0, StrapWidth = 0, FromTail = 0, Weight = 0;
  Integer InUse = 0;
  bool operator==(const BackStrapFitting&) const = default;
};

struct FrontStrapFitting {
  Single StrapLength = 0, StrapWidth = 0, FromTail = 0, FromStringer = 0;
  Single Angle = 0;  // radians
  Single Weight = 0;
  Integer InUse = 0;
  bool operator==(const FrontStrapFitting&) const = default;
};

// Fixed-width text as stored: exactly N single-byte characters.
template <std::size_t N>
using FixedText = std::array<char, N>;

struct BoardRecord {
  FixedText<18> VersionSignature{};
  Integer CalcMarker = 0;
  FixedText<30> BoardName{};
  FixedText<50> DesignerName{};
  Integer ScaleMode3D = 0;
  Integer AnglesConverted = 0;
  std::array<Single, 11> PlanPosition{};
  std::array<Single, 11> PlanWidth{};
  std::array<Single, 11> PlanAngle{};
  Single TailRoundness = 0;
  Single TailCurveFactor = 0;
  std::array<Integer, 5> PlanAngleVariable{};
  Integer HasWingers = 0;
  Integer WingerCount = 0;
  std::array<Integer, 21> FoilAngleVariable{};
  std::array<Integer, 16> FlexiSegment{};
  std::array<Single, 11> KickAngle{};
  std::array<Single, 11> DeckAngle{};
  std::array<Single, 11> FoilThickness{};
  std::array<Single, 11> FoilPosition{};
  std::array<Single, 11> FoilLift{};
  std::array<CurvePoint, 41> BezierKnot{};
  std::array<CurvePoint, 41> BezierHandle{};
  std::array<RailShape, 5> SectionRails{};
  Single VMaxAngle = 0;  // degrees
  Single VStart = 0;
  Single VMaxPosition = 0;
  Single VEnd = 0;
  Integer VSmoothing = 0;  // 0 linear, 1 semi-smoothed, 2 smoothed; -1 read as 2
  Single CoreFoamDensity = 0;
  Single StringerThickness = 0;
  Single StringerDensity = 0;
  Single DeckSandwichDensity = 0;
  Single DeckSandwichThickness = 0;
  Single BottomSandwichDensity = 0;
  Single BottomSandwichThickness = 0;
  Single ExtraWeight = 0;
  Single DeckGlassWeight = 0;
  Single BottomGlassWeight = 0;
  std::array<PatchEntry, 6> Patches{};
  ThrusterFitting Thrusters{};
  BoxFitting FinBox{};
  BoxFitting DeckBox{};
  BackStrapFitting BackStrap{};
  FrontStrapFitting FrontStraps{};
  FixedText<255> CommentText{};
  std::array<Integer, 9> PerformanceRatings{};

  bool operator==(const BoardRecord&) const = default;
};

// Sizes of the two byte forms.
constexpr std::size_t kFileFormSize = 1919;
constexpr std::size_t kLibraryFormSize = 1924;

// A zeroed record: every number 0 and every text byte 0, as the slots beyond
// the last loaded board hold.
inline BoardRecord zeroedRecord() { return BoardRecord{}; }

// Text field helpers. setText stores the UTF-8 text converted to Windows-1252,
// cut to the field width and padded with spaces; getText gives the UTF-8 text
// with its right padding (spaces and NULs) removed.
template <std::size_t N>
void setText(FixedText<N>& field, std::string_view utf8);
template <std::size_t N>
std::string getText(const FixedText<N>& field);

// DesignerName: at most 49 characters, a NUL, then spaces to 50.
void setDesignerName(BoardRecord& record, std::string_view utf8);
// The designer name up to its NUL, trimmed.
std::string designerName(const BoardRecord& record);

// A record of this layout: VersionSignature is "K.O.R. Version 4.1".
bool hasCurrentSignature(const BoardRecord& record);

// Segment s (a CurveSegment) is a flexi curve.
inline bool isFlexiSegment(const BoardRecord& record, int s) {
  return isFlexi(record.FlexiSegment[static_cast<std::size_t>(s)]);
}
// Whether handle i (a curve point index) was ever placed: a handle whose y is
// 0 never was. Rebuilding the knots puts such a handle on its knot, and
// neither rebuilding nor scaling moves it as a placed one.
inline bool isHandlePlaced(const BoardRecord& record, int i) {
  return record.BezierHandle[static_cast<std::size_t>(i)].Y != 0;
}
// The winger segments that are on: 0, 1 or 2.
inline int wingersInUse(const BoardRecord& record) {
  return wingersInUse(record.HasWingers, record.WingerCount);
}

}  // namespace kor::board
