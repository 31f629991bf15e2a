/*
 * Shows a window-modal progress dialog with no known end, and hands the printout a callback that
 * updates it and reports Cancel.
 */
#include "apps/designer/printing/print_progress.h"

#include <QApplication>

#include "apps/designer/shell/design_shell.h"

namespace kor::designer {

PrintProgressWindow::PrintProgressWindow(DesignShell& shell, QString status)
    : m_shell(shell), m_status(std::move(status)), m_dialog(shell.widget()) {
  m_dialog.setWindowTitle("Printing");
  m_dialog.setLabelText("Printing:");
  m_dialog.setCancelButtonText("&Cancel");
  m_dialog.setRange(0, 0);
  m_dialog.setMinimumDuration(0);
  m_dialog.setWindowModality(Qt::WindowModal);
  m_dialog.show();
}

printing::PrintProgress PrintProgressWindow::progress() {
  // The callback holds this window's address, so the window must outlive the printout.
  return [this](const std::string& text) {
    m_dialog.setLabelText(QString::fromStdString(text));
    m_shell.SetStatus(m_status);
    // Without this the Cancel click would wait unseen.
    QApplication::processEvents();
    return !m_dialog.wasCanceled();
  };
}

}  // namespace kor::designer
