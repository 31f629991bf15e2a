#pragma once
// Reads back the lines a PDF of ours draws: for every page, each stroked or
// filled path with its line width and points, in millimetres from the
// page's top-left corner. It understands what Qt's PDF writer emits: one
// page matrix (cm), then paths of m, l, c and re, painted with S or f, inside
// q/Q, with Flate-compressed content streams. Text is not read.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRegularExpression>
#include <QSizeF>
#include <QtEndian>
#include <vector>

namespace kor::testing {

struct PdfPath {
  double widthMm = 0;  // the line width; 0 for a fill
  bool filled = false;
  std::vector<QPointF> points;  // mm, y down from the page's top
};

struct PdfSheet {
  QSizeF sizeMm;
  std::vector<PdfPath> paths;
};

namespace detail {

inline QByteArray inflate(const QByteArray& data) {
  // qUncompress wants the length up front; a low guess only makes it grow.
  QByteArray framed(4, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(data.size() * 4), framed.data());
  return qUncompress(framed + data);
}

inline std::vector<PdfPath> readContent(const QByteArray& content, double pageHeightPt) {
  constexpr double kMm = 25.4 / 72;
  std::vector<PdfPath> paths;
  std::vector<double> operands;
  double a = 1, d = 1, e = 0, f = 0, width = 1;
  PdfPath current;
  const auto toMm = [&](double x, double y) {
    return QPointF((a * x + e) * kMm, (pageHeightPt - (d * y + f)) * kMm);
  };
  const QList<QByteArray> words = content.simplified().split(' ');
  for (const QByteArray& word : words) {
    bool number = false;
    const double value = word.toDouble(&number);
    if (number) {
      operands.push_back(value);
      continue;
    }
    const auto arg = [&](std::size_t i) { return operands[operands.size() - i]; };
    if (word == "cm" && operands.size() >= 6) {
      a = arg(6), d = arg(3), e = arg(2), f = arg(1);
    } else if (word == "w" && !operands.empty()) {
      width = arg(1);
    } else if ((word == "m" || word == "l") && operands.size() >= 2) {
      current.points.push_back(toMm(arg(2), arg(1)));
    } else if (word == "c" && operands.size() >= 6) {
      current.points.push_back(toMm(arg(2), arg(1)));
    } else if (word == "re" && operands.size() >= 4) {
      const double x = arg(4), y = arg(3), w = arg(2), h = arg(1);
      for (auto [px, py] : {std::pair{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}) {
        current.points.push_back(toMm(px, py));
      }
    } else if (word == "S" || word == "s" || word == "f" || word == "f*" || word == "B") {
      current.filled = word.startsWith('f');
      current.widthMm = current.filled ? 0 : width * a * kMm;
      if (!current.points.empty()) paths.push_back(current);
      current = {};
    } else if (word == "n") {
      current = {};
    }
    if (!word.isEmpty() && word != "[" && !word.startsWith('[') && !word.endsWith(']')) {
      operands.clear();
    }
  }
  return paths;
}

}  // namespace detail

inline std::vector<PdfSheet> readPdfSheets(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pdf = file.readAll();
  // Every stream by its object number.
  QMap<int, QByteArray> streams;
  static const QRegularExpression streamObject(
      R"((\d+) 0 obj\s*<<((?:(?!>>\s*stream|endobj).)*)>>\s*stream\r?\n)",
      QRegularExpression::DotMatchesEverythingOption);
  const QString latin = QString::fromLatin1(pdf);
  auto it = streamObject.globalMatch(latin);
  while (it.hasNext()) {
    const auto match = it.next();
    const qsizetype start = match.capturedEnd();
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) continue;
    QByteArray data = pdf.mid(start, end - start);
    if (match.captured(2).contains("FlateDecode")) data = detail::inflate(data);
    streams.insert(match.captured(1).toInt(), data);
  }
  std::vector<PdfSheet> sheets;
  static const QRegularExpression page(R"(/Type\s*/Page(?![s\w])((?:(?!endobj).)*))",
                                       QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression contents(R"(/Contents\s+(\d+)\s+0\s+R)");
  static const QRegularExpression box(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])");
  auto pages = page.globalMatch(latin);
  while (pages.hasNext()) {
    const QString dict = pages.next().captured(1);
    const auto c = contents.match(dict);
    const auto b = box.match(dict);
    if (!c.hasMatch() || !b.hasMatch()) continue;
    const double w = b.captured(1).toDouble(), h = b.captured(2).toDouble();
    PdfSheet sheet;
    sheet.sizeMm = QSizeF(w * 25.4 / 72, h * 25.4 / 72);
    sheet.paths = detail::readContent(streams.value(c.captured(1).toInt()), h);
    sheets.push_back(std::move(sheet));
  }
  return sheets;
}

}  // namespace kor::testing
