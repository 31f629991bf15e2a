/*
 * Finds the logo's place in a folder and stores a new logo there, by painting the picture onto
 * white, encoding it in memory and passing the finished bytes to the safe writer.
 */
#include "apps/common/company/company_logo.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QPainter>

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/converter/company_details.h"
#include "core/files/safe_file_writer.h"

namespace kor::qt {

QString companyLogoPath(const QString& folder) {
  return QDir(folder).filePath(
      QString::fromUtf8(converter::kLogoFileName.data(), converter::kLogoFileName.size()));
}

bool saveCompanyLogo(const QImage& image, const QString& folder) {
  // mkpath also succeeds when the folder already exists, so only a real failure stops here.
  if (image.isNull() || folder.isEmpty() || !QDir().mkpath(folder)) return false;

  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    // The painter's scope closes before the save, so the image is no longer being painted on when
    // it is encoded.
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  }

  QByteArray bmp;
  QBuffer buffer(&bmp);
  if (!buffer.open(QIODevice::WriteOnly) || !flat.save(&buffer, "BMP")) return false;
  const std::filesystem::path path(companyLogoPath(folder).toStdString());
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(bmp.constData()),
                        static_cast<std::size_t>(bmp.size()));
  return files::writeFileSafely(path, bytes).ok();
}

}  // namespace kor::qt
