#pragma once
// The "Printing" window of a running printout: the progress text of each
// sheet and a Cancel button that stops the job at the next sheet.

#include <QProgressDialog>

#include "core/printing/board_printouts.h"

namespace kor::designer {

class DesignShell;

class PrintProgressWindow {
 public:
  // `status` is what the status line shows meanwhile.
  PrintProgressWindow(DesignShell& shell, QString status);
  PrintProgressWindow(const PrintProgressWindow&) = delete;
  PrintProgressWindow& operator=(const PrintProgressWindow&) = delete;

  // The printout's progress: shows the text, lets pending events run and
  // returns false once Cancel was pressed.
  printing::PrintProgress progress();
  void close() { m_dialog.close(); }

 private:
  DesignShell& m_shell;
  QString m_status;
  QProgressDialog m_dialog;
};

}  // namespace kor::designer
