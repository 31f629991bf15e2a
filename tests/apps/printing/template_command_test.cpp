// kor-print's template verb, read back from the PDF files it writes: the
// sheets and their size, and a length measured on the rendered sheets.

#include "tools/kor-print/template_command.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <sstream>

#include "core/board/board_file.h"
#include "core/printing/board_printouts.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_boards.h"

namespace {

using kor::testing::PdfPages;
using kor::testing::readPdf;

// Gives the shortboard another length by scaling the positions along it; widths and heights stay.
// The factor is fixed before the loops, because the first loop changes PlanPosition[4] itself.
// Knots and handles are set again afterwards, since the positions have moved.
kor::board::BoardRecord stretched(double length) {
  kor::board::BoardRecord board = kor::testing::shortboard();
  const double k = length / board.PlanPosition[4];
  for (auto& x : board.PlanPosition) x = static_cast<float>(x * k);
  for (auto& x : board.FoilPosition) x = static_cast<float>(x * k);
  kor::shapelib::placeKnots(board);
  kor::testing::handlesOnKnots(board);
  return board;
}

}  // namespace

class TemplateCommandTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  // Returns the full path, or an empty string when the board could not be written.
  QString save(const QString& name, const kor::board::BoardRecord& board) {
    const QString path = m_dir.filePath(name);
    if (!kor::board::WriteBoardFile(path.toStdString(), board)) return {};
    return path;
  }

  int run(const std::vector<std::string>& args, std::string* errText = nullptr) {
    std::ostringstream out, err;
    const int code = kor::tool::runTemplateCommand(args, out, err);
    if (errText != nullptr) *errText = err.str();
    return code;
  }

 private slots:
  void sheetsAndPaper_data() {
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QSizeF>("points");
    // US fanfold turned so the board runs along its 14 7/8 in (14 3/8 in
    // printable), which takes fewer sheets than along its 11 in.
    const QSizeF fanfold(1071, 792);
    // 6'0" at 1/3 is 24 in: two sheets; 9'0" is 36 in: three (each sheet
    // shares a centimetre with the next).
    QTest::newRow("6'0\" plan") << 182.88 << "--plan" << 2 << fanfold;
    QTest::newRow("6'0\" foil") << 182.88 << "--foil" << 2 << fanfold;
    QTest::newRow("9'0\" plan") << 274.32 << "--plan" << 3 << fanfold;
    QTest::newRow("9'0\" foil") << 274.32 << "--foil" << 3 << fanfold;
  }

  void sheetsAndPaper() {
    QFETCH(double, length);
    QFETCH(QString, kind);
    QFETCH(int, sheets);
    QFETCH(QSizeF, points);
    const QString board = save("board.KVB", stretched(length));
    const QString pdf = m_dir.filePath("out.pdf");
    QCOMPARE(run({board.toStdString(), kind.toStdString(), pdf.toStdString()}), 0);
    const PdfPages pages = readPdf(pdf);
    QCOMPARE(pages.count, sheets);
    QCOMPARE(std::round(pages.points.width()), points.width());
    QCOMPARE(std::round(pages.points.height()), points.height());
  }

  // Only a lower limit is set for the number of sheets; the paper must be A4, 595 by 842 points.
  void fullDetailsOnA4RunsOverSheets() {
    const QString board = save("nine.KVB", stretched(274.32));
    const QString pdf = m_dir.filePath("details.pdf");
    QCOMPARE(run({board.toStdString(), "--details", pdf.toStdString()}), 0);
    const PdfPages pages = readPdf(pdf);
    QVERIFY(pages.count >= 2);
    QCOMPARE(std::round(pages.points.width()), 595.0);
    QCOMPARE(std::round(pages.points.height()), 842.0);
  }

  // Renders a template at 100 dpi; the sheets as grey images.
  std::vector<QImage> rendered(const QString& pdf, const QString& prefix) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    std::vector<QImage> sheets;
    if (QProcess::execute(pdftoppm, {"-r", "100", "-gray", "-png", pdf, m_dir.filePath(prefix)}) !=
        0) {
      return sheets;
    }
    const int count = readPdf(pdf).count;
    for (int i = 1; i <= count; ++i) {
      sheets.emplace_back(m_dir.filePath(QString("%1-%2.png").arg(prefix).arg(i)));
    }
    return sheets;
  }

  static bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

  // The stringer line: the lowest of the rows that are dark nearly as far
  // as the darkest (a square outline's edge can be as long).
  static int stringerRow(const QImage& sheet) {
    std::vector<int> counts(static_cast<std::size_t>(sheet.height()));
    for (int y = 0; y < sheet.height(); ++y) {
      for (int x = 0; x < sheet.width(); ++x) counts[y] += dark(sheet, x, y) ? 1 : 0;
    }
    const int most = *std::max_element(counts.begin(), counts.end());
    int row = 0;
    for (int y = 0; y < sheet.height(); ++y) {
      if (counts[y] >= most * 8 / 10) row = y;
    }
    return row;
  }

  // The box board's outline has square ends; rendered at 100 dpi its ends,
  // found on the first and last sheets, lie a third of 200 cm apart.
  void outlineMeasuresOneThirdOfTheBoard() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    const QString board = save("box.KVB", kor::testing::boxBoard());
    const QString pdf = m_dir.filePath("box.pdf");
    QCOMPARE(run({board.toStdString(), "--plan", pdf.toStdString()}), 0);
    const std::vector<QImage> sheets = rendered(pdf, "p");
    QCOMPARE(sheets.size(), std::size_t{2});  // 26.2 in over 14 3/8 in sheets
    const QImage &first = sheets.front(), &last = sheets.back();
    // A row 3 cm above the stringer line, inside the outline's square ends.
    const int row = stringerRow(first) - static_cast<int>(3 / 2.54 * 100);
    const int margin = 25;
    int left = margin;
    while (left < first.width() && !dark(first, left, row)) ++left;
    int right = last.width() - margin;
    while (right > 0 && !dark(last, right, row)) --right;
    const double start = kor::printing::sheetStart(2, 100 / 2.54, first.width() - 2 * margin);
    const double measured = start + right - left;
    QVERIFY2(std::abs(measured - 200 / 2.54 / 3 * 100) <= 3, qPrintable(QString::number(measured)));
  }

  // Neighbouring sheets cut on their shared cut line give the outline
  // without a step: nothing is printed in the margins, each sheet is named
  // and numbered, and the outline crosses the cut line at the same height
  // on both sheets.
  void sheetsJoinOnTheirCutLine() {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    kor::board::BoardRecord record = kor::testing::shortboard();
    kor::board::setText(record.BoardName, "Join test");
    const QString board = save("join.KVB", record);
    for (const char* kind : {"--plan", "--foil"}) {
      const QString pdf = m_dir.filePath("join.pdf");
      QCOMPARE(run({board.toStdString(), kind, pdf.toStdString()}), 0);
      const std::vector<QImage> sheets = rendered(pdf, kind + 2);
      QVERIFY(sheets.size() >= 2);
      const int margin = 25, width = sheets[0].width() - 2 * margin;
      for (std::size_t i = 0; i < sheets.size(); ++i) {
        const QImage& sheet = sheets[i];
        for (int y = 0; y < sheet.height(); ++y) {
          for (int x : {0, 5, margin - 3, sheet.width() - margin + 2, sheet.width() - 1}) {
            QVERIFY2(!dark(sheet, x, y),
                     qPrintable(QString("sheet %1 margin at %2,%3").arg(i + 1).arg(x).arg(y)));
          }
        }
      }
      // The cut line sits half the shared strip in from each sheet's edge.
      const double overlap = kor::printing::kJoinOverlapCm * 100 / 2.54;
      const int stringer = stringerRow(sheets[0]);
      const auto outlineRow = [&](const QImage& sheet, int x) {
        // From the top of the drawing down to the line: the first dark pixel
        // that is not the cut line itself.
        for (int y = stringer - static_cast<int>(12 / 2.54 * 100); y < stringer - 3; ++y) {
          if (dark(sheet, x, y)) return y;
        }
        return -1;
      };
      for (std::size_t i = 0; i + 1 < sheets.size(); ++i) {
        const int before = margin + static_cast<int>(std::lround(width - overlap / 2)) - 6;
        const int after = margin + static_cast<int>(std::lround(overlap / 2)) - 6;
        const int y1 = outlineRow(sheets[i], before), y2 = outlineRow(sheets[i + 1], after);
        QVERIFY2(
            y1 > 0 && std::abs(y1 - y2) <= 1,
            qPrintable(QString("%1 join %2: %3 against %4").arg(kind).arg(i + 1).arg(y1).arg(y2)));
        QCOMPARE(stringerRow(sheets[i + 1]), stringer);
      }
      const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
      if (pdftotext.isEmpty()) continue;
      for (std::size_t i = 0; i < sheets.size(); ++i) {
        QProcess text;
        const QString page = QString::number(i + 1);
        text.start(pdftotext, {"-f", page, "-l", page, pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QString("Sheet %1 of %2").arg(i + 1).arg(sheets.size())),
                 qPrintable(words));
        QVERIFY(words.contains("join.KVB"));
        QVERIFY(words.contains(std::string_view(kind) == "--plan" ? "Stringer line" : "Zero line"));
      }
    }
  }

  void aSheetRangeBeyondTheBoardIsRefused() {
    const QString board = save("six.KVB", kor::testing::shortboard());
    const QString pdf = m_dir.filePath("range.pdf");
    std::string err;
    QCOMPARE(run({board.toStdString(), "--plan", pdf.toStdString(), "--first", "9"}, &err), 1);
    QVERIFY2(err.find("Sheet 9 is beyond the template: it has 2 sheets.") != std::string::npos,
             err.c_str());
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(run({board.toStdString(), "--plan", pdf.toStdString(), "--first", "2"}), 0);
    QCOMPARE(readPdf(pdf).count, 1);
  }

  void badInputSaysWhyAndWritesNothing() {
    const QString pdf = m_dir.filePath("never.pdf");
    std::string err;
    QCOMPARE(run({m_dir.filePath("missing.KVB").toStdString(), "--plan", pdf.toStdString()}, &err),
             1);
    QVERIFY(err.find("File Not Found") != std::string::npos);
    // The board is missing here too, yet the code is 2 and not 1: two kinds at once are refused as
    // wrong usage before the missing file counts.
    QCOMPARE(
        run({m_dir.filePath("missing.KVB").toStdString(), "--plan", "--foil", pdf.toStdString()}),
        2);
    QVERIFY(!QFile::exists(pdf));
  }
};

QTEST_MAIN(TemplateCommandTest)
#include "template_command_test.moc"
