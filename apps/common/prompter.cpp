/*
 * Answers message, input and file questions in two ways. DialogPrompter runs modal Qt dialogs,
 * with both file dialogs sharing runFileDialog(). ScriptedPrompter opens nothing: it records each
 * question in `asked` and takes the answer from the front of the matching queue. In both, nullopt
 * stands for a cancelled input or file dialog.
 */
#include "apps/common/prompter.h"

#include "apps/common/line_breaks.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>

namespace kor::qt {
namespace {

QMessageBox::Icon toQtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Critical:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

std::optional<FileDialogAnswer> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                              QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, request.title, request.initialPath, request.filter);
  dialog.setAcceptMode(mode);
  // Opening demands a file that exists; saving must also accept a name that does not exist yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // Qt appends this suffix to a name typed without one.
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // An accepted dialog with no file selected counts as cancelled, which also keeps front() off an
  // empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FileDialogAnswer{dialog.selectedFiles().front(), false};
}

// Takes answers in the order they were queued; an empty queue gives the fallback and stays empty.
template <class T>
T popFront(std::vector<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T value = queue.front();
  queue.erase(queue.begin());
  return value;
}

}  // namespace

QMessageBox::StandardButton DialogPrompter::message(const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    Icon icon) {
  QMessageBox box(toQtIcon(icon), title, withSingleLineBreaks(text), buttons, m_parent);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> DialogPrompter::input(const QString& title, const QString& prompt,
                                             const QString& proposal) {
  QInputDialog dialog(m_parent);
  dialog.setWindowTitle(title);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(withSingleLineBreaks(prompt));
  dialog.setTextValue(proposal);
  // A long prompt wraps instead of stretching the box, and its buttons,
  // beyond the screen.
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    label->setWordWrap(true);
    label->setMinimumWidth(360);
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // An accepted but empty text is returned as an empty string, which differs from the nullopt of a
  // cancel.
  return dialog.textValue();
}

std::optional<FileDialogAnswer> DialogPrompter::openFile(const FileDialogRequest& request) {
  return runFileDialog(m_parent, request, QFileDialog::AcceptOpen);
}

std::optional<FileDialogAnswer> DialogPrompter::saveFile(const FileDialogRequest& request) {
  return runFileDialog(m_parent, request, QFileDialog::AcceptSave);
}

QMessageBox::StandardButton ScriptedPrompter::message(const QString& title, const QString& text,
                                                      QMessageBox::StandardButtons buttons, Icon) {
  // Recorded before the answer is looked up, so a question without a scripted answer is listed as
  // well.
  asked.push_back({"message", title, text, {}});
  // The most cautious button on offer is the fallback: Yes, No and Cancel give Cancel, Yes and No
  // give No, and a lone Ok gives Ok.
  const auto fallback = buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                        : buttons.testFlag(QMessageBox::No)   ? QMessageBox::No
                                                              : QMessageBox::Ok;
  return popFront(messageAnswers, fallback);
}

std::optional<QString> ScriptedPrompter::input(const QString& title, const QString& prompt,
                                               const QString&) {
  asked.push_back({"input", title, prompt, {}});
  // The type is spelled out because nullopt alone would not match the queue's element type.
  return popFront<std::optional<QString>>(inputAnswers, std::nullopt);
}

std::optional<FileDialogAnswer> ScriptedPrompter::openFile(const FileDialogRequest& request) {
  // For file dialogs the record's text field holds the filter. Open and save share one answer
  // queue, so a script lists their answers in the order of the calls.
  asked.push_back({"open", request.title, request.filter, request.initialPath});
  return popFront<std::optional<FileDialogAnswer>>(fileAnswers, std::nullopt);
}

std::optional<FileDialogAnswer> ScriptedPrompter::saveFile(const FileDialogRequest& request) {
  asked.push_back({"save", request.title, request.filter, request.initialPath});
  return popFront<std::optional<FileDialogAnswer>>(fileAnswers, std::nullopt);
}

}  // namespace kor::qt
