/*
 * Drives the manager window through whole tasks, such as ordering, editing, deleting and printing
 * boards, and checks what reaches the disk, the clipboard and the started program. Before each
 * test, init() lays out a fresh folder with three readable boards and one file that is no board.
 * openWindow() then builds a shown window on the shared settings store and the scripted prompter.
 * Answers must be queued in the prompter before the action that asks for them, and the questions
 * put are read back from its asked list afterwards. Starting a program is only recorded.
 */
#include "apps/manager/spreed.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "apps/manager/board_preview.h"
#include "apps/manager/catalogue_model.h"
#include "apps/manager/change_comments.h"
#include "apps/manager/form2.h"
#include "apps/manager/rail_delegate.h"
#include "core/board/board_file.h"
#include "core/converter/company_details.h"
#include "core/manager/order_file.h"
#include "core/settings/memory_settings_store.h"
#include "tests/support/test_boards.h"

namespace fs = std::filesystem;
using kor::qt::FileDialogAnswer;
using kor::qt::Spreed;

namespace {

// Reads in binary mode so that files can be compared byte for byte. A file that cannot be opened
// gives an empty vector, not an error.
std::vector<char> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The record comes in by value, so the name is set on a copy and the caller's board keeps its own.
void writeBoard(const fs::path& path, kor::board::BoardRecord record, const char* name) {
  kor::board::setText(record.BoardName, name);
  QVERIFY(kor::board::WriteBoardFile(path, record).ok());
}

}  // namespace

// One object runs all the tests, so its fields outlive a single test. init() puts back the folder,
// the prompter and the recorded starts, but of the store it rewrites only the company details.
class SpreedTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;
  fs::path m_folder;
  kor::settings::MemorySettingsStore m_store;
  kor::qt::ScriptedPrompter m_prompter;
  // Filled by the starter that openWindow() installs, one entry for each program the window asks
  // to start.
  std::vector<kor::manager::ProgramStart> m_started;

  // The window is shown because the tests look at the visibility of its panels, at the active
  // window and at real row heights. It works on this object's store and prompter, and goes when
  // the test's pointer does.
  std::unique_ptr<Spreed> openWindow() {
    auto window = std::make_unique<Spreed>(m_store, m_prompter, "/opt/kor");
    window->setProgramStarter([this](const kor::manager::ProgramStart& start) {
      m_started.push_back(start);
      // Returning true reports a successful start, though nothing was run.
      return true;
    });
    window->openFolder(m_folder);
    window->show();
    return window;
  }

  // Looks a board up by file name, since sorting, a refresh or a new file can move its row. Gives
  // -1 when no row has that name, so look the row up again after such a step.
  int rowNamed(const Spreed& window, const std::string& name) {
    for (int r = 0; r < window.model()->rowCount(); ++r) {
      if (window.model()->board(r).fileName() == name) return r;
    }
    return -1;
  }

 private slots:
  void init() {
    m_folder = fs::path(m_dir.path().toStdString()) / "boards";
    // Removing the whole folder first keeps files that one test added, locked or edited out of the
    // next one.
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    writeBoard(m_folder / "box.kv5", kor::testing::boxBoard(), "Box");
    writeBoard(m_folder / "short board.kv5", kor::testing::shortboard(), "Short");
    writeBoard(m_folder / "wave.kv5", kor::testing::waveBoard(), "Wave");
    // It has the boards' extension but not their contents, so the window lists three rows for four
    // files.
    std::ofstream(m_folder / "notes.kv5") << "not a board";
    m_prompter = {};
    m_started.clear();
    kor::converter::CompanyDetails company{};
    // The order test finds this name again in the header of the order file.
    company[kor::converter::kCompanyName] = "Surf Co";
    QVERIFY(kor::converter::writeCompanyDetails(m_store, company).ok());
  }

  void sortsByVolumeStartsTheDesignerAndOrdersABoard() {
    auto window = openWindow();
    QCOMPARE(window->model()->rowCount(), 3);
    QCOMPARE(window->statusPanel("BoardCount")->text(), QString("Number of boards is 3"));

    window->grid()->sortByColumn(kor::manager::kColVolume, Qt::DescendingOrder);
    // The rows of the model itself follow the grid's sorting, so comparing neighbours is enough:
    // row 0 with 1, then 1 with 2.
    for (int r = 1; r < 3; ++r) {
      QVERIFY(window->model()->board(r - 1).volume >= window->model()->board(r).volume);
    }
    window->selectRow(0);
    const fs::path biggest = window->model()->board(0).path;

    m_prompter.messageAnswers = {QMessageBox::Yes};
    window->action("KOR")->trigger();
    // QCOMPARE wants both sides to have the same type, hence the spelled-out std::size_t here and
    // std::int16_t further down.
    QCOMPARE(m_started.size(), std::size_t{1});
    QCOMPARE(m_started[0].program, fs::path("/opt/kor/KOR98"));
    // The path is passed as a single argument, so a file name with a space in it, such as "short
    // board.kv5", stays in one piece.
    QCOMPARE(m_started[0].arguments, std::vector<std::string>{biggest.string()});

    const QString orderPath = QString::fromStdString((m_folder / "order.MBQ").string());
    // The file answer has to be waiting before the trigger, which asks for the order file. The
    // wizard itself does not block: trigger() returns with it open on page 0.
    m_prompter.fileAnswers = {FileDialogAnswer{orderPath, false}};
    window->action("MBQ")->trigger();
    kor::qt::Form2* wizard = window->orderWizard();
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->page(), 0);
    wizard->numberOffBox()->setText("2");
    wizard->next();
    // Clicking back into the wizard keeps its page and boxes.
    window->activateWindow();
    wizard->activateWindow();
    QCOMPARE(wizard->page(), 1);
    QCOMPARE(wizard->numberOffBox()->text(), QString("2"));
    // Two angles are entered, yet the bottom list ends with one entry and the order file holds
    // only 45, so the 90 leaves nothing behind.
    wizard->bevelBox()->setText("90");
    wizard->addBevel(true);
    wizard->bevelBox()->setText("45");
    wizard->addBevel(true);
    QCOMPARE(wizard->bottomList()->count(), 1);
    wizard->next();
    wizard->next();
    QCOMPARE(wizard->page(), 3);
    m_prompter.messageAnswers = {QMessageBox::No};  // not the last board
    wizard->next();
    QVERIFY(!wizard->isVisible());
    // Answering No finishes this board but leaves the order open for more.
    QVERIFY(window->orderSession().isOpen());

    const auto order = kor::manager::readOrderFile(orderPath.toStdString());
    QVERIFY(order.ok());
    QCOMPARE(order->header.name, std::string("Surf Co"));
    QCOMPARE(order->entries.size(), std::size_t{1});
    QCOMPARE(order->entries[0].fileName, biggest.filename().string());
    QCOMPARE(order->entries[0].numberOff, std::int16_t{2});
    QCOMPARE(order->entries[0].bottomBevels, std::vector<float>{45.0f});

    // The same board again asks first; No orders nothing.
    m_prompter.messageAnswers = {QMessageBox::No};
    window->action("MBQ")->trigger();
    QVERIFY(m_prompter.asked.back().text.startsWith("You already have ordered"));
    QVERIFY(!wizard->isVisible());
  }

  // Fills the wizard for one board, then opens it for another in the same order and checks that
  // nothing typed for the first is carried over.
  void theSecondBoardOfAnOrderStartsFromTheDefaults() {
    auto window = openWindow();
    window->selectRow(rowNamed(*window, "box.kv5"));
    const QString orderPath = QString::fromStdString((m_folder / "order.MBQ").string());
    m_prompter.fileAnswers = {FileDialogAnswer{orderPath, false}};
    window->action("MBQ")->trigger();
    kor::qt::Form2* wizard = window->orderWizard();
    QTest::keyClicks(wizard->sizeBox()->lineEdit(), "6'2 x 20");
    // Return enters the typed size into the box's list. The make below gets no Return, so only the
    // size is looked for in its list at the end.
    QTest::keyClick(wizard->sizeBox()->lineEdit(), Qt::Key_Return);
    QTest::keyClicks(wizard->makeBox()->lineEdit(), "Clark");
    wizard->requiredBox()->setText("5");
    // Three steps lead from page 0 to the last page, 3. The fourth, after the answer is queued,
    // finishes the board and asks whether it was the last.
    for (int page = 0; page < 3; ++page) wizard->next();
    m_prompter.messageAnswers = {QMessageBox::No};  // more boards to come
    wizard->next();
    QVERIFY(!wizard->isVisible());

    window->selectRow(rowNamed(*window, "wave.kv5"));
    // No file answer is queued this time, because the order is still open and the board goes into
    // the same file.
    window->action("MBQ")->trigger();
    QVERIFY(wizard->isVisible());
    // 21 is the box's default, back in place of the 5 typed for the first board.
    QCOMPARE(wizard->requiredBox()->text(), QString("21"));
    QCOMPARE(wizard->sizeBox()->currentText(), QString());
    QCOMPARE(wizard->makeBox()->currentText(), QString());
    // The size added to the list is still there to choose.
    QCOMPARE(wizard->sizeBox()->findText("6'2 x 20"), 0);
  }

  void anUnreadableBoardIsReportedAndCancelEndsTheOrder() {
    auto window = openWindow();
    window->selectRow(rowNamed(*window, "wave.kv5"));
    const QString orderPath = QString::fromStdString((m_folder / "order.MBQ").string());
    m_prompter.fileAnswers = {FileDialogAnswer{orderPath, false}};
    window->action("MBQ")->trigger();
    kor::qt::Form2* wizard = window->orderWizard();
    for (int page = 0; page < 3; ++page) wizard->next();
    // Taken before the failing step, to show that a board which cannot be read adds not even part
    // of an entry to the order file.
    const auto header = bytesOf(orderPath.toStdString());
    // The file goes only after the wizard has opened for it, so the failure comes at the last
    // step.
    fs::remove(m_folder / "wave.kv5");
    m_prompter.messageAnswers = {QMessageBox::Ok};
    wizard->next();
    QVERIFY(m_prompter.asked.back().text.startsWith("File Not Found"));
    QVERIFY(wizard->isVisible());
    QCOMPARE(bytesOf(orderPath.toStdString()), header);
    // The failed board is not noted as ordered either.
    QVERIFY(window->orderSession().orderedNames().empty());

    // Cancelling asks first. Yes closes both the wizard and the order session, while the failure
    // above left both open.
    m_prompter.messageAnswers = {QMessageBox::Yes};
    wizard->cancel();
    QCOMPARE(m_prompter.asked.back().text, QString("Do you want to end this order"));
    QVERIFY(!wizard->isVisible());
    QVERIFY(!window->orderSession().isOpen());
  }

  void f5TypedOnTheWindowListsNewFiles() {
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool is not installed");
    auto window = openWindow();
    window->activateWindow();
    // The key goes to whichever window has the focus, so this one must be active before it is
    // sent.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(window->model()->rowCount(), 3);
    writeBoard(m_folder / "later.kv5", kor::testing::shortboard(), "Later");
    // The key goes through the X server, as a user's key press does.
    QCOMPARE(QProcess::execute("xdotool", {"key", "F5"}), 0);
    // The key press arrives through the event loop some time after xdotool has ended, so the count
    // is polled until it reaches 4.
    QTRY_COMPARE(window->model()->rowCount(), 4);
  }

  // With plan and foil both shown, the outline stays above the foil for
  // long, wide and thick boards alike, and fills the width where it can.
  void thePreviewKeepsThePlanAboveTheFoil() {
    auto window = openWindow();
    for (int r = 0; r < window->model()->rowCount(); ++r) {
      // A low wide strip, a larger one and a nearly square picture: three boards at three sizes
      // make nine layouts.
      for (const QSize size : {QSize(900, 160), QSize(1300, 240), QSize(400, 300)}) {
        const auto layout = kor::qt::previewLayout(window->model()->board(r), size, {});
        QVERIFY(layout.scale > 0);
        // Pixel rows count downwards, so the plan lies above the foil when its bottom has the
        // smaller number. Touching is allowed.
        QVERIFY2(layout.planBottom <= layout.foilTop,
                 qPrintable(QString("%1 at %2x%3: %4 > %5")
                                .arg(QString::fromStdString(window->model()->board(r).fileName()))
                                .arg(size.width())
                                .arg(size.height())
                                .arg(layout.planBottom)
                                .arg(layout.foilTop)));
        QVERIFY(layout.xOffset >= 0);
      }
    }
  }

  void viewSwitchesKeepTheSelectionAndUnreadableFilesAreCounted() {
    auto window = openWindow();
    const int row = rowNamed(*window, "wave.kv5");
    window->selectRow(row);
    // The switches add up on one window, so the selection has to survive four changes in a row.
    // The key is passed as the message to tell which of them lost it.
    for (const char* key : {"Units", "MidPoint", "Entry", "Detail"}) {
      window->action(key)->trigger();
      QCOMPARE(window->selectedRows().size(), 1);
      QCOMPARE(window->model()->board(window->selectedRows().front()).fileName(),
               std::string("wave.kv5"));
      QVERIFY2(window->action("Copy")->isEnabled(), key);
      QVERIFY2(window->action("Measure")->isEnabled(), key);
    }
    // notes.kv5 is no board: the status bar says so and lists it on request.
    QLabel* unlisted = window->statusPanel("Unlisted");
    QVERIFY(unlisted->isVisible());
    QVERIFY(unlisted->text().contains("1 file not listed"));
    m_prompter.messageAnswers = {QMessageBox::Ok};
    window->showUnlisted();
    QCOMPARE(m_prompter.asked.back().title, QString("Unlisted Files"));
    QVERIFY(m_prompter.asked.back().text.contains("notes.kv5: "));
  }

  void lockShowsAndComesOffAgain() {
    auto window = openWindow();
    const int row = rowNamed(*window, "box.kv5");
    window->selectRow(row);
    // The action toggles: the first trigger makes the file read-only on disk and gives the row its
    // icon, the second undoes both.
    window->action("Lock")->trigger();
    QVERIFY(kor::files::isReadOnlyFile(m_folder / "box.kv5"));
    // Unsaved texts put an icon in this same place, so the test uses a board without edits.
    QVERIFY(!window->model()->index(row, 0).data(Qt::DecorationRole).isNull());
    QVERIFY(window->action("Lock")->isChecked());
    window->action("Lock")->trigger();
    QVERIFY(!kor::files::isReadOnlyFile(m_folder / "box.kv5"));
    QVERIFY(window->model()->index(row, 0).data(Qt::DecorationRole).isNull());
  }

  // OK in the dialog only keeps the texts in memory. They must outlast a refresh and a refused
  // change of folder, and reach the file only through saveChanges().
  void editedCommentsSurviveARefreshAndSaveOnlyThem() {
    auto window = openWindow();
    const fs::path file = m_folder / "short board.kv5";
    window->selectRow(rowNamed(*window, "short board.kv5"));
    const auto before = bytesOf(file);
    window->changeComments();
    auto* dialog = window->findChild<kor::qt::ChangeComments*>();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->file(), file);
    // The dialog stays with its file when the selection moves on.
    window->selectRow(rowNamed(*window, "box.kv5"));
    // The comments box holds several lines; the field's 255 characters are counted.
    QVERIFY(dialog->commentsBox()->height() > 3 * dialog->commentsBox()->fontMetrics().height());
    // 300 characters go in and 255 stay, the length of the field in the file.
    dialog->commentsBox()->setPlainText(QString(300, 'x'));
    QCOMPARE(dialog->commentsBox()->toPlainText().size(), 255);
    QCOMPARE(dialog->counter()->text(), QString("255 of 255 characters"));
    dialog->commentsBox()->setPlainText("Glassed heavy");
    dialog->okButton()->click();
    {
      // The row shows that it holds texts not saved yet.
      const QModelIndex name = window->model()->index(rowNamed(*window, "short board.kv5"), 0);
      QVERIFY(name.data(Qt::FontRole).value<QFont>().italic());
      QVERIFY(!name.data(Qt::DecorationRole).isNull());
      QVERIFY(name.data(Qt::ToolTipRole).toString().contains("not saved"));
    }

    window->refresh();
    // Leaving the folder with unsaved texts asks first; No stays.
    m_prompter.messageAnswers = {QMessageBox::No};
    window->openFolder(m_folder.parent_path());
    QCOMPARE(window->folder(), m_folder);
    const int row = rowNamed(*window, "short board.kv5");
    QCOMPARE(window->model()->index(row, kor::manager::kColComments).data().toString(),
             QString("Glassed heavy"));
    // Up to here the file is byte for byte as it was.
    QCOMPARE(bytesOf(file), before);

    window->selectRow(row);
    m_prompter.messageAnswers = {QMessageBox::Yes};
    window->saveChanges();
    const auto after = bytesOf(file);
    // Equal sizes are checked first, which also keeps before[i] within range in the loop below.
    QCOMPARE(after.size(), before.size());
    // The comment's 255 bytes end 18 bytes before kFileFormSize. For a form of N bytes they run
    // from N - 273 to N - 19, and each byte outside that range must be unchanged.
    const std::size_t commentAt = kor::board::kFileFormSize - 18 - 255;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (i < commentAt || i >= commentAt + 255) QCOMPARE(after[i], before[i]);
    }
    const auto saved = kor::board::ReadBoardFile(file);
    QCOMPARE(kor::board::getText(saved->record.CommentText), std::string("Glassed heavy"));
    QVERIFY(!window->catalogue().hasEdits());
    const QModelIndex clean = window->model()->index(rowNamed(*window, "short board.kv5"), 0);
    QVERIFY(!clean.data(Qt::FontRole).value<QFont>().italic());
  }

  void measureReportsTheBoardAndRefusesText() {
    auto window = openWindow();
    window->selectRow(rowNamed(*window, "box.kv5"));
    // The answers are used in order: the first measurement gets "100cm", the second gets text that
    // is no length and ends in the error message.
    m_prompter.inputAnswers = {QString("100cm"), QString("half way")};
    m_prompter.messageAnswers = {QMessageBox::Ok, QMessageBox::Ok};
    window->measureBoard();
    QCOMPARE(m_prompter.asked.back().title, QString("Dimension Scan"));
    QVERIFY(m_prompter.asked.back().text.contains("Width=50.00cm"));
    window->measureBoard();
    QCOMPARE(m_prompter.asked.back().title, QString("K.O.R. Error"));
  }

  void copyDetailsTakesTheSelectedCells() {
    auto window = openWindow();
    window->grid()->sortByColumn(kor::manager::kColFileName, Qt::AscendingOrder);
    auto* selection = window->grid()->selectionModel();
    // Only the length and width cells of the first two rows are selected. The copied text still
    // starts each line with the file name, so a pasted row can be told apart.
    selection->select(QItemSelection(window->model()->index(0, kor::manager::kColLength),
                                     window->model()->index(1, kor::manager::kColWidth)),
                      QItemSelectionModel::ClearAndSelect);
    window->copyDetails();
    const auto cell = [&](int row, int column) {
      return window->model()->index(row, column).data().toString();
    };
    using kor::manager::kColLength, kor::manager::kColWidth;
    // Tabs part the cells and CR LF the lines, with none after the last. The cells are compared
    // with the displayed texts, so the test holds in whichever units are shown.
    QCOMPARE(QApplication::clipboard()->text(),
             "File Name\tLength\tWidth\r\nbox.kv5\t" + cell(0, kColLength) + "\t" +
                 cell(0, kColWidth) + "\r\nshort board.kv5\t" + cell(1, kColLength) + "\t" +
                 cell(1, kColWidth));
  }

  void deletingSeveralAsksForEachAndSparesLockedFiles() {
    auto window = openWindow();
    window->grid()->sortByColumn(kor::manager::kColFileName, Qt::AscendingOrder);
    // The lock is set behind the window's back, so a refresh follows to let it see the change.
    QVERIFY(kor::files::setReadOnlyFile(m_folder / "short board.kv5", true).ok());
    window->refresh();
    window->grid()->selectAll();
    QVERIFY(!window->action("KOR")->isEnabled());
    QVERIFY(window->action("Delete")->isEnabled());
    // One answer for each row in name order: No keeps box.kv5, Ok closes the notice about the
    // locked short board.kv5, and Yes deletes wave.kv5.
    m_prompter.messageAnswers = {QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes};
    window->deleteFiles();
    QCOMPARE(m_prompter.asked.size(), std::size_t{3});
    QVERIFY(
        m_prompter.asked[0].text.endsWith(QString::fromStdString((m_folder / "box.kv5").string())));
    QCOMPARE(m_prompter.asked[1].title, QString("Read Only File"));
    QVERIFY(fs::exists(m_folder / "box.kv5"));
    QVERIFY(fs::exists(m_folder / "short board.kv5"));
    QVERIFY(!fs::exists(m_folder / "wave.kv5"));
    QCOMPARE(window->model()->rowCount(), 2);
  }

  // The folder tree's icons and type names never open a file (a kernel file
  // such as /proc/kmsg, read on the window's thread, waits for ever): seen by
  // the kernel's reports of opened files in the folder.
  void folderTreeIconsNeverOpenAFile() {
    // Neither this file nor the next has an extension, so telling their type from the contents
    // would mean opening them. The second even begins with the PNG signature.
    std::ofstream(m_folder / "README") << "plain text, no extension to tell its type\n";
    std::ofstream(m_folder / "picture") << "\x89PNG\r\n\x1a\n";
    fs::create_directory(m_folder / "sub");
    auto window = openWindow();
    auto* tree = window->findChild<QTreeView*>();
    QVERIFY(tree);
    auto* folders = qobject_cast<QFileSystemModel*>(tree->model());
    QVERIFY(folders);
    QVERIFY(folders->iconProvider());

    // Watching starts after the window has listed the folder, so its own reading of the boards is
    // not counted. IN_NONBLOCK lets the read loop below end when no events are left, instead of
    // waiting for more.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, m_folder.c_str(), IN_OPEN) >= 0);
    QStringList withoutIcon;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
      const QFileInfo info(QString::fromStdString(entry.path().string()));
      if (folders->iconProvider()->icon(info).isNull() ||
          folders->iconProvider()->type(info).isEmpty()) {
        // Names are collected and judged at the end, because a failing QVERIFY here would return
        // before the watch is closed.
        withoutIcon << info.fileName();
      }
    }
    // The tree's own gatherer looks at the folder's entries too.
    tree->expand(folders->index(QString::fromStdString(m_folder.string())));
    // Gives the tree's gatherer time to work through the folder before the events are read.
    QTest::qWait(200);

    QStringList opened;
    // The events are read in place through a cast pointer, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        // Listing the folder or expanding the tree opens directories, which is allowed, so only
        // events that name a plain file count.
        if (!(event->mask & IN_ISDIR) && event->len > 0) opened << QString(event->name);
        // Events vary in length: a fixed head, then len bytes of padded name. With a 16-byte head
        // and "README" padded to 16, the next event starts 32 bytes on.
        p += sizeof(inotify_event) + event->len;
      }
    }
    ::close(watch);
    QVERIFY2(opened.isEmpty(), qPrintable(opened.join(", ")));
    QVERIFY2(withoutIcon.isEmpty(), qPrintable(withoutIcon.join(", ")));
  }

  void printsTheCatalogueToPdf() {
    // Nine more boards join the three from init(), to make twelve.
    for (int i = 0; i < 9; ++i) {
      writeBoard(m_folder / ("more" + std::to_string(i) + ".kv5"), kor::testing::shortboard(),
                 "More");
    }
    auto window = openWindow();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = QString::fromStdString((m_folder / "catalogue.pdf").string());
    printer.setOutputFileName(pdf);
    window->printCatalogue(&printer);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The pages are counted in the raw bytes. "/Type /Page" is also found inside "/Type /Pages",
    // so those are taken off: two pages and one page tree give 3 - 1 = 2.
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Twelve boards do not fit one page: the header is printed again.
    QVERIFY(bytes.count("/Type /Page") - bytes.count("/Type /Pages") >= 2);
    QCOMPARE(window->statusPanel("Status")->text(), QString("Status: Idle"));
  }

  void detailRowsDrawOnlyTheVisibleRailPictures() {
    // With the three from init() this makes 63 rows, more than the grid can show at once.
    for (int i = 0; i < 60; ++i) {
      writeBoard(m_folder / ("many" + std::to_string(100 + i) + ".kv5"), kor::testing::shortboard(),
                 "Many");
    }
    auto window = openWindow();
    window->action("Detail")->trigger();
    QCOMPARE(window->model()->columnCount(), int(kor::manager::kDetailColumnCount));
    QTableView* grid = window->grid();
    // The rail columns must be in view, or the delegate would have nothing to paint.
    grid->scrollTo(window->model()->index(0, kor::manager::kColTailRail));
    // Lets paints still waiting from the switch and the scrolling happen before the count is
    // taken.
    QApplication::processEvents();
    const long before = window->railDelegate()->paintCount();
    // repaint() paints before it returns, so the difference in the counter belongs to this one
    // paint.
    grid->viewport()->repaint();
    const long drawn = window->railDelegate()->paintCount() - before;
    const int visibleRows = grid->rowAt(grid->viewport()->height() - 1) - grid->rowAt(0) + 1;
    QVERIFY(drawn > 0);
    // Allows five pictures a row and one row to spare. Ten visible rows may draw 55, while
    // painting all 63 rows would take 315.
    QVERIFY2(drawn <= 5L * (visibleRows + 1), qPrintable(QString::number(drawn)));
    // Were all rows visible, the limit above would prove nothing.
    QVERIFY(visibleRows < window->model()->rowCount());
  }
};

// Creates the application and runs the private slots as tests, calling init() before each. The
// helpers above are not slots, so they are not run as tests.
QTEST_MAIN(SpreedTest)
#include "spreed_test.moc"
