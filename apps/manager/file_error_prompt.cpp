/*
 * Puts the core's question about a failed file operation to the user through a SessionPrompter and
 * returns its answer.
 */
#include "apps/manager/file_error_prompt.h"

#include "apps/common/session_prompter.h"
#include "core/manager/file_error_question.h"

namespace kor::qt {

bool promptFileError(Prompter& prompter, const Error& error, const std::filesystem::path& file) {
  SessionPrompter asker(prompter, [](const QString&) {});
  return manager::askAfterFileError(asker, error, file);
}

}  // namespace kor::qt
