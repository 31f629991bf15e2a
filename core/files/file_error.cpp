/*
 * Turns a failed file operation into the Error that the file error box shows, and reads the kind
 * back out of it. An errno is mapped to a kind, the kind selects the box text and the buttons, and
 * fileError packs text, title and kind number together. The functions keep no state, so they can
 * be called in any order.
 */
#include "core/files/file_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace kor::files {

std::string_view fileErrorMessage(FileErrorKind kind) {
  switch (kind) {
    case FileErrorKind::IllegalName:
      return "That file name is illegal.";
    case FileErrorKind::NotFound:
      return "File Not Found";
    case FileErrorKind::AccessMode:
      return "Can't open your file for that type of access.";
    case FileErrorKind::AlreadyOpen:
      return "That file is already open.";
    case FileErrorKind::DiskError:
      return "Internal Disk Error";
    case FileErrorKind::DiskFull:
      return "The disk is full.";
    case FileErrorKind::NotABoardFile:
      return "This is not a K.O.R. version 4.0 or 5.0 File!";
    case FileErrorKind::DeviceUnavailable:
      return "That device appears to be unavailable.";
    case FileErrorKind::DiskNotReady:
      return "The disk is not ready. Put the disk in the drive and close the draw!";
    case FileErrorKind::PathNotFound:
      return "That path doesn't exist.";
    case FileErrorKind::Other:
      break;
  }
  // Reached by Other, which has no text of its own; fileError puts the caller's detail in its
  // place.
  return {};
}

FileErrorButtons fileErrorButtons(FileErrorKind kind) {
  switch (kind) {
    case FileErrorKind::NotFound:
    case FileErrorKind::DiskError:
    case FileErrorKind::DeviceUnavailable:
    case FileErrorKind::DiskNotReady:
      return FileErrorButtons::AbortRetryIgnore;
    case FileErrorKind::DiskFull:
      return FileErrorButtons::RetryCancel;
    case FileErrorKind::Other:
      return FileErrorButtons::None;
    default:
      // IllegalName, AccessMode, AlreadyOpen, NotABoardFile and PathNotFound land here. A newly
      // added kind also gets the Ok button unless it has its own case.
      return FileErrorButtons::Ok;
  }
}

Error fileError(FileErrorKind kind, std::string_view detail) {
  // For every kind but Other the detail is dropped, so a system text never reaches the box.
  std::string message(kind == FileErrorKind::Other ? detail : fileErrorMessage(kind));
  return Error{std::move(message), std::string(kFileErrorTitle), static_cast<int>(kind)};
}

FileErrorKind fileErrorKind(const Error& error) {
  // The title is compared first because an error from elsewhere may carry a code that is also a
  // valid kind number.
  if (error.title != kFileErrorTitle) return FileErrorKind::Other;
  // The range check relies on IllegalName staying the first enumerator and Other the last; a code
  // of 0 gives Other.
  if (error.code < static_cast<int>(FileErrorKind::IllegalName) ||
      error.code > static_cast<int>(FileErrorKind::Other)) {
    return FileErrorKind::Other;
  }
  return static_cast<FileErrorKind>(error.code);
}

FileErrorKind fileErrorKindFromErrno(int errnum) {
  switch (errnum) {
    case ENOENT:
      return FileErrorKind::NotFound;
    case ENOTDIR:
      return FileErrorKind::PathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
    case ELOOP:
      return FileErrorKind::IllegalName;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EXDEV:
      return FileErrorKind::AccessMode;
    case ETXTBSY:
    case EBUSY:
      return FileErrorKind::AlreadyOpen;
    case EIO:
      return FileErrorKind::DiskError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileErrorKind::DiskFull;
    case ENXIO:
    case ENODEV:
      return FileErrorKind::DeviceUnavailable;
#ifdef ENOMEDIUM
    // Guarded because not every POSIX system defines this errno.
    case ENOMEDIUM:
      return FileErrorKind::DiskNotReady;
#endif
    default:
      return FileErrorKind::Other;
  }
}

std::string_view fileErrorReason(int errnum) {
  switch (errnum) {
    case EROFS:
      return "The disk can only be read, not written.";
    case ELOOP:
      return "The name leads round a loop of symbolic links.";
    case EXDEV:
      return "The file is mounted from another disk and cannot be replaced.";
    default:
      return {};
  }
}

Error fileErrorFromErrno(int errnum) {
  Error error = fileError(fileErrorKindFromErrno(errnum), std::strerror(errnum));
  // EROFS, for example, gives "Can't open your file for that type of access. The disk can only be
  // read, not written."
  if (const std::string_view reason = fileErrorReason(errnum); !reason.empty()) {
    error.message += " ";
    error.message += reason;
  }
  return error;
}

Error fileErrorFromErrno(int errnum, const std::filesystem::path& path) {
  if (errnum == ENOENT) {
    // A bare name such as "a.brd" has an empty parent path, which stat would reject, so the
    // current folder is checked instead.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      return fileError(FileErrorKind::PathNotFound);
    }
  }
  return fileErrorFromErrno(errnum);
}

}  // namespace kor::files
