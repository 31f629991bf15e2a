#pragma once
// Reads back a PDF file the programs wrote: how many pages it has and the
// first page's size, as a PDF reader finds them.

#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace kor::testing {

struct PdfPages {
  int count = 0;
  QSizeF points;  // the first sheet's size
};

inline PdfPages readPdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromLatin1(file.readAll());
  PdfPages pages;
  auto it = QRegularExpression(R"(/Type\s*/Page(?![s\w]))").globalMatch(text);
  while (it.hasNext()) {
    it.next();
    ++pages.count;
  }
  const auto box =
      QRegularExpression(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])").match(text);
  if (box.hasMatch()) pages.points = {box.captured(1).toDouble(), box.captured(2).toDouble()};
  return pages;
}

}  // namespace kor::testing
