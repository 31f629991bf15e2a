// The designer's main window with real files: opening, the Boards menu and
// recent files, closing, saving, leaving, the emergency save, undo and redo.
// Boxes and file dialogs are answered by a scripted prompter.

#include <sys/mount.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/help_window.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/status_panels.h"
#include "core/board/board_file.h"
#include "core/board/file_error.h"
#include "core/designer/rebuild_knots.h"
#include "core/settings/ini_settings_store.h"
#include "core/shapelib/shape_cache.h"
#include "core/shapelib/shape_library.h"
#include "core/shapelib/volume_library.h"
#include "core/text/number_format.h"
#include "core/units/length_format.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;
using kor::board::BoardRecord;
using kor::qt::FileDialogAnswer;
using kor::qt::ScriptedPrompter;

namespace {

// Runs one main window inside a temporary folder that holds its settings, boards, program folder
// and documents. A test writes its boards, calls start, queues answers in the prompter and then
// drives the window. Answers must be queued before the action that asks, because the boxes are
// answered while the action runs.
class Designer {
 public:
  Designer() : m_store(m_dir.path().toStdString() + "/config") {}

  QString writeBoard(const QString& fileName, const std::string& name) {
    const QString path = m_dir.filePath(fileName);
    const auto written =
        kor::board::WriteBoardFile(path.toStdString(), kor::testing::savedBoard(name));
    // The test macros can't be used here, since they leave the function without a value. A board
    // that can't be written ends the whole run instead.
    if (!written) qFatal("cannot write a test board");
    return path;
  }
  QString path(const QString& fileName) const { return m_dir.filePath(fileName); }
  // The program's own folder, with the files shipped with it; the boards
  // writeBoard makes lie beside it, in the user's folder.
  QString programFolder() const {
    // The folder is made on each call, so a caller may use the path at once; mkpath also succeeds
    // when the folder is already there.
    QDir(m_dir.path()).mkpath("program");
    return m_dir.filePath("program");
  }
  QString writeShippedBoard(const QString& fileName, const std::string& name) {
    const QString path = programFolder() + "/" + fileName;
    if (!kor::board::WriteBoardFile(path.toStdString(), kor::testing::savedBoard(name))) {
      qFatal("cannot write a shipped test board");
    }
    return path;
  }
  // The user's documents folder the window is given.
  QString documents() const {
    QDir(m_dir.path()).mkpath("Documents");
    return m_dir.filePath("Documents");
  }

  // The reference returned stays valid until the fixture goes or start is called again, which
  // replaces the window. An empty path starts the window without a board.
  Mf& start(const QString& board = {}, std::string userName = "tester") {
    DesignerContext context;
    context.store = &m_store;
    context.prompter = &prompter;
    // Ending the program only sets a flag, so a test can go on after an exit and check whether it
    // was asked for.
    context.endProgram = [this] { ended = true; };
    // Links are collected instead of being opened on the desktop, and each one is reported as
    // opened.
    context.openUrl = [this](const QUrl& url) {
      opened << url;
      return true;
    };
    context.userName = std::move(userName);
    context.programFolder = programFolder();
    context.documentsFolder = documents();
    m_window = std::make_unique<Mf>(std::move(context));
    m_window->LoadMainWindow(board);
    return *m_window;
  }

  // Changes the current board and records the change as a recalculation does.
  void changeCurrentBoard() {
    // A board must be loaded, as the slot is used unchecked. The saved test board has a width of
    // 40 here, so the first call makes it 42, the number the save and undo tests look for.
    auto* slot = m_window->boards().current();
    slot->record.PlanWidth[2] += 2.0f;
    m_window->RedrawDesign(true);
  }

  kor::settings::IniSettingsStore& store() { return m_store; }
  ScriptedPrompter prompter;
  bool ended = false;
  QList<QUrl> opened;

 private:
  // The order of these members matters. The store's path is taken from the folder, so the folder
  // comes first; the window comes last and is therefore destroyed first, while the store and the
  // prompter it points to still exist.
  QTemporaryDir m_dir;
  kor::settings::IniSettingsStore m_store;
  std::unique_ptr<Mf> m_window;
};

QStringList texts(const QList<QAction*>& actions) {
  QStringList out;
  for (const QAction* a : actions) out << a->text();
  return out;
}

// Gives the length measured along the rocker. The table has ten entries for each unit of length
// and some to spare: a FoilPosition[5] of 180 makes 180 * 10 + 10 + 1 = 1811 entries, and the
// curve is read at 179.9. The board is passed by value, so the caller's record can't change.
float rockerLength(BoardRecord board) {
  std::vector<float> table(static_cast<std::size_t>(board.FoilPosition[5] * 10 + 10) + 1);
  return kor::shapelib::Get2DCoord(board, table, board.FoilPosition[5] - 0.1f);
}

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray contents(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// A folder on a small disk of its own that fills up: a tmpfs mounted for the
// test where root rights allow it, else the file size limit, which makes a
// write fail as a full disk does.
class FullDisk {
 public:
  // The folder must exist before it can serve as a mount point. Files already in it would be
  // hidden by the mount, so the tests put theirs in afterwards. A failed mount leaves an ordinary
  // folder, and fill then uses the size limit.
  explicit FullDisk(const QString& folder) : m_folder(folder) {
    QDir().mkpath(folder);
    m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=8m") == 0;
  }
  // The file system has to be unmounted before the temporary folder around it is removed. A test
  // gets this order by declaring the disk after its Designer.
  ~FullDisk() {
    empty();
    if (m_mounted) ::umount(QFile::encodeName(m_folder).constData());
  }
  // A copy would unmount the same folder a second time.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  void fill() {
    if (m_mounted) {
      QFile filler(m_folder + "/filler");
      filler.open(QIODevice::WriteOnly);
      const QByteArray block(4096, 'f');
      // The flush is part of the test for a full disk: QFile buffers small writes, so write alone
      // could report success with no room left. The loop ends at the first block that doesn't get
      // through.
      while (filler.write(block) == block.size() && filler.flush()) {
      }
      return;
    }
    // The limit holds for as long as this object lives, that is until empty() resets it or the
    // disk is destroyed.
    m_limit = std::make_unique<kor::testing::FileSizeLimitScope>(4096);
  }
  // Room again.
  void empty() {
    // Both ways of filling are undone here. After a size limit there is no filler file, and the
    // removal then does nothing.
    QFile::remove(m_folder + "/filler");
    m_limit.reset();
  }
  QStringList names() const {
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // noticed.
    return QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

 private:
  QString m_folder;
  bool m_mounted = false;
  std::unique_ptr<kor::testing::FileSizeLimitScope> m_limit;
};

BoardRecord readBack(const QString& path) {
  auto read = kor::board::LoadBoardFile(path.toStdString());
  if (!read) qFatal("cannot read the board back");
  return *read;
}

}  // namespace

// Each slot builds a Designer of its own, so no boards, settings or queued answers carry over from
// one test to the next.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void boardOnTheCommandLineOpensIntoBoardsMenuAndRecentFiles() {
    Designer d;
    const QString board = d.writeBoard("Gun.KV5", "Big Wave Gun");
    Mf& mf = d.start(board);
    QCOMPARE(mf.boards().LastIndex(), 0);
    QCOMPARE(mf.boardEntries().size(), 1);
    // The entry is the board's number and its name padded with blanks to 30 characters: 'Big Wave
    // Gun' has 12, so 18 blanks follow.
    QCOMPARE(mf.boardEntries()[0]->text(), QString("1: Big Wave Gun                  "));
    QVERIFY(mf.boardEntries()[0]->isChecked());
    QCOMPARE(mf.windowTitle(), QString("K.O.R. Designer '98' -[Big Wave Gun]"));
    QCOMPARE(mf.recentEntries().size(), 1);
    // The full path is in the tool tip, while the text starts with the numbered shortcut. Other
    // tests identify recent files by this tool tip.
    QCOMPARE(mf.recentEntries()[0]->toolTip(), board);
    QVERIFY(mf.recentEntries()[0]->text().startsWith("&1 "));
    // The list is already in the settings store after the opening, without waiting for the program
    // to end. The count is kept as text.
    QCOMPARE(d.store().get("K.O.R. Designer '98'", "Recent Files", "Number of Files", ""),
             std::string("1"));
    QCOMPARE(d.store().get("K.O.R. Designer '98'", "Recent Files", "File 1", ""),
             board.toStdString());
    QVERIFY(mf.menu("Boards")->menuAction()->isVisible());
    QVERIFY(mf.view()->isEnabled());
    QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));
    QVERIFY(d.prompter.asked.empty());
  }

  void openingFromTheDialogUsesTheLoadBoardDialog() {
    Designer d;
    const QString board = d.writeBoard("Fish.KVB", "Fish");
    Mf& mf = d.start();
    // Without a board the board menus are hidden and Close is disabled; the same two are checked
    // again after the opening.
    QVERIFY(!mf.menu("Options")->menuAction()->isVisible());
    QVERIFY(!mf.action("Close")->isEnabled());
    d.prompter.fileAnswers = {FileDialogAnswer{board, false}};
    mf.action("Open")->trigger();
    // The file dialog is the only thing asked, so a good board opens without a message.
    QCOMPARE(d.prompter.asked.size(), 1u);
    QCOMPARE(d.prompter.asked[0].title, QString("Load Board"));
    // The first filter shows every board file kind, so a blanks folder is not empty.
    QVERIFY(d.prompter.asked[0].text.startsWith(
        "K.O.R. Board Files (*.KV5 *.kv5 *.KVB *.kvb *.KV4 *.kv4 *.BRD *.brd);;"
        "K.O.R. Ver.5. Files (*.KV5 *.kv5)"));
    QCOMPARE(mf.boards().LastIndex(), 0);
    QVERIFY(mf.action("Close")->isEnabled());
    QVERIFY(mf.menu("Options")->menuAction()->isVisible());
  }

  void tenBoardsDisableOpen() {
    Designer d;
    Mf& mf = d.start();
    for (int i = 1; i <= 10; ++i) {
      // Open has to stay enabled up to and including the tenth pass, where nine boards are loaded.
      // Only the tenth board fills the last slot, index 9.
      QVERIFY(mf.action("Open")->isEnabled());
      const QString board = d.writeBoard(QString("b%1.KV5").arg(i), "Board " + std::to_string(i));
      QVERIFY(mf.OpenBoard(OpenSource::CommandLine, board));
    }
    QCOMPARE(mf.boards().LastIndex(), 9);
    QVERIFY(!mf.action("Open")->isEnabled());
    QCOMPARE(mf.boardEntries().size(), 10);
    // Neither a command-line board nor a recent file finds a slot.
    QVERIFY(!mf.OpenBoard(OpenSource::CommandLine, d.writeBoard("b11.KV5", "Eleven")));
    QVERIFY(!mf.openRecentFile(1));
    QCOMPARE(mf.boards().LastIndex(), 9);
    QVERIFY(d.prompter.asked.empty());
  }

  void closingBoard3Of5RenumbersTheRest() {
    Designer d;
    Mf& mf = d.start();
    for (int i = 1; i <= 5; ++i) {
      mf.OpenBoard(OpenSource::CommandLine,
                   d.writeBoard(QString("b%1.KV5").arg(i), "Board " + std::to_string(i)));
    }
    // The entries are counted from 0 and the captions from 1, so this selects the board shown as
    // number 3.
    mf.boardEntries()[2]->trigger();
    QCOMPARE(mf.boards().CurrentIndex(), 2);
    mf.action("Close")->trigger();
    const QStringList entries = texts(mf.boardEntries());
    QCOMPARE(entries.size(), 4);
    const QStringList names = {"1: Board 1", "2: Board 2", "3: Board 4", "4: Board 5"};
    // The padding is trimmed before the comparison. Boards 4 and 5 move up to the numbers 3 and 4
    // and keep their names.
    for (int k = 0; k < 4; ++k) QCOMPARE(entries[k].trimmed(), names[k]);
    // After a close the first board becomes current, not the neighbour of the one closed.
    QCOMPARE(mf.boards().CurrentIndex(), 0);
    QVERIFY(mf.boardEntries()[0]->isChecked());
    QCOMPARE(mf.windowTitle(), QString("K.O.R. Designer '98' -[Board 1]"));
    QVERIFY(d.prompter.asked.empty());
  }

  void closingTheOnlyBoardHidesTheBoardMenus() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "A"));
    // The board is unchanged, so it closes without a question and no answer needs to be queued.
    QVERIFY(mf.CloseBoard());
    for (const char* menu : {"Boards", "Options", "Change", "Scales", "Templates", "Window"}) {
      QVERIFY2(!mf.menu(menu)->menuAction()->isVisible(), menu);
    }
    QCOMPARE(mf.windowTitle(), QString("K.O.R. Designer '98'"));
    QVERIFY(!mf.view()->isEnabled());
    QVERIFY(!mf.action("Calculate")->isEnabled());
    QVERIFY(!mf.action("pT-M")->isEnabled());
  }

  void closingTheLastBoardClearsWhatItShowed() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "A"));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 60), QPointF(200, 60), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // The pointer is moved over the view before anything is checked, so that the panels reporting
    // a position have something to show.
    QApplication::sendEvent(mf.view(), &move);
    QLineEdit* mid = mf.parameterPanels().box({Panel::Widths, 2});
    const QStringList keys = {"QVol", "Length", "3D2D", "FromTail", "Wide"};
    // The panels must have text before the close, or finding them empty afterwards would prove
    // nothing.
    for (const QString& key : keys)
      QVERIFY2(!mf.statusPanels().text(key).isEmpty(), qPrintable(key));
    QVERIFY(!mid->text().isEmpty());
    QVERIFY(mf.CloseBoard());
    for (const QString& key : keys)
      QVERIFY2(mf.statusPanels().text(key).isEmpty(), qPrintable(key));
    QVERIFY(mid->text().isEmpty());
    // The last index is -1 when no board is loaded.
    QCOMPARE(mf.boards().LastIndex(), -1);
  }

  void saveAsWithNoDescriptionGivesAnEmptyOne() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "Named"));
    const QString target = d.path("renamed.KV5");
    // No value stands for a description box that was cancelled. Saving goes on all the same and
    // stores an empty description; it doesn't give up.
    d.prompter.inputAnswers = {std::nullopt};
    d.prompter.fileAnswers = {FileDialogAnswer{target, false}};
    QVERIFY(mf.SaveBoardAs());
    // The new name was chosen in the dialog: nothing asks to create it.
    QCOMPARE(d.prompter.asked.size(), 2u);
    // The description is asked for first and the file name second, so the two answers queued above
    // are used in that order.
    QCOMPARE(d.prompter.asked[0].title, QString("Enter a description of the board"));
    QCOMPARE(d.prompter.asked[1].title, QString("Save Board As"));
    // Save As heads the recent files with the new file.
    QCOMPARE(mf.findChild<QAction*>("RecentFile1")->toolTip(), target);
    QCOMPARE(kor::board::getText(readBack(target).BoardName), std::string());
    QCOMPARE(mf.windowTitle(), QString("K.O.R. Designer '98' -[]"));
    QCOMPARE(QString::fromStdString(mf.boards().current()->path), target);
    // An empty name is padded like any other, which leaves 30 blanks after the number.
    QCOMPARE(mf.boardEntries()[0]->text(), QString("1: ") + QString(30, ' '));
    QVERIFY(mf.view()->isEnabled());
    QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));
  }

  void saveAsKeepsPathAndDescriptionUntilTheWriteSucceeded() {
    Designer d;
    const QString original = d.writeBoard("a.KV5", "Original");
    Mf& mf = d.start(original);
    d.prompter.inputAnswers = {QString("  A new description that is far too long  ")};
    // A folder that is not there: the write fails and is given up.
    d.prompter.fileAnswers = {FileDialogAnswer{d.path("gone/new.KV5"), false}};
    d.prompter.messageAnswers = {QMessageBox::Abort};
    QVERIFY(!mf.SaveBoardAs());
    QVERIFY(!QFile::exists(d.path("gone/new.KV5")));
    // After the failed write the board in memory still has its old path and description. Had they
    // been changed before the write, a later plain save would go to a file that was never made.
    QCOMPARE(QString::fromStdString(mf.boards().current()->path), original);
    QCOMPARE(kor::board::getText(mf.boards().current()->record.BoardName), std::string("Original"));
    QVERIFY(!QFile::exists(d.path("new.KV5")));
    QVERIFY(mf.view()->isEnabled());
    QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));

    d.prompter.inputAnswers = {QString("  A new description that is far too long  ")};
    // The second member of the answer is the dialog's read-only choice, which the last check of
    // this test finds on the written file.
    d.prompter.fileAnswers = {FileDialogAnswer{d.path("new.KV5"), true}};
    QVERIFY(mf.SaveBoardAs());
    // The blanks around the text go first, then it is cut to 30 characters. The 30th is the blank
    // after 'far', which is dropped as well, so 29 are left.
    QCOMPARE(kor::board::getText(readBack(d.path("new.KV5")).BoardName),
             std::string("A new description that is far"));
    QVERIFY(kor::board::isReadOnlyFile(d.path("new.KV5").toStdString()));
  }

  void savePictureOnAFullDiskKeepsTheOldPicture() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "A"));
    FullDisk disk(d.path("disk"));
    const QString picture = d.path("disk/board.BMP");
    QImage old(20, 10, QImage::Format_RGB32);
    old.fill(Qt::blue);
    // The old picture is saved while there is still room, so there is something on the disk that a
    // failed save could damage.
    QVERIFY(old.save(picture, "BMP"));
    const QByteArray before = contents(picture);

    disk.fill();
    d.prompter.fileAnswers = {FileDialogAnswer{picture, false}};
    d.prompter.messageAnswers = {QMessageBox::Ok};
    mf.action("SavePicture")->trigger();
    // Room is made before the folder is listed, because a filler file would otherwise appear among
    // the names.
    disk.empty();

    QCOMPARE(contents(picture), before);
    QCOMPARE(disk.names(), QStringList{"board.BMP"});  // no half-written temporary file
    QCOMPARE(d.prompter.asked.back().title, QString("K.O.R. Error"));
    QVERIFY2(d.prompter.asked.back().text.contains("The disk is full."),
             qPrintable(d.prompter.asked.back().text));

    // With room again the picture is the view's.
    d.prompter.fileAnswers = {FileDialogAnswer{picture, false}};
    mf.action("SavePicture")->trigger();
    // The old picture was 20 by 10, so having the view's size shows that the file was replaced
    // this time.
    QCOMPARE(QImage(picture).size(), mf.view()->picture().size());
  }

  void savePictureRefusesTheNameOfABoardFile() {
    Designer d;
    const QString board = d.writeBoard("Slalom_250.KV5", "Slalom");
    Mf& mf = d.start(board);
    const QByteArray before = contents(board);
    d.prompter.fileAnswers = {FileDialogAnswer{board, false}};
    d.prompter.messageAnswers = {QMessageBox::Ok};
    mf.action("SavePicture")->trigger();
    QCOMPARE(contents(board), before);
    // The dialog and the warning are all that is asked, and the file is compared byte by byte
    // above to show that it was not opened for writing first.
    QCOMPARE(d.prompter.asked.size(), 2u);
    QCOMPARE(d.prompter.asked[1].title, QString("Warning"));
    QVERIFY(d.prompter.asked[1].text.startsWith("'Slalom_250.KV5' is the name of a board file"));
    QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));
  }

  // A board of the program's own folder (a shipped blank) is saved to the
  // user's documents; a board of the user's own folder next to itself.
  void saveDialogsStartInTheUsersFolders() {
    Designer d;
    Mf& mf = d.start(d.writeShippedBoard("Blank.KVB", "Blank"));
    d.prompter.inputAnswers = {QString("Mine")};
    mf.SaveBoardAs();  // the dialog is cancelled
    QCOMPARE(d.prompter.asked.back().title, QString("Save Board As"));
    // Only the folder is changed for a shipped board; the suggested file name stays that of the
    // board.
    QCOMPARE(d.prompter.asked.back().initialPath, d.documents() + "/Blank.KVB");
    mf.action("SavePicture")->trigger();
    QCOMPARE(d.prompter.asked.back().title, QString("Save Bitmap of Board"));
    QCOMPARE(d.prompter.asked.back().initialPath, d.documents() + "/*.BMP");
    QVERIFY2(d.prompter.asked.back().text.contains("(*.PNG *.png)"),
             qPrintable(d.prompter.asked.back().text));
    // F2 on the shipped blank asks for a new name and leaves the blank alone.
    d.prompter.inputAnswers = {QString("Mine")};
    // Three questions have been asked so far: a description, a board file and a picture file. The
    // save below adds the description at index 3 and the dialog at index 4, which is asked + 1.
    const int asked = static_cast<int>(d.prompter.asked.size());
    QVERIFY(!mf.SaveBoard());  // the dialog is cancelled
    QCOMPARE(d.prompter.asked.at(static_cast<std::size_t>(asked) + 1).title,
             QString("Save Board As"));

    // This board lies in a folder outside the fixture, so neither the program folder nor the
    // documents folder could explain the path suggested for it.
    QTemporaryDir own;
    const QString mine = own.filePath("Mine.KV5");
    QVERIFY(kor::board::WriteBoardFile(mine.toStdString(), kor::testing::savedBoard("Mine")).ok());
    QVERIFY(mf.OpenBoard(OpenSource::CommandLine, mine));
    // The earlier answer was used up by the save before, so the description has to be queued
    // again.
    d.prompter.inputAnswers = {QString("Mine")};
    mf.SaveBoardAs();
    QCOMPARE(d.prompter.asked.back().initialPath, mine);
    mf.action("SavePicture")->trigger();
    QCOMPARE(d.prompter.asked.back().initialPath, own.path() + "/*.BMP");
  }

  void savingADeletedFileAndDecliningCreationSavesNothing() {
    Designer d;
    const QString board = d.writeBoard("a.KV5", "A");
    Mf& mf = d.start(board);
    d.changeCurrentBoard();
    // The file is removed behind the window's back: the board is still loaded with its path, but a
    // plain save no longer finds the file.
    QVERIFY(QFile::remove(board));
    d.prompter.messageAnswers = {QMessageBox::Cancel};
    QVERIFY(!mf.SaveBoard());
    QCOMPARE(d.prompter.asked.size(), 1u);
    QCOMPARE(d.prompter.asked[0].title, QString("Create File?"));
    QCOMPARE(d.prompter.asked[0].text,
             "The file " + board + " does not exist. Do you want to create it?");
    QVERIFY(!QFile::exists(board));
    // A declined save must leave the board marked as changed, or a later close would drop the
    // change without asking.
    QVERIFY(mf.boards().current()->history.SuggestSave(mf.boards().current()->record));
    QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));
  }

  void readOnlyFilesAreNeverSaved() {
    Designer d;
    const QString board = d.writeBoard("a.KV5", "A");
    Mf& mf = d.start(board);
    d.changeCurrentBoard();
    // Root may write to such a file in spite of its mode, so the refusal has to come from the
    // program's own check and not from a failed write.
    QFile::setPermissions(board, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const QByteArray before = [&] {
      QFile f(board);
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    QVERIFY(!mf.SaveBoard());
    QCOMPARE(d.prompter.asked.size(), 1u);
    QCOMPARE(d.prompter.asked[0].title, QString("Warning"));
    QVERIFY(d.prompter.asked[0].text.startsWith("This file is a read only file"));
    QFile f(board);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
  }

  void saveWritesTheCalculatedBoardWithTheUsersName() {
    Designer d;
    const QString board = d.writeBoard("a.KV5", "A");
    const std::string longName(60, 'u');
    Mf& mf = d.start(board, longName);
    d.changeCurrentBoard();
    QVERIFY(mf.SaveBoard());
    const BoardRecord saved = readBack(board);
    // Of the 60 letters given as the user's name, 49 reach the file.
    QCOMPARE(kor::board::designerName(saved), std::string(49, 'u'));
    QCOMPARE(saved.CalcMarker, kor::board::Integer(3));
    QCOMPARE(saved.PlanWidth[2], 42.0f);
    // A successful save makes the current record the one that later changes are measured against,
    // so nothing is left to save.
    QVERIFY(!mf.boards().current()->history.SuggestSave(mf.boards().current()->record));
  }

  void exitWithAChangedBoardAndCancelKeepsEverything() {
    Designer d;
    Mf& mf = d.start();
    mf.OpenBoard(OpenSource::CommandLine, d.writeBoard("a.KV5", "Board A"));
    mf.OpenBoard(OpenSource::CommandLine, d.writeBoard("b.KV5", "Board B"));
    // The changed board is put in the background and an unchanged one made current. Exit therefore
    // has to look through the loaded boards and not just at the one shown.
    mf.SelectBoard(0);
    d.changeCurrentBoard();
    mf.SelectBoard(1);
    d.prompter.messageAnswers = {QMessageBox::Cancel};
    mf.action("Exit")->trigger();
    QVERIFY(!d.ended);
    QCOMPARE(d.prompter.asked.size(), 1u);
    QCOMPARE(d.prompter.asked[0].title, QString("Exiting K.O.R. Designer"));
    QCOMPARE(d.prompter.asked[0].text,
             QString("The Board Described as 'Board A' has changed, do you wish to save the "
                     "changes?"));
    // Board A had to be asked about, yet after the cancel Board B is still the current one and
    // both are loaded.
    QCOMPARE(mf.boards().CurrentIndex(), 1);
    QCOMPARE(mf.boards().LastIndex(), 1);

    // Closing the window goes the same way.
    d.prompter.messageAnswers = {QMessageBox::Cancel};
    // close() returns false when the window refuses the close event. The answer is queued anew
    // because the first Cancel has been used.
    QVERIFY(!mf.close());
    QVERIFY(!d.ended);
  }

  void exitGoesOnOnlyWhenTheAskedForSaveSucceeded() {
    Designer d;
    const QString board = d.writeBoard("a.KV5", "A");
    Mf& mf = d.start(board);
    d.changeCurrentBoard();
    // The file is made read-only so that the save wanted by the answer Yes is refused and the exit
    // has to stop.
    QFile::setPermissions(board, QFileDevice::ReadOwner);
    d.prompter.messageAnswers = {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Ok};
    QVERIFY(!mf.ConfirmExit());
    QVERIFY(!d.ended);
    QCOMPARE(d.prompter.asked.back().text.left(30), QString("This file is a read only file,"));

    QFile::setPermissions(board, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Clearing the questions and assigning new answers removes what the first attempt left over,
    // so the second one is judged by itself.
    d.prompter.asked.clear();
    // Yes saves the board and Ok confirms the end of the session, which is asked only after the
    // save has succeeded.
    d.prompter.messageAnswers = {QMessageBox::Yes, QMessageBox::Ok};
    QVERIFY(mf.ConfirmExit());
    QVERIFY(d.ended);
    QCOMPARE(d.prompter.asked.back().text,
             QString("This will end your session in K.O.R. Designer '98'"));
    QCOMPARE(readBack(board).PlanWidth[2], 42.0f);
    // Leaving also writes the tool bar's state to the settings store.
    QCOMPARE(d.store().get("K.O.R. Designer '98'", "Tool bars", "Main Toolbar", "").empty(), false);
  }

  void closeGoesOnOnlyWhenTheAskedForSaveSucceeded() {
    Designer d;
    const QString board = d.writeBoard("a.KV5", "A");
    Mf& mf = d.start(board);
    d.changeCurrentBoard();
    QVERIFY(QFile::remove(board));
    // Yes, save; No, not under a new name; then decline to create the file.
    d.prompter.messageAnswers = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    QVERIFY(!mf.CloseBoard());
    // The save came to nothing, so the board stays loaded with its change.
    QCOMPARE(mf.boards().LastIndex(), 0);
    QCOMPARE(d.prompter.asked[0].title, QString("Save Changes"));
    QCOMPARE(d.prompter.asked[0].text,
             QString("This board has changed do you wish to save the changes?"));
    QCOMPARE(d.prompter.asked[1].text, QString("Do you wish to save the board under a new name?"));
    QCOMPARE(d.prompter.asked[2].title, QString("Create File?"));

    // No drops the change, and the board closes although its file is still missing.
    d.prompter.messageAnswers = {QMessageBox::No};
    QVERIFY(mf.CloseBoard());
    QCOMPARE(mf.boards().LastIndex(), -1);
  }

  void emergencySaveEndsOnlyWhenEveryWantedSaveSucceeded() {
    Designer d;
    const QString board = d.writeBoard("a.KV5", "A");
    Mf& mf = d.start(board);
    d.changeCurrentBoard();
    QVERIFY(QFile::remove(board));
    // Ok acknowledges the error, Yes asks for the save, and Cancel declines to create the missing
    // file, so the save fails.
    d.prompter.messageAnswers = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Cancel};
    mf.EmergencySave("Overflow", 6);
    // The program stays alive after a failed save, because ending it now would lose the changed
    // board.
    QVERIFY(!d.ended);
    QCOMPARE(d.prompter.asked[0].title, QString("K.O.R. Error"));
    QVERIFY(
        d.prompter.asked[0].text.contains(". The error was 'Overflow', error number 6. "
                                          "Please report this error to Quillmark as soon as "
                                          "possible"));
    QCOMPARE(d.prompter.asked[1].title, QString("Exiting K.O.R. Designer"));

    // The same questions come again, but the last answer now creates the file; with the board
    // written the program may end.
    d.prompter.messageAnswers = {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Ok};
    mf.EmergencySave("Overflow", 6);
    QVERIFY(d.ended);
    QCOMPARE(readBack(board).PlanWidth[2], 42.0f);
  }

  void failedReadLoadsNothingWhateverTheAnswer() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "A"));
    for (auto answer : {QMessageBox::Ignore, QMessageBox::Abort}) {
      // The questions are cleared on each pass, since the checks below read the first one.
      d.prompter.asked.clear();
      d.prompter.messageAnswers = {answer};
      QVERIFY(!mf.OpenBoard(OpenSource::CommandLine, d.path("missing.KV5")));
      QCOMPARE(d.prompter.asked.size(), 1u);
      QCOMPARE(d.prompter.asked[0].title, QString("File Error"));
      QCOMPARE(d.prompter.asked[0].text, QString("File Not Found"));
      // The board opened at the start stays the only one. Ignore doesn't let a file that could not
      // be read take up a slot.
      QCOMPARE(mf.boards().LastIndex(), 0);
      QCOMPARE(mf.boardEntries().size(), 1);
      QVERIFY(mf.view()->isEnabled());
      QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));
    }
  }

  void notABoardFileIsRefused() {
    Designer d;
    QFile junk(d.path("junk.KV5"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(3000, 'x'));
    // The file is closed before it is opened as a board, so that its bytes are on the disk and not
    // in the buffer.
    junk.close();
    Mf& mf = d.start();
    d.prompter.messageAnswers = {QMessageBox::Ok};
    QVERIFY(!mf.OpenBoard(OpenSource::CommandLine, d.path("junk.KV5")));
    QCOMPARE(d.prompter.asked[0].text, QString("This is not a K.O.R. version 4.0 or 5.0 File!"));
    QVERIFY(mf.boards().empty());
    QVERIFY(!mf.menu("Boards")->menuAction()->isVisible());
    // A refused file doesn't enter the recent files.
    QVERIFY(mf.recentEntries().isEmpty());
  }

  void fileErrorChoiceMapsTheAnswers() {
    Designer d;
    Mf& mf = d.start();
    using kor::board::FileErrorKind;
    const auto diskError = kor::board::fileError(FileErrorKind::DiskError);
    // The answers are used in order, one for each of the three calls below.
    d.prompter.messageAnswers = {QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Abort};
    QCOMPARE(mf.FileErrorChoice(diskError), FileChoice::Retry);
    QCOMPARE(mf.FileErrorChoice(diskError), FileChoice::Ignore);
    QCOMPARE(mf.FileErrorChoice(diskError), FileChoice::Abort);
    // A full disk has its own box; Cancel there counts as giving up, the same as Abort does for a
    // disk error.
    d.prompter.messageAnswers = {QMessageBox::Cancel};
    QCOMPARE(mf.FileErrorChoice(kor::board::fileError(FileErrorKind::DiskFull)), FileChoice::Abort);
    QCOMPARE(d.prompter.asked.back().text, QString("The disk is full."));
    const std::size_t asked = d.prompter.asked.size();
    // An error that is not one of the file errors gives Abort without a box, so the number of
    // questions stays as it was.
    QCOMPARE(mf.FileErrorChoice(kor::Error{"anything"}), FileChoice::Abort);
    QCOMPARE(d.prompter.asked.size(), asked);
  }

  void earlyExitsRestoreTheViewAndTheStatus() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "A"));
    mf.action("Open")->trigger();  // the dialog is cancelled
    QVERIFY(mf.view()->isEnabled());
    QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));
    // A description is given here and only the file dialog is cancelled, so the check below can
    // show that the typed name was not taken over.
    d.prompter.inputAnswers = {QString("B")};
    mf.action("SaveAs")->trigger();  // the save dialog is cancelled
    QVERIFY(mf.view()->isEnabled());
    QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));
    QCOMPARE(kor::board::getText(mf.boards().current()->record.BoardName), std::string("A"));
    // A wait cursor left behind by one of the early returns would still be in force here.
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  void recentFilesKeepFourAndIgnoreRepeats() {
    Designer d;
    Mf& mf = d.start();
    QStringList boards;
    for (int i = 1; i <= 5; ++i) boards << d.writeBoard(QString("r%1.KV5").arg(i), "R");
    for (const QString& b : boards) {
      d.prompter.fileAnswers = {FileDialogAnswer{b, false}};
      mf.OpenBoard(OpenSource::Dialog);
    }
    const auto& entries = mf.recentFiles().entries();
    // Five files are opened and four are kept, the latest first: r5, r4, r3 and r2. The first one,
    // r1, has dropped out.
    QCOMPARE(entries.size(), 4u);
    QCOMPARE(QString::fromStdString(entries[0].fileName()), boards[4]);
    QCOMPARE(QString::fromStdString(entries[3].fileName()), boards[1]);
    // r3 is already in the list, so opening it again doesn't move it to the front; r5 stays there.
    d.prompter.fileAnswers = {FileDialogAnswer{boards[2], false}};
    mf.OpenBoard(OpenSource::Dialog);
    QCOMPARE(QString::fromStdString(mf.recentFiles().entries()[0].fileName()), boards[4]);

    // A moved recent file offers Retry and Cancel; Cancel loads nothing.
    QVERIFY(QFile::remove(boards[4]));
    // The index is noted before the attempt, as the check is that it doesn't change.
    const int loaded = mf.boards().LastIndex();
    d.prompter.asked.clear();
    d.prompter.messageAnswers = {QMessageBox::Cancel};
    mf.recentEntries()[0]->trigger();
    QCOMPARE(d.prompter.asked[0].title, QString("File Not Found"));
    QCOMPARE(mf.boards().LastIndex(), loaded);
  }

  void undoAndRedoAfterOpening() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "A"));
    const auto& history = mf.boards().current()->history;
    // The first calculation of a saved board changes nothing: no undo step.
    QCOMPARE(history.EntryCount(), 1);
    QVERIFY(!mf.action("Undo")->isEnabled());
    QVERIFY(!mf.action("Redo")->isEnabled());

    d.changeCurrentBoard();
    // This is a reference into the loaded record, so the later checks see what undo and redo put
    // there: 40 after the undo and 42 after the redo.
    const auto& width = mf.boards().current()->record.PlanWidth[2];
    QCOMPARE(width, 42.0f);
    mf.action("Undo")->trigger();
    QCOMPARE(width, 40.0f);
    QVERIFY(mf.action("Redo")->isEnabled());
    mf.action("Redo")->trigger();
    QCOMPARE(width, 42.0f);
    QVERIFY(!mf.action("Redo")->isEnabled());
  }

  void statusBarShowsVolumeAndLengthOverRocker() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "A"));
    BoardRecord board = mf.boards().current()->record;
    const float litres = kor::shapelib::QuickVolume(board);
    // The plausible range comes first, because a wrong volume would otherwise agree with itself in
    // the comparison of the texts.
    QVERIFY(litres > 10 && litres < 100);
    QCOMPARE(mf.statusPanels().text("QVol"),
             "Total Volume = " + QString::fromStdString(kor::text::formatNumber(litres, "##0.0")) +
                 " litres");
    const float length = rockerLength(board);
    QVERIFY(length > 183.0f);
    QCOMPARE(mf.statusPanels().text("Length"),
             "Length = " +
                 QString::fromStdString(kor::units::FormatLength(
                     kor::units::DisplayUnits::Imperial, kor::units::LengthKind::Long, length)) +
                 "  ");
    mf.action("Metric")->trigger();
    // The panel's text ends with two blanks in either unit.
    QVERIFY(mf.statusPanels().text("Length").endsWith("m  "));
  }

  void planLengthFollowsTheRockerComingBackFromAnyFoilMode() {
    Designer d;
    const QString path = d.writeBoard("a.KV5", "A");
    BoardRecord twoD = readBack(path);
    // The mode is changed in the file before the window starts, so the board opens in 2D and no
    // action of this test switches it.
    twoD.ScaleMode3D = kor::board::kFalse;
    QVERIFY(kor::board::WriteBoardFile(path.toStdString(), twoD));
    Mf& mf = d.start(path);
    QCOMPARE(mf.statusPanels().text("3D2D"), QString("2D"));
    QCOMPARE(mf.action("ScaleMode")->text(), QString("3D Scale Mode"));
    auto& record = mf.boards().current()->record;
    for (const char* foilMode :
         {"Foil", "PlanBevels", "FoilBevels", "DeckOnly", "RockerOnly", "Expand"}) {
      // 170 is a marker that a foil mode must leave alone. Going back to Plan then has to replace
      // it with the length along the rocker, which shows that the length was worked out again.
      record.PlanPosition[4] = 170.0f;
      mf.action(foilMode)->trigger();
      QCOMPARE(record.PlanPosition[4], 170.0f);
      mf.action("Plan")->trigger();
      QVERIFY2(std::abs(record.PlanPosition[4] - rockerLength(record)) < 1e-3f, foilMode);
    }
  }

  void scaleModeSwitchesThePlanLength() {
    Designer d;
    Mf& mf = d.start(d.writeBoard("a.KV5", "A"));
    auto& record = mf.boards().current()->record;
    // The caption names the mode that the command switches to, so a board in 3D mode offers 2D.
    QCOMPARE(mf.action("ScaleMode")->text(), QString("2D Scale Mode"));
    mf.action("ScaleMode")->trigger();
    QCOMPARE(record.ScaleMode3D, kor::board::kFalse);
    QVERIFY(std::abs(record.PlanPosition[4] - rockerLength(record)) < 1e-3f);
    QCOMPARE(mf.statusPanels().text("3D2D"), QString("2D"));
    QCOMPARE(mf.action("ScaleMode")->text(), QString("3D Scale Mode"));
    // In 3D scale mode the plan keeps its length when coming back to it.
    mf.action("ScaleMode")->trigger();
    QCOMPARE(record.ScaleMode3D, kor::board::kTrue);
    // In 3D mode the plan is as long as FoilPosition[5], while in 2D mode it has the length along
    // the rocker checked above.
    QCOMPARE(record.PlanPosition[4], record.FoilPosition[5]);
    // The marker survives the round trip here, unlike in 2D mode, because returning to Plan in 3D
    // mode doesn't work the length out again.
    record.PlanPosition[4] = 170.0f;
    mf.action("Foil")->trigger();
    mf.action("Plan")->trigger();
    QCOMPARE(record.PlanPosition[4], 170.0f);
  }

  void calculateWithoutABoardWarns() {
    Designer d;
    Mf& mf = d.start();
    mf.RedrawDesign(true);
    // The calculation asks for a board through a single message and returns; it doesn't touch a
    // board slot.
    QCOMPARE(d.prompter.asked.size(), 1u);
    QCOMPARE(d.prompter.asked[0].text,
             QString("You must load a board first using the open command on the files menu!"));
  }

  void modeButtonsAndSegmentButtons() {
    Designer d;
    const QString path = d.writeBoard("a.KV5", "A");
    BoardRecord flexi = readBack(path);
    // One entry is negative and one positive, and they are written to the file before the window
    // loads it. The segment buttons checked below depend on the board as well as on the design
    // mode.
    flexi.FlexiSegment[3] = -1;
    flexi.FlexiSegment[12] = 1;
    QVERIFY(kor::board::WriteBoardFile(path.toStdString(), flexi));
    Mf& mf = d.start(path);
    QVERIFY(mf.action("pT-M")->isEnabled());
    QVERIFY(!mf.action("rT-M")->isEnabled());
    QVERIFY(!mf.action("Scan")->isVisible());
    QVERIFY(mf.action("Shape")->isEnabled());     // the analysis charts are live
    QVERIFY(mf.action("Viewer3D")->isEnabled());  // the 3D view is live

    mf.action("Foil")->trigger();
    QCOMPARE(mf.designMode(), DesignMode::FoilShape);
    QVERIFY(!mf.action("Plan")->isChecked());
    // The segment buttons change over with the mode: pT-M was live in plan mode and rT-M takes its
    // place in foil mode.
    QVERIFY(!mf.action("pT-M")->isEnabled());
    QVERIFY(mf.action("rT-M")->isEnabled());
    QVERIFY(mf.action("Scan")->isVisible());
    QCOMPARE(mf.panel(PanelId::kFoilLengths)->panelState(), int(kPanelNormal));
    QCOMPARE(mf.panel(PanelId::kPlanLengths)->panelState(), int(kPanelMinimised));

    // The reset needs a selected segment and stays disabled until one is chosen.
    QVERIFY(!mf.action("ResetFlexi")->isEnabled());
    mf.action("rT-M")->trigger();
    QCOMPARE(mf.selectedSegment(), 24);
    QVERIFY(mf.action("ResetFlexi")->isEnabled());
    auto& record = mf.boards().current()->record;
    // The handle is moved away from its knot by hand, at the index of the selected segment, so the
    // reset has something to put back.
    record.BezierHandle[24] = {1, 2};
    mf.action("ResetFlexi")->trigger();
    QVERIFY(record.BezierHandle[24] == record.BezierKnot[24]);

    // Pressing the down button again releases it: plan mode, no redraw.
    const int entries = mf.boards().current()->history.EntryCount();
    mf.action("Foil")->trigger();
    QCOMPARE(mf.designMode(), DesignMode::PlanShape);
    // An unchanged number of history entries shows that releasing the button recorded no
    // recalculation.
    QCOMPARE(mf.boards().current()->history.EntryCount(), entries);
  }

  // The help pages open in the program's own help window, which follows
  // their links; a link leaving the pages goes to the desktop.
  void helpShowsTheContentsPageWhenItExists() {
    Designer d;
    Mf& mf = d.start();
    mf.action("Contents")->trigger();  // no help pages in this program folder
    QVERIFY(!mf.findChild<HelpWindow*>());
    QVERIFY(QDir().mkpath(d.programFolder() + "/help"));
    // The file is closed when the lambda returns, so the page is complete on the disk before the
    // help window reads it. A failed QVERIFY leaves only the lambda.
    const auto writePage = [&](const QString& name, const QString& html) {
      QFile page(d.programFolder() + "/help/" + name);
      QVERIFY(page.open(QIODevice::WriteOnly));
      page.write(html.toUtf8());
    };
    writePage("index.html",
              "<html><head><title>Contents</title></head><body><h1>Contents</h1>"
              "<a href=\"modes.html\">Design modes</a> <a href=\"https://example.com/\">web</a>"
              "</body></html>");
    writePage(
        "modes.html",
        "<html><head><title>Design modes</title></head><body><p>Plan Shape</p></body></html>");
    mf.action("Contents")->trigger();
    auto* help = mf.findChild<HelpWindow*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->page(), QUrl::fromLocalFile(d.programFolder() + "/help/index.html"));
    QCOMPARE(help->windowTitle(), QString("Contents"));
    QVERIFY(help->browser()->toPlainText().contains("Design modes"));

    // The page's link opens the other page in the window, and Back returns.
    const auto clickLink = [&](const QString& text) {
      QTextBrowser* browser = help->browser();
      const QTextCursor found = browser->document()->find(text);
      QVERIFY(!found.isNull());
      QTextCursor at(browser->document());
      // One character into the found text lies inside the link, whereas its first position is the
      // boundary with the text before it.
      at.setPosition(found.selectionStart() + 1);
      // cursorRect gives viewport coordinates, which is why the click below goes to the viewport
      // and not to the browser itself.
      const QPoint point = browser->cursorRect(at).center();
      QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
    };
    clickLink("Design modes");
    // The page is waited for while events are processed, so a change that follows the click a
    // little later is still seen.
    QTRY_COMPARE(help->page(), QUrl::fromLocalFile(d.programFolder() + "/help/modes.html"));
    QCOMPARE(help->windowTitle(), QString("Design modes"));
    QVERIFY(help->browser()->toPlainText().contains("Plan Shape"));
    auto* back = help->findChild<QToolButton*>("HelpBack");
    QVERIFY(back && back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(help->page(), QUrl::fromLocalFile(d.programFolder() + "/help/index.html"));

    clickLink("web");
    // The outside link reaches the recorded list through the openUrl callback, and the help window
    // keeps the page it was showing.
    QTRY_COMPARE(d.opened, QList<QUrl>{QUrl("https://example.com/")});
    QCOMPARE(help->page(), QUrl::fromLocalFile(d.programFolder() + "/help/index.html"));

    // Contents again brings the one window back.
    help->close();
    mf.action("Contents")->trigger();
    // Closing only hid the window, so the pointer is still good and Contents shows the same one
    // again without making a second.
    QCOMPARE(mf.findChildren<HelpWindow*>().size(), 1);
    QVERIFY(help->isVisible());
    QVERIFY(d.prompter.asked.empty());
  }

  void clockTipShowsTheTimeSinceTheFirstTick() {
    Designer d;
    Mf& mf = d.start();
    // The ticks are given in seconds of the day: 3600 is one o'clock, shown as 01:00. The first
    // tick sets the start, so at 3601 the tip shows one second.
    mf.ClockTick(3600.0);
    mf.ClockTick(3601.0);
    QCOMPARE(mf.statusPanels().toolTip("Time"), QString("00:00:01"));
    QCOMPARE(mf.statusPanels().text("Time"), QString("01:00"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
