/*
 * Checks the catalogue session, which joins a folder's board list, the selection, the questions
 * put to the user and the order file. The fixture's tests work on real files in a temporary
 * folder: they select boards by name, queue the user's answers, run a command, and then look at
 * the disk, the questions asked and the returned Shown. Answers are used up in the order they were
 * queued, so that order must match the order of the questions. Questions pile up in prompts.asked
 * until a test clears it.
 */
#include "core/manager/catalogue_session.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/company/company_details.h"
#include "core/files/safe_file_writer.h"
#include "core/settings/memory_settings_store.h"
#include "tests/core/manager/manager_fixture.h"
#include "tests/core/printing/recording_pages.h"
#include "tests/support/scripted_prompts.h"
#include "tests/support/temp_folder.h"

namespace kor::manager {
namespace {

namespace fs = std::filesystem;
using kor::testing::readAll;
using prompts::Button;

// A folder of three boards (one with an upper-case extension), a board of
// the other pattern, a text file posing as a board and a board file cut
// short.
class CatalogueSessionTest : public ::testing::Test {
 protected:
  kor::testing::TempFolder folder;
  settings::MemorySettingsStore store;
  kor::testing::ScriptedPrompts prompts;
  // Must stay below store and prompts, which it is built from: members are built in the order they
  // are declared and destroyed in reverse. Answers queued later in prompts still reach the
  // session.
  CatalogueSession session{store, prompts};

  void SetUp() override {
    testing::writeBoard(folder / "box.kv5", kor::testing::boxBoard(), "Box");
    testing::writeBoard(folder / "short board.kv5", kor::testing::shortboard(), "Short");
    testing::writeBoard(folder / "wave.KV5", kor::testing::waveBoard(), "Wave");
    testing::writeBoard(folder / "fish.kvb", kor::testing::shortboard(), "Fish");
    std::ofstream(folder / "notes.kv5") << "not a board";
    const auto whole = readAll(folder / "box.kv5");
    // The first 600 bytes of a real board file, so its beginning is right and only the end is
    // missing.
    kor::testing::writeAll(folder / "cut.kv5", std::span(whole).first(600));
    // A fatal failure in SetUp keeps the test body from running, so no test starts on an unopened
    // folder.
    ASSERT_TRUE(session.openFolder(folder.path()).done);
  }

  // The file names in the grid's present row order, which a sort, a new pattern or a refresh can
  // change.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (int r = 0; r < session.rowCount(); ++r) out.push_back(session.board(r).fileName());
    return out;
  }
  // Looks the rows up afresh at each call, since a row number holds only until the list next
  // changes. The names must be listed at that moment, because what rowOf returns goes to select
  // unchecked.
  void selectNamed(const std::vector<std::string>& wanted) {
    std::vector<int> rows;
    for (const auto& name : wanted) rows.push_back(session.rowOf(folder / name));
    (void)session.select(rows);
  }
  std::vector<std::string> selectedNames() const {
    std::vector<std::string> out;
    for (int row : session.selectedRows()) out.push_back(session.board(row).fileName());
    return out;
  }
};

TEST_F(CatalogueSessionTest, ListsThePatternsBoardsAndTellsWhyTheOthersAreNot) {
  // No pattern has been set yet: the kv5 boards are listed whatever the case of their extension,
  // and fish.kvb is not. The top row starts out selected.
  EXPECT_EQ(names(), (std::vector<std::string>{"box.kv5", "short board.kv5", "wave.KV5"}));
  EXPECT_EQ(selectedNames(), std::vector<std::string>{"box.kv5"});
  EXPECT_EQ(session.boardCountText(), "Number of boards is 3");
  // The text file and the cut-short board are counted, not listed.
  EXPECT_EQ(session.unlistedText(), "2 files not listed");
  (void)session.showUnlisted();
  ASSERT_EQ(prompts.asked.size(), 1u);
  // One message holds all the reasons, with each file's name at the start of a line, which the
  // leading newline in the search checks.
  EXPECT_NE(prompts.asked[0].text.find("\ncut.kv5: "), std::string::npos);
  EXPECT_NE(prompts.asked[0].text.find("\nnotes.kv5: "), std::string::npos);

  // Shown tells the caller which parts of the window have changed. Here the rows change, and the
  // selection too, as box.kv5 is no longer listed.
  const Shown other = session.setPattern("*.KVB");
  EXPECT_TRUE(other.has(kShowRows) && other.has(kShowSelection));
  EXPECT_EQ(names(), std::vector<std::string>{"fish.kvb"});
  (void)session.setPattern("*.kv5; *.kvb");
  // Three kv5 boards and one kvb board; the two broken files match the pattern as well but get no
  // row.
  EXPECT_EQ(session.rowCount(), 4);

  // The listing prints in the grid's order, the broken files left out.
  kor::testing::RecordingPages pages(2300, 3300, 300);
  ASSERT_TRUE(session.printCatalogue(pages));
  EXPECT_FALSE(pages.pages().empty());
}

TEST_F(CatalogueSessionTest, TheSelectionStaysOnItsBoardsThroughSortsRefreshesAndViews) {
  selectNamed({"wave.KV5", "box.kv5"});
  const std::vector<std::string> chosen{"box.kv5", "wave.KV5"};
  (void)session.sortBy({kColVolume, true});
  // The true in sortBy asks for descending order, so volumes may stay equal but not rise from one
  // row to the next.
  for (int r = 1; r < session.rowCount(); ++r) {
    EXPECT_GE(session.board(r - 1).volume, session.board(r).volume);
  }
  // How the volumes order the two boards is not the point here, so the names are sorted before
  // they are compared.
  std::vector<std::string> selected = selectedNames();
  std::sort(selected.begin(), selected.end());
  EXPECT_EQ(selected, chosen);

  (void)session.sortBy({kColDescription, false});
  // The descriptions Box, Short and Wave sort just as the file names do.
  EXPECT_EQ(names(), (std::vector<std::string>{"box.kv5", "short board.kv5", "wave.KV5"}));
  EXPECT_EQ(selectedNames(), chosen);
  // A refresh and a new view keep the sort and the selection.
  (void)session.sortBy({kColDescription, true});
  (void)session.refresh();
  CatalogueView detail;
  detail.detail = true;
  (void)session.setView(detail);
  EXPECT_EQ(names(), (std::vector<std::string>{"wave.KV5", "short board.kv5", "box.kv5"}));
  EXPECT_EQ(selectedNames(), (std::vector<std::string>{"wave.KV5", "box.kv5"}));
  EXPECT_FALSE(session.oneSelected());
  EXPECT_TRUE(session.anySelected());
  // Another folder starts at its top row.
  fs::create_directory(folder / "more");
  testing::writeBoard(folder / "more" / "a.kv5", kor::testing::shortboard());
  (void)session.openFolder(folder / "more");
  EXPECT_EQ(selectedNames(), std::vector<std::string>{"a.kv5"});
}

TEST_F(CatalogueSessionTest, CopyWritesTheChosenFileAndRefusesToCopyOntoItself) {
  selectNamed({"short board.kv5"});
  // The answer to the file dialog is the path to copy to.
  prompts.files = {prompts::FileAnswer{(folder / "copy.kv5").string()}};
  EXPECT_TRUE(session.copySelected().done);
  EXPECT_EQ(readAll(folder / "copy.kv5"), readAll(folder / "short board.kv5"));
  EXPECT_GE(session.rowOf(folder / "copy.kv5"), 0);
  // The copy sorts before its source, which moves from row 1 to row 2, so a selection kept by row
  // number would now be on the wrong board.
  EXPECT_EQ(selectedNames(), std::vector<std::string>{"short board.kv5"});

  // Cleared so that titles() and asked[1] speak of the second copy alone.
  prompts.asked.clear();
  prompts.files = {prompts::FileAnswer{(folder / "short board.kv5").string()}};
  prompts.answers = {Button::Ok};
  EXPECT_FALSE(session.copySelected().done);
  ASSERT_EQ(prompts.titles(), (std::vector<std::string>{"Copy File To", "File Error"}));
  // rfind from position 0 can match only at the start of the text, so more may follow this
  // sentence.
  EXPECT_EQ(prompts.asked[1].text.rfind("A file cannot be copied onto itself.", 0), 0u);
}

TEST_F(CatalogueSessionTest, DeleteAsksForEachFileSparesLockedOnesAndReportsAVanishedOne) {
  // Locked behind the session's back, so a refresh follows to bring the listing up to date.
  ASSERT_TRUE(files::setReadOnlyFile(folder / "short board.kv5", true));
  (void)session.refresh();
  selectNamed({"box.kv5", "short board.kv5", "wave.KV5"});
  // One answer a board, in row order: No keeps box.kv5, Ok closes the notice about the locked
  // short board, and Yes deletes wave.KV5. The locked board gets the notice in place of the
  // question.
  prompts.answers = {Button::No, Button::Ok, Button::Yes};
  // The result is not done even though one of the three files was deleted.
  EXPECT_FALSE(session.deleteSelected().done);
  EXPECT_EQ(prompts.titles(),
            (std::vector<std::string>{"Deleting Board", "Read Only File", "Deleting Board"}));
  EXPECT_EQ(prompts.asked[0].text,
            "Are you sure you want to delete file " + (folder / "box.kv5").string());
  EXPECT_TRUE(fs::exists(folder / "box.kv5"));
  EXPECT_TRUE(fs::exists(folder / "short board.kv5"));
  EXPECT_FALSE(fs::exists(folder / "wave.KV5"));
  // The deleted board leaves the list without a refresh from the test.
  EXPECT_EQ(session.rowCount(), 2);

  // Gone behind the listing's back: the file error names it; Abort ends.
  selectNamed({"box.kv5"});
  fs::remove(folder / "box.kv5");
  prompts.asked.clear();
  prompts.answers = {Button::Yes, Button::Abort};
  EXPECT_FALSE(session.deleteSelected().done);
  ASSERT_EQ(prompts.titles(), (std::vector<std::string>{"Deleting Board", "File Error"}));
  EXPECT_NE(prompts.asked[1].text.find((folder / "box.kv5").string()), std::string::npos);
  EXPECT_EQ(prompts.asked[1].buttons, Button::Abort | Button::Retry | Button::Ignore);
}

TEST_F(CatalogueSessionTest, LockTogglesTheFileAndReportsAFileThatIsGone) {
  selectNamed({"box.kv5"});
  const Shown locked = session.toggleLock();
  // The lock is part of a board's attributes cell, so the cells have to be shown again.
  EXPECT_TRUE(locked.done && locked.has(kShowCells) && locked.has(kShowCommands));
  EXPECT_TRUE(files::isReadOnlyFile(folder / "box.kv5"));
  EXPECT_TRUE(session.selectedLocked());
  EXPECT_TRUE(session.toggleLock().done);
  EXPECT_FALSE(session.selectedLocked());

  // No refresh follows, so the row is still there and selected when the toggle finds the file
  // missing.
  fs::remove(folder / "box.kv5");
  prompts.answers = {Button::Ok};
  EXPECT_FALSE(session.toggleLock().done);
  EXPECT_EQ(prompts.titles(), std::vector<std::string>{"File Error"});
}

TEST_F(CatalogueSessionTest, SaveWritesTheEditedTextsAndRefusesALockedFile) {
  const fs::path file = folder / "short board.kv5";
  selectNamed({"short board.kv5"});
  // The texts are held in the catalogue until a save. The grid shows them at once, which the next
  // check reads from the comments cell.
  EXPECT_TRUE(session.setEditedTexts(file, {"Thruster", "Glassed heavy"}).has(kShowCells));
  const int row = session.rowOf(file);
  EXPECT_EQ(session.cellText(row, kColComments), "Glassed heavy");
  // Leaving the folder with unsaved texts asks; No stays.
  prompts.answers = {Button::No};
  // The parent folder exists, so it is the answer No that stops the move, not a bad path.
  EXPECT_FALSE(session.openFolder(folder.path().parent_path()).done);
  EXPECT_EQ(session.folder(), folder.path());

  ASSERT_TRUE(files::setReadOnlyFile(file, true));
  const auto before = readAll(file);
  prompts.asked.clear();
  // Yes agrees to the save and Ok closes the notice: the question comes before the session reports
  // the lock.
  prompts.answers = {Button::Yes, Button::Ok};
  EXPECT_FALSE(session.saveSelected().done);
  ASSERT_EQ(prompts.titles(), (std::vector<std::string>{"Saving Changes Board", "Read Only File"}));
  EXPECT_EQ(prompts.asked[1].text, kCannotSaveReadOnly);
  EXPECT_EQ(readAll(file), before);
  // A refused save keeps the typed texts, so the same save can succeed below once the lock is off.
  EXPECT_TRUE(session.catalogue().hasEdits());

  ASSERT_TRUE(files::setReadOnlyFile(file, false));
  prompts.answers = {Button::Yes};
  EXPECT_TRUE(session.saveSelected().done);
  const auto saved = board::ReadBoardFile(file);
  ASSERT_TRUE(saved.ok());
  EXPECT_EQ(board::getText(saved->record.BoardName), "Thruster");
  EXPECT_EQ(board::getText(saved->record.CommentText), "Glassed heavy");
  EXPECT_FALSE(session.catalogue().hasEdits());
  EXPECT_EQ(selectedNames(), std::vector<std::string>{"short board.kv5"});
  // Nothing is unsaved any more, so closing is allowed with no answer queued.
  EXPECT_TRUE(session.mayClose());
}

TEST_F(CatalogueSessionTest, TheDesignerStartsOnOneBoardAndAFailedStartIsTold) {
  std::vector<ProgramStart> started;
  bool starts = true;
  // Records each request instead of starting a program. It captures starts by reference, so
  // setting that to false further down makes the next start fail.
  const auto starter = [&](const ProgramStart& start) {
    started.push_back(start);
    return starts;
  };
  selectNamed({"box.kv5", "wave.KV5"});
  EXPECT_FALSE(session.startDesigner("/opt/kor", starter).done);
  EXPECT_EQ(prompts.asked.back().text, "You can only start K.O.R. using a single board");

  selectNamed({"wave.KV5"});
  prompts.answers = {Button::Yes};
  EXPECT_TRUE(session.startDesigner("/opt/kor", starter).done);
  // A single entry shows that the attempt with two boards was turned down before it reached the
  // starter.
  ASSERT_EQ(started.size(), 1u);
  // The program's path is the given folder plus KOR98, and its one argument is the full path of
  // the board.
  EXPECT_EQ(started[0], (ProgramStart{"/opt/kor/KOR98", {(folder / "wave.KV5").string()}}));

  starts = false;
  // Yes agrees to the start; Ok closes the message that follows when the starter returns false.
  prompts.answers = {Button::Yes, Button::Ok};
  EXPECT_FALSE(session.startDesigner("/opt/kor", starter).done);
  EXPECT_EQ(prompts.asked.back().text, "The K.O.R. Designer could not be started.");
}

TEST_F(CatalogueSessionTest, AnOrderTakesTheBoardOnceAndAnUnreadableBoardLeavesItAsItWas) {
  company::CompanyDetails shop{};
  // The order takes its header name from these stored details, as the check on the order file
  // shows.
  shop[company::kCompanyName] = "Surf Co";
  ASSERT_TRUE(company::writeCompanyDetails(store, shop));
  selectNamed({"box.kv5"});
  const fs::path orderFile = folder / "order.MBQ";
  prompts.files = {prompts::FileAnswer{orderFile.string()}};
  const Shown opened = session.orderSelected({});
  EXPECT_TRUE(opened.done && opened.has(kShowOrderWizard));
  EXPECT_EQ(session.orderBoard(), folder / "box.kv5");
  EXPECT_EQ(session.statusText(), "Status: Idle   Order: order.MBQ");

  prompts.answers = {Button::Ok};
  // Zero is turned down with a message that uses up the Ok; 2 then passes with no answer queued.
  EXPECT_FALSE(session.acceptNumberOff("0"));
  EXPECT_EQ(prompts.asked.back().title, kOrderTitle);
  EXPECT_TRUE(session.acceptNumberOff("2"));
  OrderForm form;
  form.numberOff = "2";
  std::tm now{};
  now.tm_year = 127;
  now.tm_mday = 4;
  prompts.answers = {Button::No};  // not the last board
  EXPECT_TRUE(session.finishOrderBoard(form, now).done);
  // No keeps the order open for more boards, yet the entry is already in the file, which is read
  // back next.
  EXPECT_TRUE(session.order().isOpen());
  auto order = readOrderFile(orderFile);
  ASSERT_TRUE(order.ok());
  EXPECT_EQ(order->header.name, "Surf Co");
  ASSERT_EQ(order->entries.size(), 1u);
  EXPECT_EQ(order->entries[0].numberOff, 2);

  // The same board again asks first; No orders nothing.
  prompts.answers = {Button::No};
  EXPECT_FALSE(session.orderSelected({}).done);
  EXPECT_EQ(prompts.asked.back().text, kOrderAgainQuestion);

  selectNamed({"wave.KV5"});
  // The order is still open, so this board joins it without a new answer for the order file.
  EXPECT_TRUE(session.orderSelected({}).done);
  const auto written = readAll(orderFile);
  // The board goes missing between the start of its order and the finish. The order file must then
  // hold the same bytes as before, with no half-made entry.
  fs::remove(folder / "wave.KV5");
  prompts.answers = {Button::Ok};
  EXPECT_FALSE(session.finishOrderBoard(form, now).done);
  EXPECT_EQ(prompts.asked.back().text.rfind("File Not Found", 0), 0u);
  EXPECT_EQ(readAll(orderFile), written);
  // The failed board left the order open; this Yes answers the cancel, which closes it.
  prompts.answers = {Button::Yes};
  EXPECT_TRUE(session.cancelOrderBoard().done);
  EXPECT_FALSE(session.order().isOpen());
}

TEST(CatalogueColumns, AreFoundByTheirTitlesInAnyCase) {
  EXPECT_EQ(columnNamed("Volume"), kColVolume);
  EXPECT_EQ(columnNamed("file name"), kColFileName);
  EXPECT_EQ(columnNamed("widest point position"), kColWidestPosition);
  // A title that fits no column gives a result that tests false instead of falling back to some
  // column.
  EXPECT_FALSE(columnNamed("Colour"));
}

}  // namespace
}  // namespace kor::manager
