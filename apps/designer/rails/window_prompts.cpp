/*
 * Passes a window's questions to an inner prompter and tracks when the window's own boxes are in
 * play. Each of the four ask methods goes through asking(), which counts the open box and starts a
 * timer once it is answered; busy() reads both, and activationMovedAway() consults it before
 * looking at which window is active.
 */
#include "apps/designer/rails/window_prompts.h"

#include <QApplication>
#include <QWidget>

namespace kor::designer {
namespace {

// How long after a box closes the window ignores losing the activation.
constexpr qint64 kSettleMs = 500;

}  // namespace

WindowPrompts::WindowPrompts(kor::qt::Prompter& prompter)
    : m_inner(prompter, [](const QString&) {}) {}

template <class Ask>
auto WindowPrompts::asking(Ask&& ask) {
  ++m_open;
  auto answer = ask();
  --m_open;
  m_closed.start();
  return answer;
}

Button WindowPrompts::ask(const Question& question) {
  return asking([&] { return m_inner.ask(question); });
}

std::optional<std::string> WindowPrompts::askText(const std::string& title,
                                                  const std::string& prompt,
                                                  const std::string& proposal) {
  return asking([&] { return m_inner.askText(title, prompt, proposal); });
}

std::optional<FileAnswer> WindowPrompts::askOpenFile(const FileQuestion& question) {
  return asking([&] { return m_inner.askOpenFile(question); });
}

std::optional<FileAnswer> WindowPrompts::askSaveFile(const FileQuestion& question) {
  return asking([&] { return m_inner.askSaveFile(question); });
}

bool WindowPrompts::busy() const {
  // isValid() is false until the first box has closed, so elapsed() is not read from a timer that
  // was never started.
  return m_open > 0 || (m_closed.isValid() && m_closed.elapsed() < kSettleMs);
}

bool activationMovedAway(const QWidget& window, const WindowPrompts& prompts) {
  if (prompts.busy() || !window.isVisible()) return false;
  // Null when no window of this program is active, which then counts as not moved away.
  const QWidget* active = QApplication::activeWindow();
  return active && active != &window && !window.isAncestorOf(active) &&
         !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

}  // namespace kor::designer
