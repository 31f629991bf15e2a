#pragma once
// The small window a printout shows while it prints: titled "Printing", a
// line that says which page is on its way and one button that stops the
// job before the next page.

#include <QProgressDialog>
#include <QString>
#include <string>

namespace kor::qt {

class PrintProgress : public QProgressDialog {
 public:
  PrintProgress(QWidget* parent, const QString& stopText);
  // Shows the text, lets pending window events run; false once the user
  // asked to stop.
  bool step(const std::string& text);
};

}  // namespace kor::qt
