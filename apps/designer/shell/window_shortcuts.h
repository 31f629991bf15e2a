#pragma once
// The designer's menu shortcuts come before a text box's own key handling:
// Ctrl+Z and Ctrl+A are Undo and Redo of the board, not of the box's text,
// wherever the focus is. A line edit normally claims the shortcuts it knows
// (undo, redo, select all, copy, paste) for itself; only the clipboard keys
// stay with the box.

class QEvent;
class QWidget;

namespace kor::designer {

// For an event filter on a text box: true when `event` is a key that one of
// the actions of the box's window has as its shortcut, so the box must not
// see it. The box's shortcut claim is refused, so the action runs; a key
// press of a disabled action's shortcut is swallowed, so the box does not run
// its own command instead.
bool yieldsToWindowShortcut(const QWidget& box, QEvent& event);

}  // namespace kor::designer
