/*
 * Saves and loads pictures by way of a memory buffer, so Qt only encodes and decodes while the
 * core's file functions do the disk access.
 */
#include "apps/common/image_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <cstdint>
#include <span>

#include "core/files/file_reader.h"
#include "core/files/safe_file_writer.h"

namespace kor::qt {
namespace {

// Larger than any logo or texture a shop would use.
constexpr std::uintmax_t kMaxPictureFileBytes = 256u << 20;

}  // namespace

Status saveImageFile(const QImage& image, const std::filesystem::path& path) {
  if (image.isNull()) return Error{"There is no picture to save."};
  // The extension without its dot, in lower case: ".PNG" becomes "png". No extension gives an
  // empty name, which falls back to bmp below.
  QByteArray format = QByteArray::fromStdString(path.extension().string()).mid(1).toLower();
  if (!QImageWriter::supportedImageFormats().contains(format)) format = "bmp";
  // Bitmaps and JPEG files have no alpha channel.
  const QImage opaque = format == "png" ? image : image.convertToFormat(QImage::Format_RGB888);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoding finishes in memory first, so a failure here never reaches the file.
  if (!opaque.save(&buffer, format.constData())) return Error{"The picture could not be made."};
  return files::writeFileSafely(path,
                                std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
}

QImage readImageFile(const std::filesystem::path& path) {
  // A file that cannot be read becomes a null image, so the error passed in is never shown.
  const auto bytes = files::readFileBytes(path, kMaxPictureFileBytes, Error{});
  if (!bytes) return {};
  QByteArray data(reinterpret_cast<const char*>(bytes->data()),
                  static_cast<qsizetype>(bytes->size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Must be set before read, which applies the stored orientation.
  reader.setAutoTransform(true);
  return reader.read();
}

}  // namespace kor::qt
