#pragma once
// The errors of opening, reading and writing files (boards, meshes, web files,
// pictures), one kind per row of the file error box: its text, its buttons. An Error made here
// carries the kind in Error::code and the title "File Error", so the programs can show the box with
// the right buttons without parsing the text.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/result.h"

namespace kor::files {

enum class FileErrorKind : int {
  IllegalName = 1,    // bad file name or number
  NotFound,           // file not found
  AccessMode,         // file mode not allowed (permission denied, a folder, ...)
  AlreadyOpen,        // file already open (busy)
  DiskError,          // device input/output error
  DiskFull,           // no space left
  NotABoardFile,      // neither signature matches, or the file ends early
  DeviceUnavailable,  // device unavailable
  DiskNotReady,       // no medium in the drive
  PathNotFound,       // a folder of the path is missing
  Other,              // anything else: the programs show no box
};

enum class FileErrorButtons { Ok, AbortRetryIgnore, RetryCancel, None };

constexpr std::string_view kFileErrorTitle = "File Error";

std::string_view fileErrorMessage(FileErrorKind kind);
FileErrorButtons fileErrorButtons(FileErrorKind kind);

// The error value for a kind. For Other the message is `detail` (a system
// text for logs), since no box shows it.
Error fileError(FileErrorKind kind, std::string_view detail = {});

// The kind of an error made by fileError, or Other for any other error.
FileErrorKind fileErrorKind(const Error& error);

// The kind for an errno value of a failed file operation. ENOENT maps to
// NotFound; callers that know a folder of the path is missing use PathNotFound.
FileErrorKind fileErrorKindFromErrno(int errnum);

// Why an operation failed, in a sentence of the system's own, for the errno
// values whose box text alone would point the user the wrong way (a disk that
// can only be read, a loop of symbolic links, a file mounted from another
// disk); empty for the others.
std::string_view fileErrorReason(int errnum);

// The error value for an errno of a failed file operation: the box text of
// its kind followed by its reason (fileErrorReason), or for a kind that shows
// no box the system text as the detail.
Error fileErrorFromErrno(int errnum);

// As fileErrorFromErrno for an operation on `path`, except that ENOENT is
// "That path doesn't exist." when the folder of the path is missing too.
Error fileErrorFromErrno(int errnum, const std::filesystem::path& path);

}  // namespace kor::files
