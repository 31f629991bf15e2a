/*
 * Watches the key events of the whole application and hands a callback the window in which a plain
 * F1 was pressed.
 */
#include "apps/common/help_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kor::qt {
namespace {

class HelpKey : public QObject {
 public:
  HelpKey(QObject* owner, std::function<void(QWidget*)> show)
      : QObject(owner), m_show(std::move(show)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // F1 with a modifier, or repeated by being held down, passes on, so one press opens the help
    // once.
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || key->isAutoRepeat()) {
      return false;
    }
    // The key goes to the focused box of the window it was typed in.
    QWidget* window = nullptr;
    if (auto* widget = qobject_cast<QWidget*>(watched)) window = widget->window();
    // A watched object that is not a widget gives no window, so the modal dialog is tried, then
    // the active window; show may still receive null.
    if (!window) window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    m_show(window);
    return true;
  }

 private:
  std::function<void(QWidget*)> m_show;
};

}  // namespace

void installHelpKey(QObject* owner, std::function<void(QWidget* window)> show) {
  qApp->installEventFilter(new HelpKey(owner, std::move(show)));
}

}  // namespace kor::qt
