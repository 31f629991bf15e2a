/*
 * Looks up texture set files by name and turns one into textures placed on a board. Lookup and
 * name list walk the same ordered folders, so a name taken from the list leads back to the folder
 * that first supplied it. Loading resolves the name, reads the file, reports trouble through the
 * shell and places the set on the board before its textures are handed out.
 */
#include "apps/designer/view3d/texture_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/program_folder.h"
#include "core/view3d/texture_set_file.h"

namespace kor::designer {

QString userTexturesFolder() { return userDataFolder() + "/Textures"; }

QStringList texturesFolders(const QString& programFolder) {
  return {userTexturesFolder(), programFolder + "/Textures"};
}

QString findTextureSet(const QString& programFolder, const QString& name) {
  // With an empty name the path would be the folder itself, and a slash could lead into another
  // folder.
  if (name.isEmpty() || name.contains('/')) return {};
  for (const QString& folder : texturesFolders(programFolder)) {
    const QFileInfo file(folder + "/" + name);
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

QStringList textureSetNames(const QString& programFolder) {
  QSet<QString> seen;
  QStringList names;
  for (const QString& folder : texturesFolders(programFolder)) {
    for (const QString& name : QDir(folder).entryList({"*.ttt"}, QDir::Files)) {
      // The first folder to hold a name wins. The comparison is case-sensitive although the sort
      // below is not, so "A.ttt" and "a.ttt" are two entries.
      if (!seen.contains(name)) {
        seen.insert(name);
        names << name;
      }
    }
  }
  names.sort(Qt::CaseInsensitive);
  return names;
}

std::vector<view3d::OpenGLTexture> loadTextureSet(DesignShell& shell, const std::string& name,
                                                  const board::BoardRecord& board) {
  const QString path = findTextureSet(shell.shippedFolder(), QString::fromStdString(name));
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
  // Repeated titles do not stop the load: they get a status line, not a message box.
  if (!read->duplicateTitles.empty()) {
    QStringList titles;
    for (const std::string& title : read->duplicateTitles) titles << QString::fromStdString(title);
    shell.SetStatus("Texture set " + QString::fromStdString(name) +
                    ": skipped a second texture titled " + titles.join(", "));
  }
  read->set.placeOn(board);
  return read->set.textures();
}

}  // namespace kor::designer
