#pragma once
// Snapshots of the 3D view are numbered "fr_0.bmp", "fr_1.bmp", ... in the
// user's pictures folder; a new one takes the first number not in use, so a
// snapshot never overwrites a picture.

#include <filesystem>

namespace kor::view3d {

std::filesystem::path nextSnapshotPath(const std::filesystem::path& folder);

}  // namespace kor::view3d
