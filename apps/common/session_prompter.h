#pragma once
// SessionPrompter: answers a core session's questions through the program's
// prompter (the real dialogs, or a test's script) and shows its status texts
// where the window says.

#include <functional>

#include "apps/common/prompter.h"
#include "core/prompts/session_prompts.h"

namespace kor::qt {

class SessionPrompter : public prompts::SessionPrompts {
 public:
  SessionPrompter(Prompter& prompter, std::function<void(const QString&)> showStatus)
      : m_prompter(prompter), m_showStatus(std::move(showStatus)) {}

  prompts::Button ask(const prompts::Question& question) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string& proposal) override;
  std::optional<prompts::FileAnswer> askOpenFile(const prompts::FileQuestion& question) override;
  std::optional<prompts::FileAnswer> askSaveFile(const prompts::FileQuestion& question) override;
  void status(std::string_view text) override;

 private:
  Prompter& m_prompter;
  std::function<void(const QString&)> m_showStatus;
};

// The Qt forms of the session's buttons and icons.
QMessageBox::StandardButtons qtButtons(prompts::Buttons buttons);
prompts::Button sessionButton(QMessageBox::StandardButton button);
Icon qtIcon(prompts::MessageIcon icon);

}  // namespace kor::qt
