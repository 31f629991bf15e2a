#pragma once
// The file manager's one way to report a failed file operation: the file
// error box with its own buttons, naming the file and why it failed where
// that is known. Returns true when the user chose Retry.

#include <filesystem>

#include "apps/common/prompter.h"
#include "core/result.h"

namespace kor::qt {

bool promptFileError(Prompter& prompter, const Error& error,
                     const std::filesystem::path& file = {});

}  // namespace kor::qt
