#pragma once
// Board files report the file errors of core/files; the board's code and the
// programs name them as board errors.

#include "core/files/file_error.h"

namespace kor::board {

using files::fileError;
using files::FileErrorButtons;
using files::fileErrorButtons;
using files::fileErrorFromErrno;
using files::FileErrorKind;
using files::fileErrorKind;
using files::fileErrorKindFromErrno;
using files::fileErrorMessage;
using files::kFileErrorTitle;

}  // namespace kor::board
