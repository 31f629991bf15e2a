#pragma once
// Picture files: written through the safe file writer, so a file that cannot
// be written leaves the old one whole, and read through the core's file
// reader, so a FIFO or a device under a picture's name never hangs the
// program.

#include <QImage>
#include <filesystem>

#include "core/result.h"

namespace kor::qt {

// The format comes from the file's extension (BMP, PNG, JPG, ...); a name
// without a known one is a Windows bitmap.
Status saveImageFile(const QImage& image, const std::filesystem::path& path);

// The picture in a file (its orientation applied), or a null image when the
// file cannot be read or holds no picture Qt knows.
QImage readImageFile(const std::filesystem::path& path);

}  // namespace kor::qt
