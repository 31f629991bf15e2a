#pragma once
// The one way the programs open a file for reading. A reader of outside files
// must never hang or run out of memory on what it is given: the file is
// opened without waiting (a FIFO or a device never blocks the program),
// anything that is not a regular file is refused with the access error, and
// no more than the caller's limit is ever read. Every failure is a file error
// (file_error.h) or the caller's own error for a file that is too large.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/files/file_descriptor.h"
#include "core/result.h"

namespace kor::files {

// An open regular file and its size when it was opened.
struct ReadableFile {
  FileDescriptor fd;
  std::uintmax_t size = 0;
};

// Opens an existing regular file for reading.
Result<ReadableFile> openForReading(const std::filesystem::path& path);

// Reads up to `size` bytes at `offset`; fewer when the file ends first.
Result<std::vector<std::uint8_t>> readAt(const ReadableFile& file, std::uintmax_t offset,
                                         std::size_t size);

// The whole file. A file holding more than `maxBytes` (whatever its size
// said: files of the kernel's folders say 0) gives `tooLarge`.
Result<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path,
                                                std::uintmax_t maxBytes, const Error& tooLarge);

// The first `size` bytes of the file, or all of it when it is shorter.
Result<std::vector<std::uint8_t>> readFilePrefix(const std::filesystem::path& path,
                                                 std::size_t size);

}  // namespace kor::files
