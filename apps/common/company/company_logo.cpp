#include "apps/common/company/company_logo.h"

#include <QDir>
#include <QPainter>
#include <QSaveFile>

#include "core/converter/company_details.h"

namespace kor::qt {

QString companyLogoPath(const QString& folder) {
  return QDir(folder).filePath(
      QString::fromUtf8(converter::kLogoFileName.data(), converter::kLogoFileName.size()));
}

bool saveCompanyLogo(const QImage& image, const QString& folder) {
  if (image.isNull() || folder.isEmpty() || !QDir().mkpath(folder)) return false;

  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  {
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
  }

  QSaveFile file(companyLogoPath(folder));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!flat.save(&file, "BMP")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace kor::qt
