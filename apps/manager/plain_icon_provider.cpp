/*
 * Chooses icons and type names from a path's kind alone, using the application style's standard
 * icons. Both lookups by QFileInfo test in the same order, root, folder, then file, and the icon
 * one ends in the lookup by type.
 */
#include "apps/manager/plain_icon_provider.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

namespace kor::qt {

QIcon PlainIconProvider::icon(IconType type) const {
  QStyle* style = QApplication::style();
  switch (type) {
    case Computer:
      return style->standardIcon(QStyle::SP_ComputerIcon);
    case Drive:
      return style->standardIcon(QStyle::SP_DriveHDIcon);
    case Network:
      return style->standardIcon(QStyle::SP_DriveNetIcon);
    case Trashcan:
      return style->standardIcon(QStyle::SP_TrashIcon);
    case Folder:
      return style->standardIcon(QStyle::SP_DirIcon);
    case File:
    default:
      return style->standardIcon(QStyle::SP_FileIcon);
  }
}

QIcon PlainIconProvider::icon(const QFileInfo& info) const {
  // Tested first because a root is a folder too.
  if (info.isRoot()) return icon(Drive);
  return icon(info.isDir() ? Folder : File);
}

QString PlainIconProvider::type(const QFileInfo& info) const {
  if (info.isRoot()) return QStringLiteral("Drive");
  return info.isDir() ? QStringLiteral("Folder") : QStringLiteral("File");
}

}  // namespace kor::qt
