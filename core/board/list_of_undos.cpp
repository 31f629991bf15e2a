/*
 * Keeps a board's undo history as a vector of whole records, newest first, with a one-based
 * position marking the shown entry. Addin cuts off the entries newer than that position before
 * inserting, while UnDo and Redo only move the position and copy the entry out to the caller's
 * board. Two comparisons serve different ends: AddinIfChanged uses exact equality to decide on a
 * new entry, and SuggestSave uses the tolerance helpers to compare with the saved board.
 * SetInitialBoard resets the saved side of that second comparison.
 */
#include "core/board/list_of_undos.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace kor::board {
namespace {

constexpr Single kLengthTolerance = 0.1f;   // cm, and weights and densities alike
constexpr Single kAngleTolerance = 0.001f;  // radians, and the tail curve's coefficients

template <std::size_t N>
bool sameIntegers(const std::array<Integer, N>& a, const std::array<Integer, N>& b) {
  return a == b;
}

// The first element outside the tolerance decides, so one moved station is enough to make the
// whole array differ.
template <std::size_t N>
bool within(Single tolerance, const std::array<Single, N>& a, const std::array<Single, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!ListOfUndos::WithinTolerance(tolerance, a[i], b[i])) return false;
  }
  return true;
}

bool within(Single tolerance, std::initializer_list<std::pair<Single, Single>> pairs) {
  for (const auto& [a, b] : pairs) {
    if (!ListOfUndos::WithinTolerance(tolerance, a, b)) return false;
  }
  return true;
}

template <std::size_t N>
bool withinPoints(const std::array<CurvePoint, N>& a, const std::array<CurvePoint, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!within(kLengthTolerance, {{a[i].X, b[i].X}, {a[i].Y, b[i].Y}})) return false;
  }
  return true;
}

bool sameText(const BoardRecord& a, const BoardRecord& b) {
  return a.VersionSignature == b.VersionSignature && a.BoardName == b.BoardName &&
         a.CommentText == b.CommentText;
}

// Whole numbers and flags must match exactly. A flag stored as -1 on one side and 1 on the other
// counts as a change, although both mean set.
bool sameIntegers(const BoardRecord& a, const BoardRecord& b) {
  return a.ScaleMode3D == b.ScaleMode3D && a.AnglesConverted == b.AnglesConverted &&
         sameIntegers(a.PlanAngleVariable, b.PlanAngleVariable) && a.HasWingers == b.HasWingers &&
         a.WingerCount == b.WingerCount && sameIntegers(a.FoilAngleVariable, b.FoilAngleVariable) &&
         sameIntegers(a.FlexiSegment, b.FlexiSegment) && a.VSmoothing == b.VSmoothing &&
         sameIntegers(a.PerformanceRatings, b.PerformanceRatings) &&
         a.Thrusters.InUse == b.Thrusters.InUse && a.Thrusters.FinType == b.Thrusters.FinType &&
         a.FinBox.InUse == b.FinBox.InUse && a.FinBox.FinType == b.FinBox.FinType &&
         a.DeckBox.InUse == b.DeckBox.InUse && a.DeckBox.FinType == b.DeckBox.FinType &&
         a.BackStrap.InUse == b.BackStrap.InUse && a.FrontStraps.InUse == b.FrontStraps.InUse;
}

// Compares the measures that share the 0.1 tolerance. The fittings are split over three helpers:
// their InUse and FinType are in sameIntegers, the toe-in and strap angles in sameAngles, and the
// rest here. A field added to the record must be added to one of the helpers, or SuggestSave will
// not notice a change in it.
bool sameLengths(const BoardRecord& a, const BoardRecord& b) {
  constexpr Single t = kLengthTolerance;
  if (!within(t, a.PlanPosition, b.PlanPosition) || !within(t, a.PlanWidth, b.PlanWidth) ||
      !within(t, a.FoilThickness, b.FoilThickness) || !within(t, a.FoilPosition, b.FoilPosition) ||
      !within(t, a.FoilLift, b.FoilLift)) {
    return false;
  }
  if (!withinPoints(a.BezierKnot, b.BezierKnot) || !withinPoints(a.BezierHandle, b.BezierHandle)) {
    return false;
  }
  for (std::size_t r = 0; r < a.SectionRails.size(); ++r) {
    if (!within(t, a.SectionRails[r].A, b.SectionRails[r].A) ||
        !within(t, a.SectionRails[r].B, b.SectionRails[r].B)) {
      return false;
    }
  }
  // Laminate patches count as changes too: they are saved with the board.
  for (std::size_t p = 0; p < a.Patches.size(); ++p) {
    const PatchEntry& pa = a.Patches[p];
    const PatchEntry& pb = b.Patches[p];
    // OnBottom passes through the length tolerance as well; a change from 0 to a whole number is
    // at least 1 apart and so is still seen.
    if (!within(t, {{pa.FromPos, pb.FromPos},
                    {pa.ToPos, pb.ToPos},
                    {pa.OnBottom, pb.OnBottom},
                    {pa.Weight, pb.Weight}})) {
      return false;
    }
  }
  const ThrusterFitting& ta = a.Thrusters;
  const ThrusterFitting& tb = b.Thrusters;
  const BoxFitting& fa = a.FinBox;
  const BoxFitting& fb = b.FinBox;
  const BoxFitting& da = a.DeckBox;
  const BoxFitting& db = b.DeckBox;
  const BackStrapFitting& ba = a.BackStrap;
  const BackStrapFitting& bb = b.BackStrap;
  const FrontStrapFitting& sa = a.FrontStraps;
  const FrontStrapFitting& sb = b.FrontStraps;
  return within(t, {{a.VStart, b.VStart},
                    {a.VMaxPosition, b.VMaxPosition},
                    {a.VEnd, b.VEnd},
                    {a.CoreFoamDensity, b.CoreFoamDensity},
                    {a.StringerThickness, b.StringerThickness},
                    {a.StringerDensity, b.StringerDensity},
                    {a.DeckSandwichDensity, b.DeckSandwichDensity},
                    {a.DeckSandwichThickness, b.DeckSandwichThickness},
                    {a.BottomSandwichDensity, b.BottomSandwichDensity},
                    {a.BottomSandwichThickness, b.BottomSandwichThickness},
                    {a.ExtraWeight, b.ExtraWeight},
                    {a.DeckGlassWeight, b.DeckGlassWeight},
                    {a.BottomGlassWeight, b.BottomGlassWeight},
                    {ta.BoxLength, tb.BoxLength},
                    {ta.BoxWidth, tb.BoxWidth},
                    {ta.BoxDepth, tb.BoxDepth},
                    {ta.FromTail, tb.FromTail},
                    {ta.FromStringer, tb.FromStringer},
                    {ta.Weight, tb.Weight},
                    {fa.BoxLength, fb.BoxLength},
                    {fa.BoxWidth, fb.BoxWidth},
                    {fa.BoxDepth, fb.BoxDepth},
                    {fa.FromTail, fb.FromTail},
                    {fa.Weight, fb.Weight},
                    {da.BoxLength, db.BoxLength},
                    {da.BoxWidth, db.BoxWidth},
                    {da.BoxDepth, db.BoxDepth},
                    {da.FromTail, db.FromTail},
                    {da.Weight, db.Weight},
                    {ba.StrapLength, bb.StrapLength},
                    {ba.StrapWidth, bb.StrapWidth},
                    {ba.FromTail, bb.FromTail},
                    {ba.Weight, bb.Weight},
                    {sa.StrapLength, sb.StrapLength},
                    {sa.StrapWidth, sb.StrapWidth},
                    {sa.FromTail, sb.FromTail},
                    {sa.FromStringer, sb.FromStringer},
                    {sa.Weight, sb.Weight}});
}

// TailRoundness and TailCurveFactor are compared here because a change far below 0.1 matters for
// them: 0.50 against 0.55 differs here but would pass as equal under the length tolerance.
bool sameAngles(const BoardRecord& a, const BoardRecord& b) {
  constexpr Single t = kAngleTolerance;
  return within(t, a.PlanAngle, b.PlanAngle) && within(t, a.KickAngle, b.KickAngle) &&
         within(t, a.DeckAngle, b.DeckAngle) &&
         within(t, {{a.TailRoundness, b.TailRoundness},
                    {a.TailCurveFactor, b.TailCurveFactor},
                    {a.VMaxAngle, b.VMaxAngle},
                    {a.Thrusters.ToeInAngle, b.Thrusters.ToeInAngle},
                    {a.FrontStraps.Angle, b.FrontStraps.Angle}});
}

// The same board as far as saving goes: CalcMarker and DesignerName, which
// every recalculation rewrites, are left out.
bool sameForSaving(const BoardRecord& a, const BoardRecord& b) {
  return sameText(a, b) && sameIntegers(a, b) && sameLengths(a, b) && sameAngles(a, b);
}

// The static record is built on first use and lives on, so Entries can return a reference to it
// for a bad index.
const BoardRecord& zeroed() {
  static const BoardRecord record = zeroedRecord();
  return record;
}

}  // namespace

// The reference points into the vector, so it must not be kept across Addin, which shifts or
// reallocates the entries.
const BoardRecord& ListOfUndos::Entries(int n) const {
  if (n < 1 || n > EntryCount()) return zeroed();
  return m_entries[static_cast<std::size_t>(n - 1)];
}

// `current` must not be a reference to one of this history's own entries, because the erase below
// moves them before the copy is taken.
UndoRedoState ListOfUndos::Addin(const BoardRecord& current) {
  // The states newer than the shown one can no longer be returned to.
  if (m_position != 1 && m_position <= EntryCount()) {
    // With five entries and position 3, entries 1 and 2 go, three remain, and the insert below
    // makes four with the new one first.
    m_entries.erase(m_entries.begin(), m_entries.begin() + (m_position - 1));
  }
  m_entries.insert(m_entries.begin(), current);
  // The insert comes first, so the count can reach 21 for a moment; dropping one from the back
  // brings it back to twenty.
  if (EntryCount() > kCapacity) m_entries.pop_back();
  m_position = 1;
  return {EntryCount() > 1, false};
}

UndoRedoState ListOfUndos::AddinIfChanged(const BoardRecord& current) {
  if (EntryCount() > 0) {
    // Works on a copy so that the two ignored fields can be overwritten before the whole records
    // are compared, leaving the stored entry as it was. The test is exact: a width moved by 0.05
    // makes a new entry here, yet alone does not make SuggestSave return true.
    BoardRecord shown = Entries(m_position);
    shown.CalcMarker = current.CalcMarker;
    shown.DesignerName = current.DesignerName;
    // Nothing was added, so the position stands and Redo may still be possible; Addin's result
    // would switch it off.
    if (shown == current) return ButtonState();
  }
  return Addin(current);
}

bool ListOfUndos::SuggestSave(const BoardRecord& working) const {
  if (!sameForSaving(m_savedBoard, working)) return true;
  // Reached when the working board matches the saved one; a shown entry that differs still asks
  // for a save. With no entries the working board alone decides.
  return EntryCount() > 0 && !sameForSaving(m_savedBoard, Entries(m_position));
}

// A NaN on either side makes the comparison false, so such a value counts as changed even against
// itself. A tolerance of zero would reject equal values too.
bool ListOfUndos::WithinTolerance(Single Tolerance, Single valueA, Single ValueB) {
  const Single difference = std::fabs(valueA - ValueB);
  return Tolerance > difference;
}

UndoRedoState ListOfUndos::Redo(BoardRecord& current) {
  if (m_position > 1) {
    --m_position;
    current = Entries(m_position);
  }
  // After a step from entry 3 to 2, entry 3 is there for Undo and entry 1 for Redo, so both are
  // on; on reaching entry 1 Redo goes off.
  return {true, m_position != 1};
}

void ListOfUndos::SetCurrent(BoardRecord& current) const {
  // The range check keeps the zeroed record that Entries gives for an empty history from replacing
  // the caller's board.
  if (m_position >= 1 && m_position <= EntryCount()) current = Entries(m_position);
}

void ListOfUndos::SetInitialBoard(const BoardRecord& current) {
  m_savedBoard = current;
  if (m_position >= 1 && m_position <= EntryCount()) {
    // Overwrites the shown entry in place. The position and the entries on both sides stay, so
    // Undo and Redo still work after a save.
    m_entries[static_cast<std::size_t>(m_position - 1)] = current;
  }
}

UndoRedoState ListOfUndos::UnDo(BoardRecord& current) {
  if (m_position < EntryCount()) {
    ++m_position;
    // Replaces the caller's board outright. Edits that no entry holds are lost, so they must be
    // added to the history before this call.
    current = Entries(m_position);
  }
  return {m_position != EntryCount(), true};
}

// An empty history has position 1 and count 0, which gives false for both.
UndoRedoState ListOfUndos::ButtonState() const { return {m_position<EntryCount(), m_position> 1}; }

}  // namespace kor::board
