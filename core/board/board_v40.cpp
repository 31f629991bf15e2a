#include "core/board/board_v40.h"

#include <algorithm>
#include <cmath>

#include "core/board/record_codec.h"
#include "core/board/spline_y.h"

namespace kor::board {
namespace {

// The version 4.0 layout with its byte offsets (one form: both offset columns
// are the same). Unused blocks are skipped on reading and zero on writing.
template <class V, codec::RecordOf<BoardRecordV40> R>
constexpr void visitBoardRecordV40(V& v, R& r) {
  v(r.BoardName, "BoardName", 0, 0);
  v(r.DesignerName, "DesignerName", 30, 30);
  v(r.PlanAngle, "PlanAngle", 80, 80);
  v(r.TailRoundness, "TailRoundness", 92, 92);
  v(r.TailCurveFactor, "TailCurveFactor", 96, 96);
  v(r.TailCurveKind, "TailCurveKind", 100, 100);
  v.unused(2);
  v(r.HasWingers, "HasWingers", 104, 104);
  v(r.WingerCount, "WingerCount", 106, 106);
  v(r.Knot, "Knot", 108, 108);
  v(r.Handle, "Handle", 188, 188);
  v(r.NoseAngleVariable, "NoseAngleVariable", 268, 268);
  v(r.BowAngleVariable, "BowAngleVariable", 270, 270);
  v(r.NoseCurveKind, "NoseCurveKind", 272, 272);
  v.unused(2);
  v(r.PlanWidth, "PlanWidth", 276, 276);
  v(r.PlanPosition, "PlanPosition", 296, 296);
  v.unused(16);
  v(r.AngleVariable, "AngleVariable", 332, 332);
  v(r.DeckSternCurveKind, "DeckSternCurveKind", 350, 350);
  v.unused(16);
  v(r.KickAngle, "KickAngle", 368, 368);
  v(r.DeckAngle, "DeckAngle", 384, 384);
  v(r.FoilThickness, "FoilThickness", 404, 404);
  v(r.FoilPosition, "FoilPosition", 424, 424);
  v(r.FoilLift, "FoilLift", 444, 444);
  v.unused(5 * 100 + 5 * 4);
  v(r.VMaxAngle, "VMaxAngle", 980, 980);
  v(r.VStart, "VStart", 984, 984);
  v(r.VMaxPosition, "VMaxPosition", 988, 988);
  v(r.VEnd, "VEnd", 992, 992);
  v(r.VSmoothing, "VSmoothing", 996, 996);
  v.unused(1104 - 998);
  v(r.CommentText, "CommentText", 1104, 1104);
  v.unused(1);
  v(r.PerformanceRatings, "PerformanceRatings", 1360, 1360);
  v(r.ScaleMode3D, "ScaleMode3D", 1378, 1378);
  v(r.VersionSignature, "VersionSignature", 1380, 1380);
  v.unused(2);
  v(r.AnglesConverted, "AnglesConverted", 1400, 1400);
}

constexpr std::size_t checkedSize() {
  codec::OffsetCheck check(codec::Form::File);
  const BoardRecordV40 record{};
  visitBoardRecordV40(check, record);
  return check.position();
}
static_assert(checkedSize() == kV40FormSize);

constexpr Integer asFlag(Integer value) { return flag(isSet(value)); }

// An end angle for SPLINE_Y: records that still hold slopes give their angle.
Single angleOf(Single stored, bool anglesConverted) {
  return anglesConverted ? stored : static_cast<Single>(std::atan(double{stored}));
}

struct EntryStation {
  Single position = 0;    // E
  Single lift = 0;        // EL, on the old rocker line
  Single deckHeight = 0;  // EH, on the old deck line
};

// The entry station halfway between the zero-lift point and the nose. The
// rocker runs from the zero-lift point (lift 0, flat) to the nose alone when
// the nose kick angle is variable, else on through the bow; the deck likewise
// with the nose deck flag. Both are 0 when the stations are out of order.
EntryStation entryStation(const BoardRecordV40& old) {
  const auto& P = old.FoilPosition;
  const auto& L = old.FoilLift;
  const auto& T = old.FoilThickness;
  const auto& F = old.AngleVariable;
  const bool converted = isSet(old.AnglesConverted);
  const auto K = [&](int i) { return angleOf(old.KickAngle[i], converted); };
  const auto D = [&](int i) { return angleOf(old.DeckAngle[i], converted); };

  EntryStation e;
  e.position = (P[2] + P[3]) / 2;
  const Single E = e.position;
  const bool beforeNose = P[2] < E && E < P[3];
  const bool beforeBow = P[2] < E && E < P[4];

  const std::array<Single, 3> xs2{0, P[2], P[3]};
  const std::array<Single, 4> xs3{0, P[2], P[3], P[4]};
  if (isSet(F[2])) {
    if (beforeNose) {
      const std::array<Single, 3> ys{0, 0, L[2]};
      e.lift = SPLINE_Y(E, 2, xs2, ys, kTrue, F[2], 0, K(2));
    }
  } else if (beforeBow) {
    const std::array<Single, 4> ys{0, 0, L[2], L[3]};
    e.lift = SPLINE_Y(E, 3, xs3, ys, kTrue, F[3], 0, K(3));
  }
  if (isSet(F[7])) {
    if (beforeNose) {
      const std::array<Single, 3> ys{0, T[2], L[2] + T[3]};
      e.deckHeight = SPLINE_Y(E, 2, xs2, ys, kTrue, F[7], D(2), D(3));
    }
  } else if (beforeBow) {
    const std::array<Single, 4> ys{0, T[2], L[2] + T[3], L[3] + T[4]};
    e.deckHeight = SPLINE_Y(E, 3, xs3, ys, kTrue, F[8], D(2), D(4));
  }
  return e;
}

}  // namespace

BoardRecordV40 decodeV40Form(std::span<const std::uint8_t, kV40FormSize> bytes) {
  BoardRecordV40 record;
  codec::ByteReader reader(bytes, codec::Form::File);
  visitBoardRecordV40(reader, record);
  return record;
}

V40Form encodeV40Form(const BoardRecordV40& record) {
  V40Form bytes{};
  codec::ByteWriter writer(bytes, codec::Form::File);
  visitBoardRecordV40(writer, record);
  return bytes;
}

bool hasV40Signature(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kV40SignatureOffset + kSignatureV40.size()) return false;
  return std::equal(kSignatureV40.begin(), kSignatureV40.end(), bytes.begin() + kV40SignatureOffset,
                    [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

BoardRecord ConvertV40(const BoardRecordV40& old) {
  BoardRecord r = zeroedRecord();

  r.BoardName = old.BoardName;
  r.DesignerName = old.DesignerName;
  r.CommentText = old.CommentText;
  r.AnglesConverted = old.AnglesConverted;
  std::copy(kSignatureV41.begin(), kSignatureV41.end(), r.VersionSignature.begin());

  const EntryStation entry = entryStation(old);

  r.FlexiSegment[0] = flag(old.TailCurveKind == 1);
  r.ScaleMode3D = old.ScaleMode3D;
  r.HasWingers = old.HasWingers;
  r.WingerCount = old.WingerCount;

  r.PlanAngle[1] = old.PlanAngle[0];
  r.PlanAngle[3] = old.PlanAngle[1];
  r.PlanAngle[4] = old.PlanAngle[2];

  r.PlanAngleVariable[1] = kTrue;
  r.PlanAngleVariable[2] = kTrue;
  r.PlanAngleVariable[3] = old.NoseCurveKind == 1 ? kTrue : old.NoseAngleVariable;
  r.PlanAngleVariable[4] = old.BowAngleVariable;

  r.FlexiSegment[5] = old.NoseCurveKind;
  r.FlexiSegment[6] = flag(old.DeckSternCurveKind == 0);

  // Rocker flags at stern, tail, (mid), (entry), nose, bow; deck flags the same
  // from index 6. The old deck flags run stern, tail, mid, nose, bow, so the
  // nose and bow deck flags are F[7] and F[8].
  const auto& F = old.AngleVariable;
  r.FoilAngleVariable[0] = asFlag(F[0]);
  r.FoilAngleVariable[1] = asFlag(F[1]);
  r.FoilAngleVariable[2] = kTrue;
  r.FoilAngleVariable[3] = kFalse;
  r.FoilAngleVariable[4] = asFlag(F[2]);
  r.FoilAngleVariable[5] = asFlag(F[3]);
  r.FoilAngleVariable[6] = asFlag(F[4]);
  r.FoilAngleVariable[7] = asFlag(F[5]);
  r.FoilAngleVariable[8] = kTrue;
  r.FoilAngleVariable[9] = kFalse;
  r.FoilAngleVariable[10] = asFlag(F[7]);
  r.FoilAngleVariable[11] = asFlag(F[8]);

  r.VSmoothing = old.VSmoothing;
  r.TailRoundness = old.TailRoundness;
  r.TailCurveFactor = old.TailCurveFactor;
  r.VMaxAngle = old.VMaxAngle;
  r.VStart = old.VStart;
  r.VMaxPosition = old.VMaxPosition;
  r.VEnd = old.VEnd;

  const auto& P = old.FoilPosition;
  const auto& L = old.FoilLift;
  const auto& K = old.KickAngle;
  const auto& T = old.FoilThickness;
  const auto& D = old.DeckAngle;
  // The old stern position is not used: the stern is always at 0.
  r.FoilPosition = {0, P[1], P[2], entry.position, P[3], P[4]};
  r.FoilLift = {L[0], L[1], 0, entry.lift, L[2], L[3]};
  r.KickAngle = {K[0], K[1], 0, 0, K[2], K[3]};
  r.FoilThickness = {T[0], T[1], T[2], entry.deckHeight - entry.lift, T[3], T[4]};
  r.DeckAngle = {D[0], D[1], D[2], 0, D[3], D[4]};

  for (int k = 0; k <= kPlanBow; ++k) {
    r.PlanPosition[k] = old.PlanPosition[k];
    r.PlanWidth[k] = old.PlanWidth[k];
  }

  // Plan stern-to-tail and the two wingers keep their points; the old nose-to-
  // bow pair becomes segment 5 and the old deck stern pair segment 6.
  for (int i = 0; i <= 5; ++i) {
    r.BezierKnot[i] = old.Knot[i];
    r.BezierHandle[i] = old.Handle[i];
  }
  for (int i = 0; i < 2; ++i) {
    r.BezierKnot[10 + i] = old.Knot[6 + i];
    r.BezierHandle[10 + i] = old.Handle[6 + i];
    r.BezierKnot[12 + i] = old.Knot[8 + i];
    r.BezierHandle[12 + i] = old.Handle[8 + i];
  }

  // Segments drawn from the station values: knots and handles at the segment's
  // two stations.
  const auto setSegment = [&r](int s, CurvePoint from, CurvePoint to) {
    r.BezierKnot[2 * s] = r.BezierHandle[2 * s] = from;
    r.BezierKnot[2 * s + 1] = r.BezierHandle[2 * s + 1] = to;
  };
  const auto planPoint = [&r](int a) { return CurvePoint{r.PlanPosition[a], r.PlanWidth[a]}; };
  const auto deckPoint = [&r](int a) {
    return CurvePoint{r.FoilPosition[a], r.FoilLift[a] + r.FoilThickness[a]};
  };
  const auto rockerPoint = [&r](int a) { return CurvePoint{r.FoilPosition[a], r.FoilLift[a]}; };
  for (int s = 3; s <= 4; ++s) setSegment(s, planPoint(s - 2), planPoint(s - 1));
  for (int s = 7; s <= 10; ++s) setSegment(s, deckPoint(s - 6), deckPoint(s - 5));
  for (int s = 11; s <= 15; ++s) setSegment(s, rockerPoint(s - 11), rockerPoint(s - 10));

  r.PerformanceRatings = old.PerformanceRatings;
  return r;
}

}  // namespace kor::board
