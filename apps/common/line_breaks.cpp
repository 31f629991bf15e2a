#include "apps/common/line_breaks.h"

namespace kor::qt {

QString withSingleLineBreaks(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\n' && c != u'\r') {
      shown += c;
      continue;
    }
    shown += u'\n';
    // The other half of a pair belongs to the same break.
    const QChar other = c == u'\n' ? u'\r' : u'\n';
    if (i + 1 < text.size() && text[i + 1] == other) ++i;
  }
  return shown;
}

}  // namespace kor::qt
