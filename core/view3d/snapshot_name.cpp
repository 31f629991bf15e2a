#include "core/view3d/snapshot_name.h"

#include <string>

namespace kor::view3d {

std::filesystem::path nextSnapshotPath(const std::filesystem::path& folder) {
  for (long n = 0;; ++n) {
    std::filesystem::path path = folder / ("fr_" + std::to_string(n) + ".bmp");
    // A dangling link counts as taken: writing through it would create a file elsewhere.
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return path;
  }
}

}  // namespace kor::view3d
