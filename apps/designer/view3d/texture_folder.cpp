/*
 * Resolves texture set names against the user's and the program's "Textures" folders and loads a
 * named set for the 3D view. Listing and lookup share one pair of folders, so a name from the list
 * can be passed back to be found. Loading runs from name to path, to the set read from the file,
 * to textures placed on the board, and each failure on the way ends in an empty vector.
 */
#include "apps/designer/view3d/texture_folder.h"

#include <QDir>
#include <QFileInfo>

#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/program_folder.h"
#include "core/view3d/texture_set_file.h"

namespace kor::designer {

QString userTexturesFolder() { return userDataFolder() + "/Textures"; }

files::DataFolders texturesFolders(const QString& programFolder) {
  return {QDir(programFolder).filePath("Textures").toStdString(),
          userTexturesFolder().toStdString()};
}

QString findTextureSet(const QString& programFolder, const QString& name) {
  const auto file = files::findDataFile(texturesFolders(programFolder), name.toStdString());
  if (!file) return {};
  // Absolute, so the path stays right if the working directory changes later.
  return QFileInfo(QString::fromStdString(file->path.string())).absoluteFilePath();
}

QStringList textureSetNames(const QString& programFolder) {
  QStringList names;
  for (const files::DataFile& file : files::listDataFiles(texturesFolders(programFolder), ".ttt")) {
    names << QString::fromStdString(file.path.filename().string());
  }
  names.sort(Qt::CaseInsensitive);
  return names;
}

std::vector<view3d::OpenGLTexture> loadTextureSet(DesignShell& shell, const std::string& name,
                                                  const board::BoardRecord& board) {
  const QString path = findTextureSet(shell.shippedFolder(), QString::fromStdString(name));
  // A missing set returns without a message, while a file that fails to read is reported below.
  if (path.isEmpty()) return {};
  auto read = view3d::readTextureSetFile(path.toStdString());
  if (!read) {
    const Error& error = read.error();
    shell.prompter().message(
        "K.O.R. Error",
        QString("%1 (error %2 in %3) \"Loading the texture set %4\"")
            .arg(QString::fromStdString(error.message))
            .arg(error.code)
            .arg(QString::fromUtf8(view3d::textureErrorSource(error.code).data()))
            .arg(QString::fromStdString(name)),
        QMessageBox::Ok, kor::qt::Icon::Exclamation);
    return {};
  }
  // Duplicate titles don't stop the load: the status line names them and the set is still used.
  if (!read->duplicateTitles.empty()) {
    QStringList titles;
    for (const std::string& title : read->duplicateTitles) titles << QString::fromStdString(title);
    shell.SetStatus("Texture set " + QString::fromStdString(name) +
                    ": skipped a second texture titled " + titles.join(", "));
  }
  // Placing comes before textures() is read, so the returned textures are those fitted to this
  // board.
  read->set.placeOn(board);
  return read->set.textures();
}

}  // namespace kor::designer
