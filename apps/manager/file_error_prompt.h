#pragma once
// The file manager's one way to report a failed file operation: the file
// error box with its own buttons. Returns true when the user chose Retry.

#include "apps/common/prompter.h"
#include "core/result.h"

namespace kor::qt {

bool promptFileError(Prompter& prompter, const Error& error);

}  // namespace kor::qt
