// kor-print's catalogue verb, read back from the PDF it writes.

#include "tools/kor-print/catalogue_command.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "core/board/board_file.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_boards.h"

class CatalogueCommandTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  int run(const std::vector<std::string>& args, std::string* errText = nullptr) {
    std::ostringstream out, err;
    const int code = kor::tool::runCatalogueCommand(args, out, err);
    if (errText != nullptr) *errText = err.str();
    return code;
  }

  std::string folder() const { return m_dir.filePath("boards").toStdString(); }

  void writeBoard(const std::string& name, kor::board::BoardRecord record) {
    QVERIFY(kor::board::WriteBoardFile(folder() + "/" + name, record).ok());
  }

 private slots:
  void init() {
    QDir(m_dir.filePath("boards")).removeRecursively();
    QVERIFY(QDir(m_dir.path()).mkdir("boards"));
  }

  // The boards come in the grid's order for the sort asked; a file that is
  // no board is left out, as the grid leaves it out.
  void listsTheBoardsInTheSortsOrder() {
    writeBoard("a box.kv5", kor::testing::boxBoard());
    writeBoard("b short.kv5", kor::testing::shortboard());
    writeBoard("c wave.kv5", kor::testing::waveBoard());
    writeBoard("other.kvb", kor::testing::waveBoard());
    std::ofstream(folder() + "/notes.kv5") << "not a board";
    const QString pdf = m_dir.filePath("catalogue.pdf");
    QCOMPARE(run({folder(), "--sort", "length", "--descending", "-o", pdf.toStdString()}), 0);
    const kor::testing::PdfPages pages = kor::testing::readPdf(pdf);
    QCOMPARE(pages.count, 1);
    QCOMPARE(qRound(pages.points.width()), 595);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    QProcess text;
    text.start(pdftotext, {pdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains("listing for: " + m_dir.filePath("boards")), qPrintable(words));
    QCOMPARE(words.count("Length: ="), 3);
    // Each block's length line, top to bottom: the wave board (2.40 m), the
    // box (2.00 m), the short board (1.83 m).
    const qsizetype wave = words.indexOf("Length: =2.40m"), box = words.indexOf("Length: =2.00m"),
                    shortboard = words.indexOf("Length: =1.83m");
    QVERIFY2(wave >= 0 && wave < box && box < shortboard, qPrintable(words));
  }

  // An unknown column is a usage error; a folder that cannot be listed says
  // why and leaves the file that was there.
  void aBadColumnOrFolderWritesNothing() {
    const QString pdf = m_dir.filePath("kept.pdf");
    { std::ofstream(pdf.toStdString()) << "kept"; }
    std::string err;
    QCOMPARE(run({folder(), "--sort", "Colour", "-o", pdf.toStdString()}, &err), 2);
    QVERIFY(err.find("--sort") != std::string::npos);
    QCOMPARE(run({folder() + "/missing", "-o", pdf.toStdString()}, &err), 1);
    QVERIFY2(err.find("File Not Found") != std::string::npos, err.c_str());
    QFile kept(pdf);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
  }
};

QTEST_MAIN(CatalogueCommandTest)
#include "catalogue_command_test.moc"
