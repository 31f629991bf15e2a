#pragma once
// The one way the programs write a file: the bytes go to a new temporary file
// beside the target, are flushed to disk and only then renamed over the
// target, so a crash or a full disk never leaves a damaged or half-written
// file. Every failure is a file error (file_error.h).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "core/result.h"

namespace kor::files {

// Replaces (or creates) the file at `path` with `bytes`.
// - The target keeps its permission bits (and its owner where this process
//   may set it); a new file gets 0666 less the umask.
// - Through a symbolic link the file it names is replaced, not the link.
// - A target that is not a regular file, or that is read-only
//   (isReadOnlyFile), is refused with the access error; a missing folder is
//   "That path doesn't exist.".
// - On failure the old file is untouched and no temporary file remains.
Status writeFileSafely(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
Status writeFileSafely(const std::filesystem::path& path, std::string_view text);

// True when the path is an existing file that must not be written: it has no
// write permission bit at all, or this process may not write it.
bool isReadOnlyFile(const std::filesystem::path& path);

// Gives a file the read-only attribute (clears every write permission bit) or
// takes it away (sets the owner's write bit).
Status setReadOnlyFile(const std::filesystem::path& path, bool readOnly);

}  // namespace kor::files
