#include "apps/designer/shell/window_shortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace kor::designer {
namespace {

bool isWindowShortcut(const QWidget& box, const QKeySequence& pressed) {
  const QWidget* window = box.window();
  for (const QAction* action : window->findChildren<QAction*>()) {
    if (action->shortcutContext() == Qt::WidgetShortcut ||
        action->shortcutContext() == Qt::WidgetWithChildrenShortcut) {
      continue;
    }
    for (const QKeySequence& shortcut : action->shortcuts()) {
      if (shortcut == pressed) return true;
    }
  }
  return false;
}

}  // namespace

bool yieldsToWindowShortcut(const QWidget& box, QEvent& event) {
  if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  if (key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::ShiftModifier) {
    // Plain typing (function keys aside) always belongs to the box.
    if (key.key() < Qt::Key_F1 || key.key() > Qt::Key_F35) return false;
  }
  // The clipboard keys stay with the box even where a menu shares them
  // (Ctrl+C is also Close): copying a typed number must not close the board.
  if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut) ||
      key.matches(QKeySequence::Paste)) {
    return false;
  }
  const QKeyCombination combination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
  if (!isWindowShortcut(box, QKeySequence(combination))) return false;
  // Refusing the claim lets the shortcut run; a press is taken here, so it
  // goes neither to the box nor on to its parents.
  event.setAccepted(event.type() == QEvent::KeyPress);
  return true;
}

}  // namespace kor::designer
