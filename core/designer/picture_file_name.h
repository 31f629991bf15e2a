#pragma once
// The names Save Picture writes under. A picture goes under a picture's name
// (.BMP, or .PNG or .JPG when the user asks for those), so that a slip in the
// save dialog can never put a picture in the place of a board or any other
// file.

#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace kor::designer {

inline constexpr std::string_view kPictureNameTitle = "Warning";

// Ok for a picture's name; otherwise the message that refuses it, naming the
// file (a board file's name is called one).
Status checkPictureFileName(const std::filesystem::path& path);

}  // namespace kor::designer
