/*
 * Finds the folders the designer reads from and writes to, and the name of the user running it. A
 * file lookup passes the user's and the program's folders to findDataFile and gives an empty
 * string when nothing is found.
 */
#include "apps/designer/shell/program_folder.h"

#include "apps/common/shipped_data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

#include "core/files/data_folders.h"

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
  const files::DataFolders folders{programFolder().toStdString(), userDataFolder().toStdString()};
  const auto file = files::findDataFile(folders, name.toStdString());
  return file ? QString::fromStdString(file->path.string()) : QString();
}

std::string osUserName() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r keeps the entry's strings in buffer, so the name is returned as a std::string copy.
  // USER serves when the lookup fails or has no name.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name) {
    return found->pw_name;
  }
  return qEnvironmentVariable("USER").toStdString();
}

}  // namespace kor::designer
