/*
 * Puts a failed file operation to the user in a message box and boils the answer down to one
 * choice, try again or give up.
 */
#include "core/manager/file_error_question.h"

#include "core/files/file_error.h"
#include "core/manager/file_operations.h"

namespace kor::manager {

bool askAfterFileError(prompts::SessionPrompts& prompts, const Error& error,
                       const std::filesystem::path& file) {
  using prompts::Button;
  const std::string text = fileErrorText(error, file);
  // An error under another title gets a lone OK button and its answer is dropped, so it can never
  // lead to a retry.
  if (error.title != files::kFileErrorTitle) {
    (void)prompts.ask({error.title, text, static_cast<prompts::Buttons>(Button::Ok),
                       prompts::MessageIcon::Critical});
    return false;
  }
  prompts::Buttons buttons = static_cast<prompts::Buttons>(Button::Ok);
  switch (files::fileErrorButtons(files::fileErrorKind(error))) {
    case files::FileErrorButtons::AbortRetryIgnore:
      buttons = Button::Abort | Button::Retry | Button::Ignore;
      break;
    case files::FileErrorButtons::RetryCancel:
      buttons = Button::Retry | Button::Cancel;
      break;
    default:
      break;
  }
  // Abort, Ignore, Cancel and OK all come back as false, so the caller cannot tell them apart.
  return prompts.ask({error.title, text, buttons, prompts::MessageIcon::Exclamation}) ==
         Button::Retry;
}

}  // namespace kor::manager
