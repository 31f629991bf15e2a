#pragma once
// The box a failed file operation of the file manager shows: the error's own
// words, the file and why it failed (fileErrorText), with Retry where a
// retry may help.

#include <filesystem>

#include "core/prompts/session_prompts.h"
#include "core/result.h"

namespace kor::manager {

// Asks about a failed file operation; true when the user chose Retry. An
// error that is not a file error is only shown.
bool askAfterFileError(prompts::SessionPrompts& prompts, const Error& error,
                       const std::filesystem::path& file = {});

}  // namespace kor::manager
