/*
 * Loaded boards sit packed at the front of a fixed slot array, with one index for the last
 * occupied slot and one for the current slot. Adding appends and selects, closing shifts later
 * slots down, and selecting only moves the current index. The text functions turn stored
 * Windows-1252 names into UTF-8 for the menu and the caption.
 */
#include "core/board/board_list.h"

#include <utility>

#include "core/settings/designer_settings.h"
#include "core/text/ansi.h"

namespace kor::board {

std::optional<int> BoardList::add(const BoardRecord& record, std::string path) {
  if (full()) return std::nullopt;
  const int k = ++m_lastIndex;
  Slot& s = slot(k);
  s.record = record;
  s.path = std::move(path);
  s.history = ListOfUndos{};
  // Both calls read the slot's own copy, so it must be filled first.
  s.history.SetInitialBoard(s.record);
  s.history.Addin(s.record);
  m_currentIndex = k;
  return k;
}

void BoardList::close() {
  if (m_currentIndex < 0 || m_currentIndex > m_lastIndex) return;
  // With slots 0 to 3 loaded and 1 current, 2 moves to 1 and 3 to 2. Slot 3 is then replaced by a
  // fresh one, as moving out of it need not leave it zeroed.
  for (int k = m_currentIndex; k < m_lastIndex; ++k) slot(k) = std::move(slot(k + 1));
  slot(m_lastIndex) = Slot{};
  --m_lastIndex;
  m_currentIndex = m_lastIndex >= 0 ? 0 : -1;
}

bool BoardList::SelectBoard(int k) {
  if (k < 0 || k > m_lastIndex) return false;
  m_currentIndex = k;
  return true;
}

BoardList::Slot* BoardList::current() {
  return m_currentIndex >= 0 ? &slot(m_currentIndex) : nullptr;
}

const BoardList::Slot* BoardList::current() const {
  return m_currentIndex >= 0 ? &slot(m_currentIndex) : nullptr;
}

std::string BoardList::boardsMenuText(int k) const {
  const BoardRecord& record = slot(k).record;
  return std::to_string(k + 1) + ": " +
         text::fromAnsi(std::string_view(record.BoardName.data(), record.BoardName.size()));
}

std::string BoardList::captionText() const {
  std::string caption(settings::kDesignerApplication);
  const Slot* s = current();
  if (s == nullptr) return caption;
  std::string name =
      text::fromAnsi(std::string_view(s->record.BoardName.data(), s->record.BoardName.size()));
  const auto first = name.find_first_not_of(' ');
  const auto last = name.find_last_not_of(' ');
  // A name of spaces only gives empty brackets.
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  return caption + " -[" + name + "]";
}

}  // namespace kor::board
