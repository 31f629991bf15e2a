// The design session's edit transaction: a window's working copy of a board,
// shown as it goes, then committed as one undo point or reverted.

#include "core/designer/design_session.h"

namespace kor::designer {

board::BoardRecord* DesignSession::beginEdit() { return beginEdit(currentTarget()); }

board::BoardRecord* DesignSession::beginEdit(const BoardTarget& target) {
  // A station drag whose release never came is over: its board stays as
  // dragged, for the next recalculation to check and record.
  if (m_edit && m_edit->stationDrag) {
    (void)showEdit();
    m_edit.reset();
  }
  if (m_edit) return nullptr;  // one edit at a time: a second one would lose the first
  const int index = targetSlot(target);
  if (index < 0) return nullptr;
  const board::BoardRecord& record = m_boards.slot(index).record;
  m_edit = OpenEdit{{index, m_boards.slot(index).path}, record, record, record};
  return &m_edit->working;
}

board::BoardRecord* DesignSession::editedBoard() {
  if (!m_edit) return nullptr;
  (void)editSlot();
  return &m_edit->working;
}

int DesignSession::editSlot() {
  if (!m_edit) return -1;
  const int index = targetSlot(m_edit->target);
  if (index < 0) return index;
  m_edit->target.slot = index;  // where the board is now, found first next time
  followBoard(index);
  return index;
}

void DesignSession::followBoard(int slot) {
  // Everything the window changed was shown: the board's own change since
  // then is taken over, so showing the copy never undoes it. A copy with
  // changes not yet shown keeps them (the edit's fields win).
  const board::BoardRecord& record = m_boards.slot(slot).record;
  if (record == m_edit->shown || m_edit->working != m_edit->shown) return;
  m_edit->working = record;
  m_edit->shown = record;
}

unsigned DesignSession::editRefresh(int slot, unsigned refresh) const {
  return slot == m_boards.CurrentIndex() ? refresh : 0u;
}

Shown DesignSession::showEdit() {
  const int index = editSlot();
  if (index < 0) return {};
  board::BoardRecord& record = m_boards.slot(index).record;
  m_edit->shown = m_edit->working;
  if (record == m_edit->working) return {true, 0};
  record = m_edit->working;
  return {true, editRefresh(index, kRefreshBoardContent)};
}

Shown DesignSession::commit() {
  const int index = editSlot();
  const std::optional<OpenEdit> edit = std::exchange(m_edit, std::nullopt);
  if (index < 0) return {};
  board::BoardList::Slot& slot = m_boards.slot(index);
  const bool shown = slot.record != edit->before;
  slot.record = edit->working;
  if (slot.record == edit->before) {
    // Shown and taken back within the edit: the windows show it as it was.
    return {true, shown ? editRefresh(index, kRefreshBoardContent) : 0u};
  }
  const board::UndoRedoState state = slot.history.Addin(slot.record);
  if (index != m_boards.CurrentIndex()) return {true, 0};
  m_undoRedo = state;
  return {true, kRefreshCommands | kRefreshBoardContent};
}

Shown DesignSession::revert() {
  const int index = editSlot();
  const std::optional<OpenEdit> edit = std::exchange(m_edit, std::nullopt);
  if (index < 0) return {};
  board::BoardRecord& record = m_boards.slot(index).record;
  if (record == edit->before) return {true, 0};
  record = edit->before;
  return {true, editRefresh(index, kRefreshBoardContent)};
}

Shown DesignSession::editBoard(const BoardTarget& target,
                               const std::function<void(board::BoardRecord&)>& edit) {
  board::BoardRecord* working = beginEdit(target);
  if (!working) return {};
  edit(*working);
  return commit();
}

}  // namespace kor::designer
