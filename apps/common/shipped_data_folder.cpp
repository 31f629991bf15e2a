/*
 * Finds the data folder by trying a fixed list of places and taking the first that is a folder.
 */
#include "apps/common/shipped_data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kor::qt {

QString shippedDataFolder() {
  const QString env = qEnvironmentVariable("KOR_DATA_DIR");
  // A variable that names no existing folder is passed over and the search goes on.
  if (!env.isEmpty() && QFileInfo(env).isDir()) return QDir(env).absolutePath();
  const QString appDir = QCoreApplication::applicationDirPath();
  const QStringList candidates = {
      appDir + "/data",
      appDir + "/" KOR_DATA_FROM_BIN,
      QStringLiteral(KOR_SOURCE_DATA_DIR),
  };
  for (const QString& candidate : candidates) {
    if (QFileInfo(candidate).isDir()) return QDir(candidate).absolutePath();
  }
  return appDir;
}

}  // namespace kor::qt
