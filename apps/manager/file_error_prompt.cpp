#include "apps/manager/file_error_prompt.h"

#include "core/files/file_error.h"
#include "core/manager/file_operations.h"

namespace kor::qt {

bool promptFileError(Prompter& prompter, const Error& error, const std::filesystem::path& file) {
  const QString title = QString::fromStdString(error.title);
  const QString text = QString::fromStdString(manager::fileErrorText(error, file));
  if (error.title != files::kFileErrorTitle) {
    prompter.message(title, text, QMessageBox::Ok, Icon::Critical);
    return false;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  switch (files::fileErrorButtons(files::fileErrorKind(error))) {
    case files::FileErrorButtons::AbortRetryIgnore:
      buttons = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
      break;
    case files::FileErrorButtons::RetryCancel:
      buttons = QMessageBox::Retry | QMessageBox::Cancel;
      break;
    default:
      break;
  }
  return prompter.message(title, text, buttons, Icon::Exclamation) == QMessageBox::Retry;
}

}  // namespace kor::qt
