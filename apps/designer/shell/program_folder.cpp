#include "apps/designer/shell/program_folder.h"

#include "apps/common/shipped_data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

namespace kor::designer {

QString programFolder() { return qt::shippedDataFolder(); }

QString userDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString documentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

QString findProgramFile(const QString& name) {
  for (const QString& folder : {userDataFolder(), programFolder()}) {
    if (folder.isEmpty()) continue;
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

std::string osUserName() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name) {
    return found->pw_name;
  }
  return qEnvironmentVariable("USER").toStdString();
}

}  // namespace kor::designer
