/*
 * Turns the core's name and pattern pairs into one Qt filter text.
 */
#include "apps/common/qt_file_filter.h"

#include <QStringList>

namespace kor::qt {

QString qtFileFilter(const QString& pairs) {
  const QStringList parts = pairs.split('|');
  QStringList filters;
  // "Boards(*.KV5)|*.KV5|" splits into three parts, the last empty; needing a full pair skips it
  // and yields "Boards (*.KV5 *.kv5)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i].trimmed();
    const qsizetype bracket = name.lastIndexOf('(');
    // The old bracketed patterns are cut off the name, since new ones are added below.
    if (bracket > 0 && name.endsWith(')')) name = name.left(bracket).trimmed();
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      if (pattern == "*.*") {
        patterns << "*";
        continue;
      }
      patterns << pattern;
      if (pattern.toLower() != pattern) patterns << pattern.toLower();
    }
    filters << name + " (" + patterns.join(' ') + ")";
  }
  return filters.join(";;");
}

}  // namespace kor::qt
