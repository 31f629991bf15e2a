/*
 * Puts an arrow pointer up for the duration of a box or dialog and leaves the asking to the inner
 * prompter, whose answer goes back unchanged. The inner prompter is held by reference and must
 * outlive this one.
 */
#include "apps/designer/shell/pointer_safe_prompter.h"

#include <QApplication>

namespace kor::designer {
namespace {

// Shows the arrow while it lives, over any hourglass set before.
class ArrowPointer {
 public:
  // Qt stacks override cursors: the arrow covers an hourglass, and the restore uncovers it again.
  ArrowPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~ArrowPointer() { QApplication::restoreOverrideCursor(); }
  // A copy would restore twice for one set and take the caller's hourglass away too.
  ArrowPointer(const ArrowPointer&) = delete;
  ArrowPointer& operator=(const ArrowPointer&) = delete;
};

}  // namespace

QMessageBox::StandardButton PointerSafePrompter::message(const QString& title, const QString& text,
                                                         QMessageBox::StandardButtons buttons,
                                                         kor::qt::Icon icon) {
  ArrowPointer arrow;
  return m_inner.message(title, text, buttons, icon);
}

std::optional<QString> PointerSafePrompter::input(const QString& title, const QString& prompt,
                                                  const QString& proposal) {
  ArrowPointer arrow;
  return m_inner.input(title, prompt, proposal);
}

std::optional<kor::qt::FileDialogAnswer> PointerSafePrompter::openFile(
    const kor::qt::FileDialogRequest& request) {
  ArrowPointer arrow;
  return m_inner.openFile(request);
}

std::optional<kor::qt::FileDialogAnswer> PointerSafePrompter::saveFile(
    const kor::qt::FileDialogRequest& request) {
  ArrowPointer arrow;
  return m_inner.saveFile(request);
}

}  // namespace kor::designer
