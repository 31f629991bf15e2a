/*
 * Opens a window-modal progress window at once, with a busy bar instead of a percentage, and
 * updates its text at each step.
 */
#include "apps/common/print_progress.h"

#include <QApplication>

namespace kor::qt {

PrintProgress::PrintProgress(QWidget* parent, const QString& stopText) : QProgressDialog(parent) {
  setWindowTitle("Printing");
  setLabelText("Printing:");
  setCancelButtonText(stopText);
  setRange(0, 0);
  setMinimumDuration(0);
  setWindowModality(Qt::WindowModal);
  show();
}

bool PrintProgress::step(const std::string& text) {
  setLabelText(QString::fromStdString(text));
  // Without this the new text might not be painted and a click on the stop button would not reach
  // wasCanceled().
  QApplication::processEvents();
  return !wasCanceled();
}

}  // namespace kor::qt
