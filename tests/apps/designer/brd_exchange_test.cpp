// The designer's .brd exchange: File > Export > "BRD file for cutting
// services" writes and checks the file (greyed without a board), and File >
// Open imports a .brd file as a new board and shows the fit.

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "apps/designer/shell/main_window.h"
#include "core/interop/brd_export.h"
#include "core/interop/brd_reader.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::Mf;
using kor::designer::OpenSource;

class BrdExchangeTest : public QObject {
  Q_OBJECT

 private slots:
  void exportWritesTheCheckedFileAndIsGreyedWithoutABoard() {
    kor::designer::testing::Designer designer;
    Mf& mf = designer.start(kor::testing::shortboard());
    QAction* entry = mf.action("ExportBRD");
    QVERIFY(entry->isEnabled());
    QCOMPARE(entry->text(), QString("BRD file for cutting services"));
    const auto* exports = mf.findChild<QMenu*>("ExportMenu");
    QVERIFY(exports && exports->actions().contains(entry));
    QVERIFY(exports->actions().contains(mf.action("ExportVRML")));

    QTemporaryDir dir;
    const QString path = dir.filePath("board.brd");
    designer.prompter.fileAnswers.push_back(kor::qt::FileDialogAnswer{path, false});
    entry->trigger();
    QCOMPARE(designer.prompter.asked[0].kind, QString("save"));
    QVERIFY(designer.prompter.asked[0].text.contains("(*.BRD *.brd)"));
    QCOMPARE(designer.prompter.asked.back().kind, QString("message"));
    QVERIFY(designer.prompter.asked.back().text.startsWith("BRD written: "));
    QVERIFY(designer.prompter.asked.back().text.endsWith(" L as read back"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(kor::interop::readBrd(file.readAll().toStdString()).ok());

    // A folder that is not there: said, nothing written.
    designer.prompter.fileAnswers.push_back(
        kor::qt::FileDialogAnswer{dir.filePath("no/b.brd"), false});
    entry->trigger();
    QVERIFY(designer.prompter.asked.back().text.contains("That path doesn't exist."));
    QVERIFY(!QFileInfo::exists(dir.filePath("no")));

    // Without a board the entry is greyed (a save question may come first).
    designer.prompter.messageAnswers = {QMessageBox::No};
    QVERIFY(mf.CloseBoard());
    QVERIFY(!entry->isEnabled());
  }

  void openImportsABrdFileAsANewBoard() {
    kor::designer::testing::Designer designer;
    Mf& mf = designer.start(kor::testing::shortboard());
    QTemporaryDir dir;
    const QString brd = dir.filePath("Gun.brd");
    kor::board::BoardRecord gun = kor::testing::waveBoard();
    kor::board::setText(gun.BoardName, "Gun");
    QVERIFY(kor::interop::exportBrdFile(gun, brd.toStdString()).ok());
    // A board file of that name is there already: the import saves beside it.
    QVERIFY(
        kor::board::WriteBoardFile(dir.filePath("Gun.KV5").toStdString(), kor::testing::boxBoard())
            .ok());

    designer.prompter.fileAnswers = {kor::qt::FileDialogAnswer{brd, false}};
    mf.action("Open")->trigger();
    QCOMPARE(mf.boards().LastIndex(), 1);
    // The fit is shown once the board is drawn.
    QTRY_COMPARE(designer.prompter.asked.back().kind, QString("message"));
    const auto& shown = designer.prompter.asked.back();
    QCOMPARE(shown.title, QString("BRD Import"));
    QVERIFY(shown.text.contains("Largest distance from the file's curves"));
    QVERIFY(shown.text.contains("Volume: "));
    const kor::board::BoardList::Slot* slot = mf.boards().current();
    QCOMPARE(kor::board::getText(slot->record.BoardName), std::string("Gun"));
    QCOMPARE(QString::fromStdString(slot->path), dir.filePath("Gun (2).KV5"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    // A file that cannot be read: the message, no board, nothing written.
    const QString broken = dir.filePath("broken.brd");
    QFile out(broken);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("p01 : 180\np32 : (\n)\n");
    out.close();
    QVERIFY(!mf.OpenBoard(OpenSource::CommandLine, broken));
    QCOMPARE(mf.boards().LastIndex(), 1);
    QVERIFY(designer.prompter.asked.back().text.startsWith(
        "This is not a readable .brd board file: the outline (p32)"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
  }
};

QTEST_MAIN(BrdExchangeTest)
#include "brd_exchange_test.moc"
