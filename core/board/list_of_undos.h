#pragma once
// ListOfUndos: one board's undo history. It keeps up to twenty whole copies
// of the board (entry 1 the newest), the entry the board currently shows
// (Position) and the board as last opened or saved (SavedBoard).
//
// The board being edited is not held here: it lives in its BoardList slot and
// is passed in by reference. The members that move through the history give
// back the enabled states of the Undo and Redo controls instead of setting
// them.

#include <vector>

#include "core/board/board_record.h"

namespace kor::board {

struct UndoRedoState {
  bool undoEnabled = false;
  bool redoEnabled = false;
  bool operator==(const UndoRedoState&) const = default;
};

class ListOfUndos {
 public:
  static constexpr int kCapacity = 20;

  // Entry n, 1 <= n <= EntryCount(); 1 is the newest. Outside that range a
  // zeroed record.
  const BoardRecord& Entries(int n) const;
  // 0 before the first snapshot, at most kCapacity.
  int EntryCount() const { return static_cast<int>(m_entries.size()); }
  // The entry the board shows: entries 1 .. Position-1 are newer states Redo
  // returns to, Position+1 .. EntryCount older states Undo returns to.
  int Position() const { return m_position; }
  const BoardRecord& SavedBoard() const { return m_savedBoard; }

  // Takes a snapshot of the current board: the newer states are dropped, the
  // copy becomes entry 1 and, with twenty entries already, the oldest is lost.
  UndoRedoState Addin(const BoardRecord& current);
  // Addin only when `current` differs from the shown entry: a recalculation
  // that changed nothing spends no undo step and keeps the newer states for
  // Redo. CalcMarker and DesignerName, which every recalculation rewrites, do
  // not count; every other field counts exactly.
  UndoRedoState AddinIfChanged(const BoardRecord& current);

  // True when the board has changed since it was last opened or saved: when
  // the shown snapshot or the working record differs from SavedBoard. The
  // working record counts too because fittings, comments and other edits made
  // outside a recalculation reach the history only with the next snapshot.
  // CalcMarker and DesignerName are not compared (every recalculation
  // rewrites them); lengths and weights count from 0.1 apart, angles and the
  // tail curve's coefficients from 0.001.
  bool SuggestSave(const BoardRecord& working) const;

  // Tolerance > |valueA - ValueB|, in single precision: a difference equal to
  // the tolerance is outside it.
  static bool WithinTolerance(Single Tolerance, Single valueA, Single ValueB);

  // One step newer; at the newest entry the board is left unchanged.
  UndoRedoState Redo(BoardRecord& current);
  // The current board becomes a copy of the shown entry; unchanged when the
  // history is empty.
  void SetCurrent(BoardRecord& current) const;
  // Records the current board as the saved state. The shown snapshot is
  // brought up to date with it too, so that edits which had not yet reached
  // the history do not keep a just-saved board counted as changed.
  void SetInitialBoard(const BoardRecord& current);
  // One step older; at the oldest entry the board is left unchanged.
  UndoRedoState UnDo(BoardRecord& current);

  // The enabled states for the current place in the history, for a history
  // that becomes active without moving.
  UndoRedoState ButtonState() const;

 private:
  std::vector<BoardRecord> m_entries;  // m_entries[i] is entry i + 1
  int m_position = 1;
  BoardRecord m_savedBoard{};
};

}  // namespace kor::board
