// kor-print's view3d and chart verbs, read back from the PDFs they write:
// one sheet with the logo, the heading and the picture where the page
// layout puts them.

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sstream>

#include "core/board/board_file.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_boards.h"
#include "tools/kor-print/chart_command.h"
#include "tools/kor-print/view3d_command.h"

namespace {

using Verb = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

int run(const Verb& verb, const std::vector<std::string>& args, std::string* errText = nullptr) {
  std::ostringstream out, err;
  const int code = verb(args, out, err);
  if (errText != nullptr) *errText = err.str();
  return code;
}

QString pdfText(const QString& pdf) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) return {};
  QProcess text;
  text.start(pdftotext, {pdf, "-"});
  text.waitForFinished();
  return QString::fromUtf8(text.readAllStandardOutput());
}

// The sheet as a reader shows it, in grey at 30 dots per inch.
QImage pdfPage(const QString& pdf) {
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdftoppm.isEmpty()) return {};
  const QString stem = pdf + ".page";
  if (QProcess::execute(pdftoppm, {"-r", "30", "-gray", "-png", "-singlefile", pdf, stem}) != 0) {
    return {};
  }
  return QImage(stem + ".png");
}

// Dark pixels in the band of rows between the fractions of the height.
int inkBetween(const QImage& page, double top, double bottom) {
  int count = 0;
  for (int y = static_cast<int>(top * page.height()); y < bottom * page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) count += qGray(page.pixel(x, y)) < 200 ? 1 : 0;
  }
  return count;
}

}  // namespace

class PicturePrintoutsTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  QString board() {
    const QString path = m_dir.filePath("short.KV5");
    if (!QFileInfo::exists(path)) {
      [[maybe_unused]] const auto written =
          kor::board::WriteBoardFile(path.toStdString(), kor::testing::shortboard());
    }
    return path;
  }

 private slots:
  // Each view of the 3D printout: one A4 sheet, the heading in words, the
  // board's picture below it.
  void theViewsPrintOnOneSheet() {
    for (const char* view : {"default", "top", "side", "tail"}) {
      const QString pdf = m_dir.filePath(QString("view_%1.pdf").arg(view));
      QCOMPARE(run(kor::tool::runView3DCommand,
                   {board().toStdString(), pdf.toStdString(), "--view", view}),
               0);
      const kor::testing::PdfPages pages = kor::testing::readPdf(pdf);
      QCOMPARE(pages.count, 1);
      QCOMPARE(qRound(pages.points.width()), 595);
      const QString words = pdfText(pdf);
      if (!words.isEmpty()) {
        QVERIFY2(words.contains("K.O.R. Designer '98' 3D View"), qPrintable(words));
        QVERIFY(words.contains("Designed By:"));
        QVERIFY(words.contains("Length: "));
        QVERIFY(words.contains("K.O.R."));
      }
      const QImage page = pdfPage(pdf);
      if (!page.isNull()) {
        QVERIFY2(inkBetween(page, 0.0, 0.25) > 100, view);
        QVERIFY2(inkBetween(page, 0.3, 1.0) > 200, view);
      }
    }
  }

  // Each chart: one sheet, the logo at the top, the chart's words as text
  // and its lines reaching down the sheet.
  void theChartsPrintOnOneSheet() {
    const struct {
      const char* name;
      const char* words;
    } charts[] = {{"volume", "Volume Distribution of"},
                  {"area", "Area Distribution of"},
                  {"weight", "Weight Analysis for"},
                  {"proportions", "Volume"}};
    for (const auto& chart : charts) {
      const QString pdf = m_dir.filePath(QString("chart_%1.pdf").arg(chart.name));
      QCOMPARE(run(kor::tool::runChartCommand,
                   {board().toStdString(), pdf.toStdString(), "--chart", chart.name}),
               0);
      QCOMPARE(kor::testing::readPdf(pdf).count, 1);
      const QString words = pdfText(pdf);
      if (!words.isEmpty()) {
        QVERIFY2(words.contains(chart.words), qPrintable(words));
        QVERIFY(words.contains("K.O.R."));
      }
      const QImage page = pdfPage(pdf);
      if (!page.isNull()) {
        QVERIFY2(inkBetween(page, 0.0, 0.1) > 20, chart.name);
        QVERIFY2(inkBetween(page, 0.5, 1.0) > 100, chart.name);
      }
    }
  }

  // A name the verbs do not know is a usage error; a board that cannot be
  // read fails and writes nothing.
  void badWordsAndMissingBoardsAreRefused() {
    const QString pdf = m_dir.filePath("refused.pdf");
    std::string err;
    QCOMPARE(run(kor::tool::runView3DCommand,
                 {board().toStdString(), pdf.toStdString(), "--view", "under"}, &err),
             2);
    QVERIFY(err.find("--view") != std::string::npos);
    QCOMPARE(run(kor::tool::runChartCommand,
                 {board().toStdString(), pdf.toStdString(), "--chart", "pie"}, &err),
             2);
    QVERIFY(err.find("--chart") != std::string::npos);
    const std::string missing = m_dir.filePath("missing.KV5").toStdString();
    QCOMPARE(run(kor::tool::runView3DCommand, {missing, pdf.toStdString()}), 1);
    QCOMPARE(run(kor::tool::runChartCommand, {missing, pdf.toStdString()}), 1);
    QVERIFY(!QFileInfo::exists(pdf));
  }
};

QTEST_MAIN(PicturePrintoutsTest)
#include "picture_printouts_test.moc"
