#pragma once
// Prompter: every message box, input box and file dialog the programs show goes
// through one of these, so that tests can answer them. The default shows the
// real Qt dialogs; a test installs a scripted one.

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace kor::qt {

enum class Icon { None, Information, Question, Exclamation, Critical };

struct FileDialogRequest {
  QString title;
  QString filter;         // Qt filter text: "K.O.R. Ver.5. Files (*.KV5);;All Files (*)"
  QString initialPath;    // folder or file proposed
  QString defaultSuffix;  // without the dot
  bool confirmOverwrite = true;
  bool showReadOnly = false;  // offer a "read-only" choice (save dialog)
};

struct FileDialogAnswer {
  QString path;
  bool readOnly = false;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // A message box with the given buttons; returns the button pressed.
  virtual QMessageBox::StandardButton message(const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons, Icon icon) = 0;
  // An input box; nullopt when cancelled.
  virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                       const QString& proposal) = 0;
  virtual std::optional<FileDialogAnswer> openFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FileDialogAnswer> saveFile(const FileDialogRequest& request) = 0;
};

// The real dialogs, parented to the given window.
class DialogPrompter : public Prompter {
 public:
  explicit DialogPrompter(QWidget* parent = nullptr) : m_parent(parent) {}
  QMessageBox::StandardButton message(const QString& title, const QString& text,
                                      QMessageBox::StandardButtons buttons, Icon icon) override;
  std::optional<QString> input(const QString& title, const QString& prompt,
                               const QString& proposal) override;
  std::optional<FileDialogAnswer> openFile(const FileDialogRequest& request) override;
  std::optional<FileDialogAnswer> saveFile(const FileDialogRequest& request) override;

 private:
  QWidget* m_parent;
};

// Answers from a script, for tests. Each call pops the next answer of its kind
// and records what was asked; an unexpected call answers Cancel / nullopt.
class ScriptedPrompter : public Prompter {
 public:
  struct Asked {
    QString kind;  // "message", "input", "open", "save"
    QString title;
    QString text;
    QString initialPath;  // the file or folder a file dialog proposed
  };

  std::vector<QMessageBox::StandardButton> messageAnswers;
  std::vector<std::optional<QString>> inputAnswers;
  std::vector<std::optional<FileDialogAnswer>> fileAnswers;
  std::vector<Asked> asked;

  QMessageBox::StandardButton message(const QString& title, const QString& text,
                                      QMessageBox::StandardButtons buttons, Icon icon) override;
  std::optional<QString> input(const QString& title, const QString& prompt,
                               const QString& proposal) override;
  std::optional<FileDialogAnswer> openFile(const FileDialogRequest& request) override;
  std::optional<FileDialogAnswer> saveFile(const FileDialogRequest& request) override;
};

}  // namespace kor::qt
