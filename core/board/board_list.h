#pragma once
// BoardList: the designer's ten board slots. Occupied slots are always
// 0 .. LastIndex without gaps; each holds the working record, the full path of
// its file and its own undo history. Slots beyond LastIndex hold a zeroed
// record, an empty path and an empty history.

#include <array>
#include <optional>
#include <string>

#include "core/board/board_record.h"
#include "core/board/list_of_undos.h"

namespace kor::board {

class BoardList {
 public:
  static constexpr int kSlotCount = 10;

  struct Slot {
    BoardRecord record = zeroedRecord();  // the working record, which every command edits
    std::string path;                     // full path of the board's file
    ListOfUndos history;
  };

  // Index of the last occupied slot, -1 when no board is loaded.
  int LastIndex() const { return m_lastIndex; }
  // The current board's slot, -1 when none.
  int CurrentIndex() const { return m_currentIndex; }
  bool empty() const { return m_lastIndex < 0; }
  bool full() const { return m_lastIndex + 1 >= kSlotCount; }

  // Places a board read from a file in the next slot and makes it current.
  // Its new history holds the record as the saved state and as its first
  // snapshot. Nothing happens when ten boards are loaded; gives the new slot.
  std::optional<int> add(const BoardRecord& record, std::string path);

  // Removes the current board. Later slots move down by one with their
  // histories; slot 0 becomes current when boards remain, otherwise both
  // indices become -1. Does nothing when no board is current.
  void close();

  // Makes slot k current; false (and no change) when k is not occupied.
  bool SelectBoard(int k);

  // Slot k, 0 <= k < kSlotCount.
  Slot& slot(int k) { return m_slots[static_cast<std::size_t>(k)]; }
  const Slot& slot(int k) const { return m_slots[static_cast<std::size_t>(k)]; }
  // The current slot, nullptr when no board is current.
  Slot* current();
  const Slot* current() const;

  // The Boards menu text of slot k: k + 1, ": ", then the whole 30-character
  // BoardName, padding included.
  std::string boardsMenuText(int k) const;
  // The main window caption: the program title, followed by " -[" + the
  // trimmed BoardName + "]" while a board is current.
  std::string captionText() const;

 private:
  std::array<Slot, kSlotCount> m_slots{};
  int m_lastIndex = -1;
  int m_currentIndex = -1;
};

}  // namespace kor::board
