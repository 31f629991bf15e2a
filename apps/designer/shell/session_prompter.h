#pragma once
// SessionPrompter: answers the design session's questions through the
// program's prompter (the real dialogs, or a test's script) and shows its
// status texts in the status bar.

#include <functional>

#include "apps/common/prompter.h"
#include "core/designer/session_prompts.h"

namespace kor::designer {

class SessionPrompter : public SessionPrompts {
 public:
  SessionPrompter(kor::qt::Prompter& prompter, std::function<void(const QString&)> showStatus)
      : m_prompter(prompter), m_showStatus(std::move(showStatus)) {}

  Button ask(const Question& question) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string& proposal) override;
  std::optional<FileAnswer> askOpenFile(const FileQuestion& question) override;
  std::optional<FileAnswer> askSaveFile(const FileQuestion& question) override;
  void status(std::string_view text) override;

 private:
  kor::qt::Prompter& m_prompter;
  std::function<void(const QString&)> m_showStatus;
};

// The Qt forms of the session's buttons and icons.
QMessageBox::StandardButtons qtButtons(Buttons buttons);
Button sessionButton(QMessageBox::StandardButton button);
kor::qt::Icon qtIcon(MessageIcon icon);

}  // namespace kor::designer
