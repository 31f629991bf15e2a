// The full-size templates as kor-print writes them, read back from the PDF:
// the sheets of every bundled blank assembled by their alignment marks give
// the board's true length and width; the calibration scales the drawing by
// its factors; nothing lies in the unprintable margin; a rendered sheet shows
// its label and its rulers.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/board/board_file.h"
#include "core/shapelib/board_shape.h"
#include "tests/support/pdf_strokes.h"
#include "tools/kor-print/template_command.h"

namespace {

using kor::testing::PdfPath;
using kor::testing::PdfSheet;

// Runs the template verb in process, reads the PDF it wrote back as strokes in millimetres and
// checks their geometry; one test also renders a sheet to pixels. run() recovers the sheet grid
// from the verb's printed text, assemble() uses that grid to join neighbouring sheets on their
// shared marks and measure the drawing, and trueSize() gives the size the board file implies.
// Strokes are told apart by line width and shape, so a change to the widths the verb draws has to
// be matched here. The tests share one temporary folder.
constexpr double kMarginMm = 6.35;
// Drawing lines and alignment marks are recognised by these widths, matched within 0.01 mm, so the
// two ranges (0.34 to 0.36 and 0.14 to 0.16) cannot overlap.
constexpr double kLineMm = 0.35, kMarkMm = 0.15;

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// A mark's cross: its horizontal stroke, 0.15 mm wide. Its middle is the mark.
std::vector<QPointF> marks(const PdfSheet& sheet) {
  std::vector<QPointF> found;
  for (const PdfPath& path : sheet.paths) {
    // A mark's stroke is unfilled, of the mark width and has exactly two points; the point count
    // is tested before points[0] and points[1] are read.
    if (path.filled || !near(path.widthMm, kMarkMm, 0.01) || path.points.size() != 2) continue;
    const QPointF a = path.points[0], b = path.points[1];
    // 8 mm, times the calibration across.
    if (near(a.y(), b.y(), 1e-3) && near(std::abs(b.x() - a.x()), 8, 1)) {
      // The cross's upright stroke fails the level test above, so a cross adds one point and not
      // two. A stroke from (10, 50) to (18, 50) gives the mark (14, 50).
      found.push_back((a + b) / 2);
    }
  }
  return found;
}

// A station tick: a straight stroke straight down, no longer than 6 mm.
bool isTick(const PdfPath& path) {
  // The point count comes first because the rest reads two points. The extra 0.01 mm absorbs
  // rounding in the PDF's numbers; a 10 mm upright stroke is too long to be a tick and still
  // counts as drawing.
  return path.points.size() == 2 && near(path.points[0].x(), path.points[1].x(), 1e-3) &&
         std::abs(path.points[0].y() - path.points[1].y()) <= 6.01;
}

// What assemble() measured, in millimetres. It comes back with its default zeros when some sheet
// could not be placed.
struct Assembly {
  double length = 0, width = 0;
  double worstMismatch = 0;  // how far the marks of neighbours miss each other, mm
  int markPairs = 0;
};

// Lays the sheets on one another so that the marks they share coincide,
// then measures the drawing lines.
Assembly assemble(const std::vector<PdfSheet>& sheets, int rows, int columns) {
  // Takes the sheets row by row, rows * columns of them and at least one. The first sheet is fixed
  // at the origin, and placed[i] is what must be added to a point on sheet i to bring it into the
  // first sheet's coordinates.
  Assembly result;
  std::vector<QPointF> placed(sheets.size());
  std::vector<bool> known(sheets.size(), false);
  known[0] = true;
  // The shift that lays `b`'s band marks (`fromB`) on `a`'s (`fromA`).
  const auto shift = [&](std::vector<QPointF> fromA, std::vector<QPointF> fromB, bool across) {
    // Neighbours side by side share a vertical band of marks, so those are ordered down the sheet;
    // neighbours one above the other share a horizontal band, ordered across. After sorting, the
    // i-th mark of one sheet pairs with the i-th of the other.
    const auto order = [across](QPointF p, QPointF q) {
      return across ? p.y() < q.y() : p.x() < q.x();
    };
    std::sort(fromA.begin(), fromA.end(), order);
    std::sort(fromB.begin(), fromB.end(), order);
    // No marks, or a different number on each side, means the pairing cannot be trusted to match,
    // so no shift is given and the sheet stays unplaced by this neighbour.
    if (fromA.empty() || fromA.size() != fromB.size()) return std::optional<QPointF>{};
    QPointF sum;
    for (std::size_t i = 0; i < fromA.size(); ++i) sum += fromA[i] - fromB[i];
    // The shift is the mean of the pairs' differences, and what each pair still misses by goes
    // into worstMismatch. Differences of 190.0 and 190.2 mm give a shift of 190.1 and a miss of
    // 0.1 for both pairs.
    const QPointF mean = sum / static_cast<double>(fromA.size());
    for (std::size_t i = 0; i < fromA.size(); ++i) {
      const QPointF miss = fromA[i] - fromB[i] - mean;
      result.worstMismatch = std::max(result.worstMismatch, std::hypot(miss.x(), miss.y()));
      ++result.markPairs;
    }
    return std::optional<QPointF>{mean};
  };
  // Picks the marks along one edge of a sheet: finds the highest or lowest value of the key, then
  // keeps the marks within 1 mm of it. A sheet without marks gives an empty list, which shift()
  // turns into no placement.
  const auto band = [](const std::vector<QPointF>& all, auto key, bool highest) {
    double extreme = highest ? -1e9 : 1e9;
    for (QPointF p : all) extreme = highest ? std::max(extreme, key(p)) : std::min(extreme, key(p));
    std::vector<QPointF> picked;
    for (QPointF p : all) {
      if (near(key(p), extreme, 1.0)) picked.push_back(p);
    }
    return picked;
  };
  const auto x = [](QPointF p) { return p.x(); };
  const auto y = [](QPointF p) { return p.y(); };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // Row by row from the top left, so the sheets to the left and above have had their turn
      // before this one needs their offsets.
      const int i = r * columns + c;
      const std::vector<QPointF> here = marks(sheets[i]);
      if (c > 0) {
        const int left = i - 1;
        // The left sheet's rightmost marks are the same marks as this sheet's leftmost, printed
        // twice in the strip the two share.
        const auto s = shift(band(marks(sheets[left]), x, true), band(here, x, false), true);
        if (s) {
          placed[i] = placed[left] + *s;
          known[i] = true;
        }
      }
      if (r > 0) {
        const int above = i - columns;
        // The same idea downwards: y grows down the sheet, so the largest y of the sheet above
        // meets the smallest y of this one.
        const auto s = shift(band(marks(sheets[above]), y, true), band(here, y, false), false);
        if (s) {
          const QPointF viaAbove = placed[above] + *s;
          // Placed from the left and from above, the sheet lands in one place.
          if (known[i]) {
            const QPointF miss = viaAbove - placed[i];
            // Two routes to one sheet that disagree count as a mismatch, which catches a grid
            // whose seams each fit but whose rows and columns do not close up.
            result.worstMismatch = std::max(result.worstMismatch, std::hypot(miss.x(), miss.y()));
          }
          placed[i] = viaAbove;
          known[i] = true;
        }
      }
    }
  }
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // One unplaced sheet voids the whole measurement, since its offset would still be zero and its
    // lines would land on top of the first sheet.
    if (!known[i]) return {};
    for (const PdfPath& path : sheets[i].paths) {
      // Ticks share the drawing's line width, so they have to be dropped by shape; one that
      // reached past the outline would enlarge the measured extent.
      if (path.filled || !near(path.widthMm, kLineMm, 0.01) || isTick(path)) continue;
      for (QPointF p : path.points) {
        // The extremes are taken after shifting, so an outline spread over several sheets is
        // measured from its first end to its last.
        const QPointF at = p + placed[i];
        minX = std::min(minX, at.x()), maxX = std::max(maxX, at.x());
        minY = std::min(minY, at.y()), maxY = std::max(maxY, at.y());
      }
    }
  }
  result.length = maxX - minX;
  result.width = 2 * (maxY - minY);  // the half outline above its stringer line
  return result;
}

// The size taken from the board file, to hold against an Assembly.
struct Board {
  double length = 0, width = 0;  // mm
};

// Loads the board and measures its plan outline without any printing code. A file that does not
// load gives 0 by 0.
Board trueSize(const QString& path) {
  auto record = kor::board::LoadBoardFile(path.toStdString());
  if (!record) return {};
  const kor::shapelib::BoardShape shape(*record);
  double half = 0;
  // The widest point is found by sampling along the board in steps of 0.005 cm, which is 0.05 mm
  // and far finer than the 0.5 mm allowed in the comparison.
  for (double x = shape.planStart(); x <= shape.planLength(); x += 0.005) {
    half = std::max(half, shape.planHalfWidth(x));
  }
  // The shape works in centimetres and for one half of the board: a greatest half width of 25.4
  // gives 2 * 25.4 * 10 = 508 mm.
  return {(shape.planLength() - shape.planStart()) * 10, 2 * half * 10};
}

}  // namespace

// Each test writes its PDFs to m_dir, which is removed with the test object.
class FullSizeTemplateTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  static QString blank(const QString& name) {
    return QString(KOR_SOURCE_DIR) + "/data/blanks/" + name;
  }

  // Runs the verb; the sheets' rows and columns from what it prints.
  int run(std::vector<std::string> args, int* rows = nullptr, int* columns = nullptr) {
    std::ostringstream out, err;
    const int code = kor::tool::runTemplateCommand(args, out, err);
    const auto match =
        QRegularExpression(QString::fromUtf8("sheets needed: (\\d+) \\((\\d+)\u00d7(\\d+)\\)"))
            .match(QString::fromStdString(out.str()));
    // Without a match the caller's values stay as they were, so callers start them at 0. The first
    // capture, the total, is not used here.
    if (rows != nullptr && match.hasMatch()) *rows = match.captured(2).toInt();
    if (columns != nullptr && match.hasMatch()) *columns = match.captured(3).toInt();
    // Puts the verb's own message in the test log, for the refusals that are expected as well.
    if (code != 0) qWarning("%s", err.str().c_str());
    return code;
  }

 private slots:
  void assembledOutlineMeasuresTheBoard_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("paper");
    const QStringList blanks = QDir(QString(KOR_SOURCE_DIR) + "/data/blanks").entryList({"*.KVB"});
    // An empty folder would otherwise leave just the two Longboard rows below and hide that no
    // blank was tried on A4.
    QVERIFY(!blanks.isEmpty());
    for (const QString& name : blanks) {
      QTest::newRow(qPrintable(name + " A4")) << name << "A4";
    }
    // The paper column may carry further flags after the paper's name; the test splits it at the
    // spaces.
    QTest::newRow("landscape Letter") << "Longboard 9'0.KVB"
                                      << "Letter --landscape";
    QTest::newRow("roll") << "Longboard 9'0.KVB"
                          << "roll:610";
  }

  void assembledOutlineMeasuresTheBoard() {
    QFETCH(QString, file);
    QFETCH(QString, paper);
    const QString pdf = m_dir.filePath(file + ".pdf");
    std::vector<std::string> args = {blank(file).toStdString(), "--full-size", "--plan",
                                     pdf.toStdString()};
    // A word that is no flag is the paper's name and gets --paper in front, so "Letter
    // --landscape" becomes --paper Letter --landscape.
    for (const QString& word : paper.split(' ')) {
      if (!word.startsWith("--")) args.push_back("--paper");
      args.push_back(word.toStdString());
    }
    int rows = 0, columns = 0;
    QCOMPARE(run(args, &rows, &columns), 0);
    const std::vector<PdfSheet> sheets = kor::testing::readPdfSheets(pdf);
    // Has to hold before assemble(), which indexes the sheets by row and column.
    QCOMPARE(static_cast<int>(sheets.size()), rows * columns);
    const Assembly drawn = assemble(sheets, rows, columns);
    const Board board = trueSize(blank(file));
    QVERIFY2(near(drawn.length, board.length, 0.5),
             qPrintable(QString("drawn %1 mm, board %2 mm").arg(drawn.length).arg(board.length)));
    QVERIFY2(near(drawn.width, board.width, 0.5),
             qPrintable(QString("drawn %1 mm, board %2 mm").arg(drawn.width).arg(board.width)));
    // A single pair defines its own mean and so misses by exactly 0; it takes two pairs before
    // worstMismatch says anything.
    if (sheets.size() > 1) QVERIFY(drawn.markPairs >= 2);
    QVERIFY2(drawn.worstMismatch <= 0.2, qPrintable(QString::number(drawn.worstMismatch)));
  }

  // The factors scale the drawing across and down, and nothing else moves.
  void calibrationScalesTheDrawing() {
    const QString plain = m_dir.filePath("plain.pdf"), scaled = m_dir.filePath("scaled.pdf");
    const std::string board = blank("Shortboard 6'0.KVB").toStdString();
    // The scaled drawing gets its own grid, since a longer or narrower drawing may need a
    // different number of sheets.
    int rows = 0, columns = 0, rowsScaled = 0, columnsScaled = 0;
    QCOMPARE(run({board, "--full-size", "--plan", plain.toStdString()}, &rows, &columns), 0);
    QCOMPARE(run({board, "--full-size", "--plan", scaled.toStdString(), "--calibration",
                  "1.0200,0.9750"},
                 &rowsScaled, &columnsScaled),
             0);
    const Assembly a = assemble(kor::testing::readPdfSheets(plain), rows, columns);
    const Assembly b = assemble(kor::testing::readPdfSheets(scaled), rowsScaled, columnsScaled);
    // Rules out an assembly that failed: lengths of 0 and 0 * 1.02 would agree. A plain length of
    // 1800 mm has to come out as 1836 mm.
    QVERIFY(a.length > 1000);
    // Both lengths come from the same drawing, so the tolerance can be 0.01 mm, against the 0.5 mm
    // used when comparing with the board file.
    QVERIFY2(near(b.length, a.length * 1.02, 0.01),
             qPrintable(QString::number(b.length / a.length)));
    QVERIFY2(near(b.width, a.width * 0.975, 0.01), qPrintable(QString::number(b.width / a.width)));
  }

  void nothingInTheUnprintableMargin_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("paper");
    QTest::newRow("plan A3") << "--plan"
                             << "A3";
    QTest::newRow("foil Legal landscape") << "--foil"
                                          << "Legal";
    QTest::newRow("sections A4") << "--sections"
                                 << "A4";
    QTest::newRow("sections roll") << "--sections"
                                   << "roll:914";
  }

  void nothingInTheUnprintableMargin() {
    QFETCH(QString, kind);
    QFETCH(QString, paper);
    const QString pdf = m_dir.filePath("margin.pdf");
    // Enlarging by 5 % both ways would push lines into the margin if the layout did not allow for
    // the calibration.
    QCOMPARE(run({blank("Wave 235.KVB").toStdString(), "--full-size", kind.toStdString(),
                  pdf.toStdString(), "--paper", paper.toStdString(), "--calibration", "1.05,1.05"}),
             0);
    const std::vector<PdfSheet> sheets = kor::testing::readPdfSheets(pdf);
    QVERIFY(!sheets.empty());
    int lines = 0;
    for (const PdfSheet& sheet : sheets) {
      for (const PdfPath& path : sheet.paths) {
        // The points run along the middle of a stroke, so half its width is ink beyond them: a
        // 0.35 mm line has to keep its points at least 6.35 + 0.175 = 6.525 mm from the edge.
        const double half = path.widthMm / 2;
        for (QPointF p : path.points) {
          ++lines;
          QVERIFY2(p.x() - half >= kMarginMm - 1e-3 && p.y() - half >= kMarginMm - 1e-3 &&
                       p.x() + half <= sheet.sizeMm.width() - kMarginMm + 1e-3 &&
                       p.y() + half <= sheet.sizeMm.height() - kMarginMm + 1e-3,
                   qPrintable(QString("%1, %2 mm").arg(p.x()).arg(p.y())));
        }
      }
    }
    // Counts points, not strokes, and keeps the test from passing on sheets with next to nothing
    // on them.
    QVERIFY(lines > 100);
  }

  // Rendered at 300 dpi the first sheet shows its label, and its rulers are
  // 4 in long across and down (the longest dark runs in their strips).
  void renderedSheetShowsLabelAndRulers() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftoppm.isEmpty() || pdftotext.isEmpty()) QSKIP("poppler-utils is not installed");
    const QString pdf = m_dir.filePath("label.pdf");
    int rows = 0, columns = 0;
    QCOMPARE(run({blank("Fish 5'8.KVB").toStdString(), "--full-size", "--foil", pdf.toStdString(),
                  "--paper", "A4", "--landscape"},
                 &rows, &columns),
             0);
    QProcess text;
    text.start(pdftotext, {"-f", "1", "-l", "1", pdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // The first sheet is A1, and the grid in its label has to agree with the one the verb printed.
    const QString label = QString::fromUtf8("A1 of %1\u00d7%2").arg(rows).arg(columns);
    QVERIFY2(words.contains(label), qPrintable(words));
    QVERIFY(words.contains("Fish 5'8.KVB"));
    QVERIFY(words.contains("Full Size Foil Template"));
    QVERIFY(words.contains("100 mm") && words.contains("4 in"));

    // -singlefile leaves the page number out of the file name, so the picture is sheet.png.
    QCOMPARE(QProcess::execute(pdftoppm, {"-r", "300", "-gray", "-png", "-f", "1", "-l", "1",
                                          "-singlefile", pdf, m_dir.filePath("sheet")}),
             0);
    const QImage sheet(m_dir.filePath("sheet.png"));
    QVERIFY(!sheet.isNull());
    const auto dark = [&](int x, int y) { return qGray(sheet.pixel(x, y)) < 128; };
    // Looks along each row (across) or column (down) from `from` up to but not including `to`, and
    // returns the longest unbroken dark run in pixels. One light pixel starts the count again.
    const auto longestRun = [&](bool across, int from, int to) {
      int best = 0;
      for (int line = from; line < to; ++line) {
        int run = 0;
        const int n = across ? sheet.width() : sheet.height();
        for (int i = 0; i < n; ++i) {
          run = (across ? dark(i, line) : dark(line, i)) ? run + 1 : 0;
          best = std::max(best, run);
        }
      }
      return best;
    };
    const double dpmm = 300 / 25.4;
    // The ruler across sits in the strip along the foot, the one down in the
    // strip down the left side.
    const int foot = sheet.height() - static_cast<int>((kMarginMm + 34) * dpmm);
    const int across = longestRun(true, foot, sheet.height());
    const int down = longestRun(false, 0, static_cast<int>((kMarginMm + 16) * dpmm));
    // 4 in is 101.6 mm, or 1200 pixels; the 4 pixels allowed below are about a third of a
    // millimetre.
    const double inch4 = 101.6 * dpmm;
    QVERIFY2(std::abs(across - inch4) <= 4, qPrintable(QString::number(across / dpmm)));
    QVERIFY2(std::abs(down - inch4) <= 4, qPrintable(QString::number(down / dpmm)));
  }

  // Each row adds one bad choice to a command that is otherwise complete, so the refusal can be
  // put down to that choice.
  void badChoicesSayWhy_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("code");
    QTest::newRow("paper") << QStringList{"--paper", "B5"} << 2;
    QTest::newRow("roll width") << QStringList{"--paper", "roll:50"} << 2;
    QTest::newRow("calibration") << QStringList{"--calibration", "1.5,1"} << 2;
    QTest::newRow("calibration form") << QStringList{"--calibration", "1.01"} << 2;
    QTest::newRow("overlap") << QStringList{"--overlap", "1"} << 2;
  }

  void badChoicesSayWhy() {
    QFETCH(QStringList, words);
    QFETCH(int, code);
    const QString pdf = m_dir.filePath("never.pdf");
    std::vector<std::string> args = {blank("Fish 5'8.KVB").toStdString(), "--full-size", "--plan",
                                     pdf.toStdString()};
    for (const QString& w : words) args.push_back(w.toStdString());
    QCOMPARE(run(args), code);
    // No other test uses this file name, so its presence would mean that a refused run wrote it.
    QVERIFY(!QFile::exists(pdf));
  }

  void jsonTellsTheLayoutPrinted() {
    const QString pdf = m_dir.filePath("json.pdf");
    std::ostringstream out, err;
    // Calls the verb directly because run() keeps the output to itself. The whole output has to be
    // one JSON object; text that does not parse gives an empty object, whose sheet count reads as
    // 0.
    QCOMPARE(kor::tool::runTemplateCommand(
                 {blank("Slalom 250.KVB").toStdString(), "--full-size", "--foil", pdf.toStdString(),
                  "--json", "--overlap", "15", "--calibration", "1.01,0.99"},
                 out, err),
             0);
    const QJsonObject layout =
        QJsonDocument::fromJson(QByteArray::fromStdString(out.str())).object();
    QCOMPARE(layout.value("sheets").toInt(),
             static_cast<int>(kor::testing::readPdfSheets(pdf).size()));
    QCOMPARE(layout.value("rows").toInt() * layout.value("columns").toInt(),
             layout.value("sheets").toInt());
    QCOMPARE(layout.value("overlapMm").toDouble(), 15.0);
    // Index 1 is the second factor given. The two differ, so swapping them would show.
    QCOMPARE(layout.value("calibration").toArray().at(1).toDouble(), 0.99);
  }

  void calibrationSheetHasBothBars() {
    const QString pdf = m_dir.filePath("calibration.pdf");
    // This form takes no board file.
    QCOMPARE(run({"--calibration-sheet", pdf.toStdString()}), 0);
    const std::vector<PdfSheet> sheets = kor::testing::readPdfSheets(pdf);
    QCOMPARE(static_cast<int>(sheets.size()), 1);
    bool across = false, down = false;
    for (const PdfPath& path : sheets[0].paths) {
      if (path.points.size() != 2) continue;
      const QPointF d = path.points[1] - path.points[0];
      // The bars may come in any order among other strokes, so each flag stays set once a level or
      // an upright stroke of 100 mm has turned up.
      across = across || (near(std::abs(d.x()), 100, 0.01) && near(d.y(), 0, 1e-3));
      down = down || (near(std::abs(d.y()), 100, 0.01) && near(d.x(), 0, 1e-3));
    }
    QVERIFY(across && down);
  }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(FullSizeTemplateTest)
#include "full_size_template_test.moc"
