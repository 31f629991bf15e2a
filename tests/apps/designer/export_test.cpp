// File > Export: every entry writes its file with a board loaded and says
// what the file holds as read back; without a board the entries are greyed.

#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "apps/designer/exports/export_commands.h"
#include "apps/designer/shell/main_window.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::Mf;
using kor::qt::FileDialogAnswer;

// Drives the export actions of a real main window and judges them by the files on disk and by the
// prompter's log. Each test starts its own window on the same short board. Answers are queued
// before an action is triggered, because the boxes are answered from those queues while the action
// runs; the log is read afterwards.
class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  void everyEntryWritesItsFileAndTheCheck() {
    kor::designer::testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    QTemporaryDir dir;
    // The two ExportTemplate rows trigger the same action and differ in the chosen path, whose
    // ending decides between DXF and SVG. The template is half the outline: 495.0 / 2 = 247.5 mm
    // wide. The check is matched as a substring, so the OBJ and STL rows leave the counts open.
    const struct {
      const char* key;
      const char* file;
      const char* dialogTitle;
      const char* check;
    } cases[] = {
        {"ExportDXF", "cut.dxf", "Export DXF for Cutting",
         "DXF written: 8 layers, 7 closed contours, outline 1828.8 x 495.0 mm as read back"},
        {"ExportTemplate", "template.dxf", "Export Full-Size Template",
         "DXF written: 5 layers, 2 closed contours, outline 1828.8 x 247.5 mm as read back"},
        {"ExportTemplate", "template.svg", "Export Full-Size Template",
         "SVG written: 5 layers, half outline 1828.8 x 247.5 mm"},
        {"ExportSTEP", "board.step", "Export STEP Solid", "STEP written: 1 closed solid, 3 faces"},
        {"ExportOBJ", "board.obj", "Export OBJ Mesh", "OBJ written: "},
        {"ExportSTL", "board.stl", "Export STL Mesh", "STL written: "},
    };
    const QMenu* menu = window.findChild<QMenu*>("ExportMenu");
    QVERIFY(menu);
    for (const auto& c : cases) {
      QVERIFY2(window.action(c.key)->isEnabled(), c.key);
      QVERIFY(menu->actions().contains(window.action(c.key)));
      const QString path = dir.filePath(c.file);
      designer.prompter.fileAnswers.push_back(FileDialogAnswer{path, false});
      designer.prompter.messageAnswers.push_back(QMessageBox::Ok);
      window.action(c.key)->trigger();
      // The size is 0 for a missing file too, so this covers both existence and content.
      QVERIFY2(QFileInfo(path).size() > 0, c.file);
      const auto& asked = designer.prompter.asked;
      // The log is not cleared between cases. Each export adds a file dialog and then a message,
      // so the size stays even and the last two entries belong to this case.
      QCOMPARE(asked.size() % 2, 0u);
      QCOMPARE(asked[asked.size() - 2].title, QString(c.dialogTitle));
      QCOMPARE(asked.back().kind, QString("message"));
      QVERIFY2(asked.back().text.contains(c.check), qPrintable(asked.back().text));
    }
    // The board's own file is still the one that was opened.
    QCOMPARE(QString::fromStdString(window.boards().current()->path), designer.boardPath());
  }

  void aFolderThatIsNotThereIsReported() {
    kor::designer::testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    QTemporaryDir dir;
    // Looping over the command list covers a newly added export here without a change, while the
    // table in the test above needs a row of its own.
    for (const auto id : kor::designer::kExportCommands) {
      const char* key = kor::designer::commandInfo(id).key.data();
      designer.prompter.fileAnswers.push_back(
          FileDialogAnswer{dir.filePath("none/board.out"), false});
      designer.prompter.messageAnswers.push_back(QMessageBox::Ok);
      window.action(key)->trigger();
      QCOMPARE(designer.prompter.asked.back().kind, QString("message"));
      QVERIFY2(designer.prompter.asked.back().text.contains("That path doesn't exist."), key);
    }
    // A failed export must not create the missing folder on its way.
    QVERIFY(!QFileInfo::exists(dir.filePath("none")));
  }

  void greyedWithoutABoard() {
    kor::designer::testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    designer.prompter.messageAnswers.push_back(
        QMessageBox::No);  // not saving the recalculated board
    window.action("Close")->trigger();
    // Checked first, so that a close that did not happen is not mistaken for actions wrongly left
    // enabled.
    QVERIFY(window.boards().empty());
    for (const auto id : kor::designer::kExportCommands) {
      const char* key = kor::designer::commandInfo(id).key.data();
      QVERIFY2(!window.action(key)->isEnabled(), key);
    }
  }
};

// The window needs a QApplication, which this macro creates and the guiless one does not.
QTEST_MAIN(ExportTest)
#include "export_test.moc"
