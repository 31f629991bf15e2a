#pragma once
// WindowPrompts: a designer window's own questions, asked through the shell's
// prompter. It notes while one of them is open (and for a moment after it
// closes), so that the window's losing activation to its own box is never
// taken for the user leaving the window.

#include <QElapsedTimer>

#include "apps/common/prompter.h"
#include "apps/designer/shell/session_prompter.h"
#include "core/designer/session_prompts.h"

class QWidget;

namespace kor::designer {

class WindowPrompts : public SessionPrompts {
 public:
  explicit WindowPrompts(kor::qt::Prompter& prompter);

  Button ask(const Question& question) override;
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string& proposal) override;
  std::optional<FileAnswer> askOpenFile(const FileQuestion& question) override;
  std::optional<FileAnswer> askSaveFile(const FileQuestion& question) override;

  // A box is open, or closed so recently that the activation it hands back
  // may still be passing through another window.
  bool busy() const;

 private:
  template <class Ask>
  auto asking(Ask&& ask);

  SessionPrompter m_inner;
  int m_open = 0;
  QElapsedTimer m_closed;
};

// True when `window` lost the activation to another of the program's own
// windows: not to a box while its prompts are busy, a menu, or another
// program.
bool activationMovedAway(const QWidget& window, const WindowPrompts& prompts);

}  // namespace kor::designer
