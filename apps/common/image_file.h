#pragma once
// Writes a picture as an image file through the safe file writer, so a file
// that cannot be written leaves the old one whole. The format comes from the
// file's extension (BMP, PNG, JPG, ...); a name without a known one is a
// Windows bitmap.

#include <QImage>
#include <filesystem>

#include "core/result.h"

namespace kor::qt {

Status saveImageFile(const QImage& image, const std::filesystem::path& path);

}  // namespace kor::qt
