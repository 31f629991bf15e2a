// kor-print's order verb, read back from the PDF it writes.

#include "tools/kor-print/order_command.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>

#include "core/board/board_file.h"
#include "core/converter/company_details.h"
#include "core/settings/ini_settings_store.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_boards.h"

// Runs the order verb in process on boards saved to a temporary folder and judges it by its exit
// code, its error text and the PDF it leaves. Page count and size come from the PDF reader, while
// wording is read through pdftotext, and those checks are left out where that tool is not
// installed. One test also stores shop details under a configuration folder of its own, which has
// to be in place before the verb runs.
class OrderCommandTest : public QObject {
  Q_OBJECT

  QTemporaryDir m_dir;

  // Drops the normal output and hands back the exit code; the error text is replaced on each call,
  // so one string can serve several runs.
  int run(const std::vector<std::string>& args, std::string* errText = nullptr) {
    std::ostringstream out, err;
    const int code = kor::tool::runOrderCommand(args, out, err);
    if (errText != nullptr) *errText = err.str();
    return code;
  }

 private slots:
  void shopCopyGivesTwoA4Sheets() {
    const QString board = m_dir.filePath("short.KV5");
    QVERIFY(kor::board::WriteBoardFile(board.toStdString(), kor::testing::shortboard()));
    const QString pdf = m_dir.filePath("order.pdf");
    // The order and its shop copy make the two pages expected below.
    QCOMPARE(run({board.toStdString(), pdf.toStdString(), "--shop-copy", "--box", "Kai"}), 0);
    const kor::testing::PdfPages pages = kor::testing::readPdf(pdf);
    QCOMPARE(pages.count, 2);
    // A4 in points: 210 mm is 595.28 and 297 mm is 841.89, hence the rounding.
    QCOMPARE(qRound(pages.points.width()), 595);
    QCOMPARE(qRound(pages.points.height()), 842);
  }

  // Compared with another board, the table is a page after the summary, with
  // both boards' names at its head.
  void aComparedBoardsTableFollowsTheSummary() {
    const QString board = m_dir.filePath("short.KV5");
    const QString other = m_dir.filePath("other.KV5");
    QVERIFY(kor::board::WriteBoardFile(board.toStdString(), kor::testing::shortboard()));
    QVERIFY(kor::board::WriteBoardFile(other.toStdString(), kor::testing::waveBoard()));
    const QString pdf = m_dir.filePath("compared.pdf");
    QCOMPARE(run({board.toStdString(), pdf.toStdString(), "--summary", "--compare",
                  other.toStdString(), "--align", "nose"}),
             0);
    QCOMPARE(kor::testing::readPdf(pdf).count, 2);
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (!pdftotext.isEmpty()) {
      QProcess text;
      // Reads page 2 alone, so the words found there cannot come from the summary on page 1.
      text.start(pdftotext, {"-f", "2", "-l", "2", pdf, "-"});
      QVERIFY(text.waitForFinished());
      const QString page = QString::fromUtf8(text.readAllStandardOutput());
      QVERIFY2(page.contains("compared with") && page.contains("Largest distance"),
               qPrintable(page));
    }
    std::string err;
    // An unknown alignment is a usage error, code 2, and the message names the option at fault.
    QCOMPARE(run({board.toStdString(), pdf.toStdString(), "--compare", other.toStdString(),
                  "--align", "middle"},
                 &err),
             2);
    QVERIFY(err.find("--align") != std::string::npos);
  }

  // The letterhead and the price's currency come from the shop's details.
  void theShopsDetailsHeadTheOrder() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    const QString config = m_dir.filePath("config");
    // Set before defaultFolder() is asked for, so that the details go to the test's own folder and
    // not to the user's settings, and left in place while the verb runs in this same process.
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    {
      // The block ends the store's life before the verb runs, so the verb does not work beside a
      // store that is still open.
      kor::settings::IniSettingsStore store(kor::settings::IniSettingsStore::defaultFolder());
      // The braces start the details off as empty; the test fills in the three it looks for.
      kor::converter::CompanyDetails shop{};
      shop[kor::converter::kCompanyName] = "North Shore Shapes";
      shop[kor::converter::kCompanyTown] = "Haleiwa";
      shop[kor::converter::kCompanyCurrency] = "A$";
      QVERIFY(kor::converter::writeCompanyDetails(store, shop).ok());
    }
    const QString board = m_dir.filePath("short.KV5");
    QVERIFY(kor::board::WriteBoardFile(board.toStdString(), kor::testing::shortboard()));
    const QString pdf = m_dir.filePath("letterhead.pdf");
    std::vector<std::string> args = {board.toStdString(), pdf.toStdString()};
    // Boxes are filled by position, so the empty ones are needed to bring 1200 to the tenth place.
    for (const char* box : {"Kai", "", "", "", "", "", "", "", "", "1200"}) {
      args.insert(args.end(), {"--box", box});
    }
    QCOMPARE(run(args), 0);
    // The environment belongs to the whole process, so it is restored for the tests that follow.
    qunsetenv("XDG_CONFIG_HOME");
    QProcess text;
    text.start(pdftotext, {pdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains("North Shore Shapes"), qPrintable(words));
    QVERIFY(words.contains("Haleiwa"));
    // The plain 1200 is printed as money: the shop's currency in front, a comma for the thousands
    // and two decimals.
    QVERIFY(words.contains("A$1,200.00"));
    QVERIFY(!words.contains("Deposit"));
  }

  void tooManyBoxesOrAMissingBoardAreRefused() {
    const QString board = m_dir.filePath("short.KV5");
    QVERIFY(kor::board::WriteBoardFile(board.toStdString(), kor::testing::shortboard()));
    std::vector<std::string> args = {board.toStdString(), m_dir.filePath("x.pdf").toStdString()};
    // Twelve boxes are one more than the 11 the error text speaks of.
    for (int i = 0; i < 12; ++i) args.insert(args.end(), {"--box", "x"});
    std::string err;
    QVERIFY(run(args, &err) != 0);
    QVERIFY(err.find("11 boxes") != std::string::npos);
    // The board does not exist, and the output path is a fresh one, so finding y.pdf would mean
    // the failed run had written it.
    QVERIFY(run({m_dir.filePath("none.KV5").toStdString(), m_dir.filePath("y.pdf").toStdString()},
                &err) != 0);
    QVERIFY(!QFile::exists(m_dir.filePath("y.pdf")));
  }
};

QTEST_MAIN(OrderCommandTest)
#include "order_command_test.moc"
