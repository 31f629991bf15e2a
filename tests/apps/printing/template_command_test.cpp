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
  // Qt Test runs this first and then calls sheetsAndPaper once for each row.
  void sheetsAndPaper_data() {
    QTest::addColumn<double>("length");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("sheets");
    // Page size in PDF points, 72 to the inch: 11 in is 792 and 14.875 in is 1071.
    QTest::addColumn<QSizeF>("points");
    // Landscape US fanfold: 11 in along the feed (10.5 in printable), 14 7/8 in across.
    const QSizeF fanfold(792, 1071);
    // 6'0" at 1/3 is 24 in: three sheets; 9'0" is 36 in: four.
    QTest::newRow("6'0\" plan") << 182.88 << "--plan" << 3 << fanfold;
    // A started sheet counts as a whole one: 24 / 10.5 is 2.29, so 3 sheets, and 36 / 10.5 is
    // 3.43, so 4.
    QTest::newRow("6'0\" foil") << 182.88 << "--foil" << 3 << fanfold;
    QTest::newRow("9'0\" plan") << 274.32 << "--plan" << 4 << fanfold;
    QTest::newRow("9'0\" foil") << 274.32 << "--foil" << 4 << fanfold;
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

  // The box board's outline has square ends; rendered at 100 dpi its ends,
  // found on the first and last sheets, lie a third of 200 cm apart.
  void outlineMeasuresOneThirdOfTheBoard() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) QSKIP("pdftoppm (poppler-utils) is not installed");
    const QString board = save("box.KVB", kor::testing::boxBoard());
    const QString pdf = m_dir.filePath("box.pdf");
    QCOMPARE(run({board.toStdString(), "--plan", pdf.toStdString()}), 0);
    const int sheets = readPdf(pdf).count;
    QCOMPARE(sheets, 3);  // 26.2 in over 10.5 in sheets
    // At 100 dpi one pixel is a hundredth of an inch. pdftoppm numbers its files from the given
    // prefix, so three sheets become p-1.png to p-3.png.
    QCOMPARE(QProcess::execute(pdftoppm, {"-r", "100", "-gray", "-png", pdf, m_dir.filePath("p")}),
             0);
    const QImage first(m_dir.filePath("p-1.png")), last(m_dir.filePath("p-3.png"));
    QVERIFY(!first.isNull() && !last.isNull());
    // A row 2 cm above the base line (the last printable row, a quarter inch up).
    const int margin = 25;
    // Image rows count from the top, so the height above the base line is taken off the bottom: 25
    // pixels of margin, 1 for the last row, and 78 for 2 cm.
    const int row = first.height() - margin - 1 - static_cast<int>(2 / 2.54 * 100);
    const auto dark = [&](const QImage& image, int x) { return qGray(image.pixel(x, row)) < 128; };
    // Starts inside the margin and goes right to the first dark pixel; the search on the last
    // sheet runs left from the other side.
    int left = margin;
    while (left < first.width() && !dark(first, left)) ++left;
    int right = last.width() - margin;
    while (right > 0 && !dark(last, right)) --right;
    const double printable = first.width() - 2 * margin;
    // The sheets before the last add their printable width, 1100 - 50 = 1050 pixels each. The
    // margin is in both left and right and cancels out. The target is 200 / 2.54 / 3 * 100, about
    // 2625 pixels, give or take 3.
    const double measured = (sheets - 1) * printable + right - left;
    QVERIFY2(std::abs(measured - 200 / 2.54 / 3 * 100) <= 3, qPrintable(QString::number(measured)));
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
