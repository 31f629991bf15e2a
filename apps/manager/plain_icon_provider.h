#pragma once
// Icons and type names for the folder tree that come from what a file is
// (folder or not) and never from what it holds: Qt's own provider guesses a
// file's type from its first bytes, and reading a kernel file such as
// /proc/kmsg on the window's thread waits for ever.

#include <QAbstractFileIconProvider>

namespace kor::qt {

class PlainIconProvider : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override;
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;
};

}  // namespace kor::qt
