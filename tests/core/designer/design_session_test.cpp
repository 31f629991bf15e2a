// The design session's flows without a window: opening up to ten boards,
// closing one from the middle, Save As, leaving with a changed board, Undo
// and Redo, and the enabled commands on the way. Boards are real files in a
// temporary folder, written by the board encoder; the boxes are answered by a
// script.

#include "core/designer/design_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "core/board/file_error.h"
#include "core/board/foil_angles.h"
#include "core/designer/command_table.h"
#include "core/designer/measure_board.h"
#include "core/designer/scan_rocker_lift.h"
#include "core/designer/show_board_in_panels.h"
#include "core/designer/view_fit.h"
#include "core/settings/memory_settings_store.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/curve_control.h"
#include "core/shapelib/rocker_length.h"
#include "core/shapelib/volume_library.h"
#include "core/units/length_format.h"
#include "core/units/length_parse.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

namespace fs = std::filesystem;

// Stands in for the boxes a user would answer. Replies are taken from the front of three queues,
// one queue for each kind of reply, and an empty queue counts as Cancel, so a test that scripts
// too few replies ends in the cancel path rather than hanging. All kinds of boxes are logged in
// one list, which therefore shows the order in which the session asked.
class ScriptedPrompts : public SessionPrompts {
 public:
  // Tests set these queues by assignment, which also drops replies left over from an earlier step.
  // Adding to the end instead would let an old reply answer the next box.
  std::deque<Button> answers;
  std::deque<std::optional<std::string>> texts;
  std::deque<std::optional<FileAnswer>> files;
  // Input and file boxes are logged with no buttons and MessageIcon::None, so an icon check can
  // tell them from message boxes. For a file box the text field holds the filter.
  std::vector<Question> asked;
  std::vector<std::string> statuses;

  Button ask(const Question& question) override {
    asked.push_back(question);
    if (answers.empty()) return Button::Cancel;
    const Button answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                     const std::string&) override {
    asked.push_back({title, prompt, 0, MessageIcon::None});
    // A nullopt placed in the queue and an empty queue give the same result, a cancelled box.
    // Tests script the nullopt when they want the cancel to be explicit.
    if (texts.empty()) return std::nullopt;
    auto answer = texts.front();
    texts.pop_front();
    return answer;
  }
  std::optional<FileAnswer> askOpenFile(const FileQuestion& question) override {
    return nextFile(question);
  }
  std::optional<FileAnswer> askSaveFile(const FileQuestion& question) override {
    return nextFile(question);
  }
  void status(std::string_view text) override { statuses.emplace_back(text); }

  std::vector<MessageIcon> icons() const {
    std::vector<MessageIcon> out;
    for (const Question& q : asked) out.push_back(q.icon);
    return out;
  }
  std::vector<std::string> titles() const {
    std::vector<std::string> out;
    for (const Question& q : asked) out.push_back(q.title);
    return out;
  }

 private:
  std::optional<FileAnswer> nextFile(const FileQuestion& question) {
    // The question is logged before the queue is looked at, so a cancelled file box is counted
    // too.
    asked.push_back({question.title, question.filter, 0, MessageIcon::None});
    if (files.empty()) return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
  }
};

// The disk, with writes that fail while `failWrites` is on.
class FlakyDisk : public DiskBoardFiles {
 public:
  // Affects write alone. Loading still goes to the real disk, so a board can be opened and then
  // fail to save.
  bool failWrites = false;
  Status write(const std::filesystem::path& path, const board::BoardRecord& record) override {
    if (failWrites) return board::fileError(board::FileErrorKind::DiskError);
    return DiskBoardFiles::write(path, record);
  }
};

class DesignSessionTest : public ::testing::Test {
 protected:
  DesignSessionTest()
      // The boards lie in the user's folder, beside the program's own one.
      : session({&disk, &prompts, &store, "tester", (folder / "program").string(),
                 folder.path().string(), "KOR98"}) {}

  // Writes the standard wave board under another name and returns its path. It calls the encoder
  // directly and not through `disk`, so failWrites does not affect it. Boards made here differ
  // only in their name, which lets a test compare a field of one with the same field of another.
  std::string writeBoard(const std::string& fileName, const std::string& name) {
    board::BoardRecord record = testing::waveBoard();
    board::setText(record.BoardName, name);
    const std::string path = (folder / fileName).string();
    EXPECT_TRUE(board::WriteBoardFile(path, record));
    return path;
  }
  // Opens b1.KV5, b2.KV5 and so on, named "Board 1", "Board 2", and leaves the last one current.
  // Each board gets one recalculation, so its history has a starting snapshot that a later change
  // can be undone to. A failed ASSERT in here leaves this helper but not the test that called it.
  void openBoards(int count) {
    for (int i = 1; i <= count; ++i) {
      const Shown shown =
          session.open(OpenSource::CommandLine,
                       writeBoard("b" + std::to_string(i) + ".KV5", "Board " + std::to_string(i)));
      ASSERT_TRUE(shown.done);
      recalculate();
    }
  }
  // The window's recalculation: panels read, board marked, snapshot taken.
  void recalculate() {
    // The end call follows at once because there is no drawing to do between the two. The begin
    // call has to succeed first, otherwise the helper returns without ending anything.
    ASSERT_TRUE(session.beginRecalculation());
    session.endRecalculation(true);
  }
  // Makes one undoable change, 2.0 on the third plan width. The record is edited directly, so the
  // panels must be filled from it before the recalculation reads them back; with the old panel
  // values the edit could be overwritten. The recalculation then puts the change into the history.
  void changeCurrentBoard() {
    session.currentBoard()->PlanWidth[2] += 2.0f;
    session.showBoardInPanels();
    recalculate();
  }
  std::string currentName() { return board::getText(session.currentBoard()->BoardName); }

  kor::testing::TempFolder folder;
  FlakyDisk disk;
  ScriptedPrompts prompts;
  settings::MemorySettingsStore store;
  DesignSession session;
};

// Slots are counted from 0, so ten boards give a last index of 9. With the list full the open
// command is disabled, and an open that is tried anyway comes back not done, without a box and
// without touching the list.
TEST_F(DesignSessionTest, TenBoardsOpenAndTheEleventhIsRefused) {
  EXPECT_TRUE(session.commandStates().file.open);
  EXPECT_FALSE(session.commandStates().boardCommands);
  openBoards(10);
  EXPECT_EQ(session.boards().LastIndex(), 9);
  EXPECT_EQ(session.boards().CurrentIndex(), 9);
  EXPECT_FALSE(session.commandStates().file.open);
  EXPECT_TRUE(session.commandStates().file.close);
  const Shown eleventh = session.open(OpenSource::CommandLine, writeBoard("b11.KV5", "Board 11"));
  EXPECT_FALSE(eleventh.done);
  EXPECT_EQ(session.boards().LastIndex(), 9);
  EXPECT_TRUE(prompts.asked.empty());
  // The recent list keeps four names, newest first. b10 is still at the front, which shows that
  // the refused b11 was not added.
  EXPECT_EQ(session.recentFiles().count(), 4);
  EXPECT_EQ(session.recentFiles().entries()[0].fileName(), (folder / "b10.KV5").string());
}

TEST_F(DesignSessionTest, OpeningNamesWhatToShowAndTakesTheBoardsPath) {
  const std::string path = writeBoard("Gun.KV5", "Big Wave Gun");
  // The blanks around the path imitate an untidy command line. The path kept in the slot and in
  // the settings must equal the trimmed one.
  const Shown shown = session.open(OpenSource::CommandLine, "  " + path + " ");
  ASSERT_TRUE(shown.done);
  for (Refresh r : {kRefreshPanels, kRefreshView, kRefreshCaption, kRefreshBoardsMenu,
                    kRefreshRecentMenu, kRefreshCommands}) {
    EXPECT_TRUE(shown.has(r)) << r;
  }
  EXPECT_EQ(session.boards().current()->path, path);
  EXPECT_EQ(session.boards().captionText(), "K.O.R. Designer '98' -[Big Wave Gun]");
  // A default PanelValues is the state without a board, so being different from it means the
  // panels were filled.
  EXPECT_NE(session.panelValues(), PanelValues{});
  EXPECT_EQ(store.get("K.O.R. Designer '98'", "Recent Files", "File 1", ""), path);
  EXPECT_EQ(prompts.statuses.front(), "Loading Board Details");
  // The last status is an empty text, which takes the loading message off the status bar again.
  EXPECT_EQ(prompts.statuses.back(), "");
}

TEST_F(DesignSessionTest, AMissingFileAsksAndPlacesNoBoard) {
  prompts.answers = {Button::Ok};
  const Shown shown = session.open(OpenSource::CommandLine, (folder / "none.KV5").string());
  EXPECT_FALSE(shown.done);
  EXPECT_TRUE(session.boards().empty());
  // Exactly one box: the Ok reply ends the attempt and no second question follows.
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0].title, "File Error");
}

// Index 2 is "Board 3". Closing it moves boards 4 and 5 down one slot, so the last index goes from
// 4 to 3, and the first board becomes current, not the one that moved into slot 2. A board is
// still left, so the panels are refreshed rather than cleared.
TEST_F(DesignSessionTest, ClosingBoardThreeOfFiveCompactsTheSlots) {
  openBoards(5);
  ASSERT_TRUE(session.selectBoard(2).done);
  EXPECT_EQ(currentName(), "Board 3");
  const Shown shown = session.close();
  ASSERT_TRUE(shown.done);
  EXPECT_TRUE(shown.has(kRefreshBoardsMenu));
  EXPECT_TRUE(shown.has(kRefreshPanels));
  EXPECT_FALSE(shown.has(kRefreshCleared));
  EXPECT_EQ(session.boards().LastIndex(), 3);
  const std::vector<std::string> expected = {"1: Board 1", "2: Board 2", "3: Board 4",
                                             "4: Board 5"};
  for (int k = 0; k < 4; ++k) {
    // "1: Board 1" is 10 characters long. Cutting the menu text there leaves whatever follows the
    // name out of the comparison.
    EXPECT_EQ(session.boards().boardsMenuText(k).substr(0, 10), expected[k]);
  }
  // The slot the closed board leaves is taken by the board that was after it.
  EXPECT_EQ(session.boards().CurrentIndex(), 0);
  EXPECT_TRUE(prompts.asked.empty());  // unchanged boards close without a question
}

// With no board left there is nothing to redraw, so the result asks for clearing instead of a view
// refresh, the panel values return to their default and the commands that need a board are off.
TEST_F(DesignSessionTest, ClosingTheLastBoardClearsWhatIsShown) {
  openBoards(1);
  const Shown shown = session.close();
  ASSERT_TRUE(shown.done);
  EXPECT_TRUE(shown.has(kRefreshCleared));
  EXPECT_FALSE(shown.has(kRefreshView));
  EXPECT_EQ(session.panelValues(), PanelValues{});
  const CommandStates states = session.commandStates();
  EXPECT_FALSE(states.boardCommands);
  EXPECT_FALSE(states.file.save);
  EXPECT_FALSE(states.undo || states.redo);
}

// Runs the same close with three scripts and checks both the board list and the file on disk. In
// the last script Yes accepts saving and the No after it answers the follow-up question by keeping
// the same name, so the change must turn up in the original file.
TEST_F(DesignSessionTest, ClosingAChangedBoard) {
  struct Case {
    const char* name;
    std::vector<Button> answers;
    bool closed;
    bool saved;
  };
  const Case cases[] = {
      {"cancel keeps it", {Button::Cancel}, false, false},
      {"no closes without saving", {Button::No}, true, false},
      {"yes, same name, saves and closes", {Button::Yes, Button::No}, true, true},
  };
  for (const Case& c : cases) {
    openBoards(1);
    // Path and width are copied before the close, because a successful close removes the slot they
    // are read from.
    const std::string path = session.boards().current()->path;
    changeCurrentBoard();
    const float changedWidth = session.currentBoard()->PlanWidth[2];
    prompts.answers.assign(c.answers.begin(), c.answers.end());
    prompts.asked.clear();
    const Shown shown = session.close();
    EXPECT_EQ(shown.done, c.closed) << c.name;
    EXPECT_EQ(session.boards().empty(), c.closed) << c.name;
    EXPECT_EQ(prompts.asked.at(0).title, "Save Changes") << c.name;
    const auto onDisk = board::LoadBoardFile(path);
    ASSERT_TRUE(onDisk) << c.name;
    // The comparison is exact: a saved file must give back the very same float, and an unsaved one
    // still holds the width without the added 2.0.
    EXPECT_EQ(onDisk->PlanWidth[2] == changedWidth, c.saved) << c.name;
    if (!c.closed) (void)session.close();  // unchanged answer script: Cancel
    // Empties the list so that the next case starts with its board in slot 0. The reply is set
    // again on each turn because a close uses it up. The loop ends only if closing with No really
    // removes the board.
    while (!session.boards().empty()) {
      prompts.answers = {Button::No};
      (void)session.close();
    }
  }
}

TEST_F(DesignSessionTest, SaveAsWritesTheNewFileWithTheDescription) {
  openBoards(1);
  changeCurrentBoard();
  const std::string copy = (folder / "Copy.KV5").string();
  prompts.texts = {std::string("  Renamed board  ")};
  prompts.files = {FileAnswer{copy, true}};
  const Shown shown = session.saveAs();
  ASSERT_TRUE(shown.done);
  EXPECT_TRUE(shown.has(kRefreshCaption));
  EXPECT_TRUE(shown.has(kRefreshBoardsMenu));
  // The new name was chosen in the save dialog: no "Create File?" after it.
  EXPECT_EQ(prompts.titles(),
            (std::vector<std::string>{"Enter a description of the board", "Save Board As"}));
  EXPECT_EQ(session.boards().current()->path, copy);
  // The new file heads the recent files.
  EXPECT_TRUE(shown.has(kRefreshRecentMenu));
  EXPECT_EQ(session.recentFiles().entries().front().fileName(), copy);
  EXPECT_EQ(session.boards().captionText(), "K.O.R. Designer '98' -[Renamed board]");
  const auto onDisk = board::LoadBoardFile(copy);
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(board::getText(onDisk->BoardName).substr(0, 13), "Renamed board");
  EXPECT_TRUE(board::isReadOnlyFile(copy));
  // Saved: the board counts as unchanged, so closing asks nothing.
  prompts.asked.clear();
  EXPECT_TRUE(session.close().done);
  EXPECT_TRUE(prompts.asked.empty());
}

// A blank shipped in the program's folder is never written over: Save asks
// for a new name, and the blank stays as it was.
TEST_F(DesignSessionTest, SavingAShippedBlankAsksForANewName) {
  const fs::path shipped = folder / "program" / "Blanks";
  fs::create_directories(shipped);
  SessionSetup setup{
      &disk, &prompts, &store, "tester", (folder / "program").string(), folder.path().string()};
  DesignSession withBlanks(setup);
  const std::string blank = (shipped / "Gun.KVB").string();
  ASSERT_TRUE(board::WriteBoardFile(blank, testing::waveBoard()));
  const auto before = board::LoadBoardFile(blank);
  ASSERT_TRUE(withBlanks.open(OpenSource::CommandLine, blank).done);
  withBlanks.currentBoard()->PlanWidth[2] += 2.0f;

  const std::string mine = (folder / "My gun.KV5").string();
  prompts.texts = {std::string("My gun")};
  prompts.files = {FileAnswer{mine, false}};
  ASSERT_TRUE(withBlanks.save().done);
  EXPECT_EQ(prompts.titles(),
            (std::vector<std::string>{"Enter a description of the board", "Save Board As"}));
  EXPECT_EQ(withBlanks.boards().current()->path, mine);
  EXPECT_EQ(board::LoadBoardFile(blank)->PlanWidth, before->PlanWidth);
  EXPECT_EQ(board::LoadBoardFile(mine)->PlanWidth[2], before->PlanWidth[2] + 2.0f);
  // The saved copy is the user's own: Save writes it in place from now on.
  prompts.asked.clear();
  ASSERT_TRUE(withBlanks.save().done);
  EXPECT_TRUE(prompts.asked.empty());
}

// The first filter of Open lists every kind of board file at once.
TEST_F(DesignSessionTest, OpenListsEveryBoardFileKindFirst) {
  (void)session.open(OpenSource::Dialog, "");
  ASSERT_FALSE(prompts.asked.empty());
  const std::string& filter = prompts.asked.back().text;
  const std::string first = filter.substr(0, filter.find('|', filter.find('|') + 1));
  for (const char* kind : {"*.KV5", "*.KVB", "*.KV4", "*.BRD"}) {
    EXPECT_NE(first.find(kind), std::string::npos) << kind << " in " << first;
  }
}

TEST_F(DesignSessionTest, AFailedWriteKeepsTheBoardChanged) {
  openBoards(1);
  changeCurrentBoard();
  disk.failWrites = true;
  // Retry runs the write a second time, which fails as well, and Abort gives up. That makes two
  // boxes, and the history must still suggest a save because nothing reached the disk.
  prompts.answers = {Button::Retry, Button::Abort};
  EXPECT_FALSE(session.save().done);
  ASSERT_EQ(prompts.asked.size(), 2u);
  EXPECT_EQ(prompts.asked[0].buttons, Button::Abort | Button::Retry | Button::Ignore);
  EXPECT_TRUE(session.boards().current()->history.SuggestSave(*session.currentBoard()));
  disk.failWrites = false;
  EXPECT_TRUE(session.save().done);
  EXPECT_FALSE(session.boards().current()->history.SuggestSave(*session.currentBoard()));
}

// The changed board is deliberately not the current one: the user stands on index 2 while index 1
// has the change. Exit has to find it, name it in the question and, after Cancel, return to index
// 2.
TEST_F(DesignSessionTest, ExitWithAChangedBoardAndCancelKeepsEverythingOpen) {
  openBoards(3);
  ASSERT_TRUE(session.selectBoard(1).done);
  changeCurrentBoard();
  ASSERT_TRUE(session.selectBoard(2).done);
  prompts.answers = {Button::Cancel};
  const Shown shown = session.exit();
  EXPECT_FALSE(shown.done);
  EXPECT_FALSE(shown.has(kRefreshEnd));
  EXPECT_EQ(session.boards().LastIndex(), 2);
  EXPECT_EQ(session.boards().CurrentIndex(), 2);  // back where the user was
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0].title, "Exiting K.O.R. Designer");
  EXPECT_EQ(prompts.asked[0].text,
            "The Board Described as 'Board 2' has changed, do you wish to save the changes?");

  // Not saving it and confirming the end ends the program.
  prompts.answers = {Button::No, Button::Ok};
  EXPECT_TRUE(session.exit().has(kRefreshEnd));
}

// The replies go in order to the error message, the offer to save and the failed write. Abort at
// the write leaves a wanted board unsaved, so the program must not end. With writes working again,
// the same call with Ok and Yes does end it.
TEST_F(DesignSessionTest, EmergencySaveEndsOnlyWhenEveryWantedBoardWasSaved) {
  openBoards(2);
  changeCurrentBoard();
  disk.failWrites = true;
  prompts.answers = {Button::Ok, Button::Yes, Button::Abort};
  EXPECT_FALSE(session.emergencySave("out of memory", 7).has(kRefreshEnd));
  EXPECT_EQ(prompts.asked[0].text,
            "An unanticipated error has occured in KOR98. The error was 'out of memory', error "
            "number 7. Please report this error to Quillmark as soon as possible");
  disk.failWrites = false;
  prompts.answers = {Button::Ok, Button::Yes};
  EXPECT_TRUE(session.emergencySave("out of memory", 7).has(kRefreshEnd));
}

TEST_F(DesignSessionTest, UndoAndRedoFollowTheHistory) {
  ASSERT_TRUE(session.open(OpenSource::CommandLine, writeBoard("u.KV5", "Undone")).done);
  // A board just opened has nothing to undo or redo.
  EXPECT_FALSE(session.commandStates().undo);
  EXPECT_FALSE(session.commandStates().redo);
  // This first recalculation records the state that Undo returns to. The checks above run before
  // it, and the width is read after it as the value to come back.
  recalculate();
  const float original = session.currentBoard()->PlanWidth[2];
  changeCurrentBoard();
  EXPECT_TRUE(session.commandStates().undo);
  EXPECT_FALSE(session.commandStates().redo);

  const Shown undone = session.undo();
  EXPECT_TRUE(undone.has(kRefreshPanels));
  EXPECT_TRUE(undone.has(kRefreshCommands));
  EXPECT_FLOAT_EQ(session.currentBoard()->PlanWidth[2], original);
  EXPECT_TRUE(session.commandStates().redo);

  (void)session.redo();
  EXPECT_FLOAT_EQ(session.currentBoard()->PlanWidth[2], original + 2.0f);
  EXPECT_TRUE(session.commandStates().undo);
  EXPECT_FALSE(session.commandStates().redo);

  // Closing the board leaves nothing to undo.
  prompts.answers = {Button::No};
  (void)session.close();
  EXPECT_FALSE(session.commandStates().undo);
  EXPECT_FALSE(session.commandStates().redo);
}

TEST_F(DesignSessionTest, RecalculationsThatChangeNothingSpendNoUndoStep) {
  using units::DisplayUnits;
  openBoards(1);
  // The first return from the foil sets the plan length to the rocker line's:
  // a real change, which is recorded.
  (void)session.setDesignMode(DesignMode::FoilShape, true, true);
  recalculate();
  (void)session.setDesignMode(DesignMode::PlanShape, true, true);
  recalculate();
  const board::ListOfUndos& history = session.boards().current()->history;
  const int settled = history.EntryCount();
  // From then on mode switches, unit changes and F12 change nothing.
  for (const DesignMode mode : {DesignMode::FoilShape, DesignMode::PlanShape, DesignMode::FoilShape,
                                DesignMode::PlanShape}) {
    (void)session.setDesignMode(mode, true, true);
    recalculate();
  }
  (void)session.setUnits(DisplayUnits::Imperial);
  recalculate();
  recalculate();
  EXPECT_EQ(history.EntryCount(), settled);

  const float original = session.currentBoard()->PlanWidth[2];
  changeCurrentBoard();
  recalculate();
  (void)session.setDesignMode(DesignMode::FoilShape, true, true);
  recalculate();
  EXPECT_EQ(history.EntryCount(), settled + 1);
  // One Ctrl+Z takes the one change back; a recalculation in between keeps Redo.
  (void)session.undo();
  EXPECT_FLOAT_EQ(session.currentBoard()->PlanWidth[2], original);
  recalculate();
  EXPECT_TRUE(session.commandStates().redo);
  (void)session.redo();
  EXPECT_FLOAT_EQ(session.currentBoard()->PlanWidth[2], original + 2.0f);
}

// A window left open holds a target taken while its board was current. The target must keep
// following that board when slots shift or another board becomes current, and must fail once the
// board is closed.
TEST_F(DesignSessionTest, AWindowsEditReachesItsOwnBoardWithUndo) {
  openBoards(3);
  ASSERT_TRUE(session.selectBoard(1).done);
  const BoardTarget target = session.currentTarget();
  const board::BoardRecord before = *session.currentBoard();
  // Kept to show that an edit with no effect adds no history entry, so Undo never has an empty
  // step from it.
  const int entries = session.boards().slot(1).history.EntryCount();

  // An edit that changes nothing records nothing.
  Shown shown = session.editBoard(target, [](board::BoardRecord&) {});
  EXPECT_TRUE(shown.done);
  EXPECT_EQ(session.boards().slot(1).history.EntryCount(), entries);

  // Another board became current and the first one closed: the edit still
  // reaches "Board 2", now in slot 0, and Undo takes it back.
  ASSERT_TRUE(session.selectBoard(0).done);
  (void)session.close();
  // After the close "Board 2" is in slot 0 and "Board 3" in slot 1. Selecting slot 1 makes the
  // wrong board both current and the holder of the target's old index, so an edit that went by
  // either would be caught.
  ASSERT_TRUE(session.selectBoard(1).done);
  shown = session.editBoard(target, [](board::BoardRecord& b) { b.FinBox.Weight = 0.25f; });
  EXPECT_TRUE(shown.done);
  EXPECT_FLOAT_EQ(session.boards().slot(0).record.FinBox.Weight, 0.25f);
  EXPECT_EQ(board::getText(session.boards().slot(1).record.BoardName), "Board 3");
  // `before` was copied from "Board 2" but also serves for "Board 3", since both were written from
  // the same wave board.
  EXPECT_FLOAT_EQ(session.boards().slot(1).record.FinBox.Weight, before.FinBox.Weight);
  // Undo works on the current board, so the edited one has to be selected first.
  ASSERT_TRUE(session.selectBoard(0).done);
  EXPECT_TRUE(session.commandStates().undo);
  (void)session.undo();
  EXPECT_EQ(session.currentBoard()->FinBox, before.FinBox);

  // Once the board is closed the edit goes nowhere.
  prompts.answers = {Button::No};
  (void)session.close();
  EXPECT_FALSE(session.editBoard(target, [](board::BoardRecord& b) { b.ExtraWeight = 1; }).done);
}

TEST_F(DesignSessionTest, DatumLinesMoveTogetherAndRedrawOnlyWhenShown) {
  openBoards(1);
  const DatumPositions shipped = session.display().datums;
  // The shipped value 30.48 is one foot in centimetres, shown here in metric text.
  const std::array<std::string, 3> shown = datumTexts(shipped, units::DisplayUnits::Metric);
  EXPECT_EQ(shown[0], "30.48cm");

  // One box that cannot be read takes none of them.
  const auto bad = readDatumPositions({"14in", "1m50cm", "3cm"}, shown, shipped);
  ASSERT_FALSE(bad);
  // The error is the length parser's own, passed on unchanged, so the user reads the same reason
  // as for other short lengths.
  EXPECT_EQ(bad.error(), units::ParseLength("1m50cm", units::ParseContext::Short).error());

  // A box left as shown keeps the exact value.
  DatumPositions odd = shipped;
  odd.planFromNose = 30.123456f;
  const auto read =
      readDatumPositions({"14in", datumTexts(odd, units::DisplayUnits::Metric)[1], "3cm"},
                         datumTexts(odd, units::DisplayUnits::Metric), odd);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, (DatumPositions{35.56f, 30.123456f, 3.0f}));

  // With the lines hidden the new positions are stored but no redraw is asked for. Showing them
  // again and moving them back does ask for one.
  session.display().datumLines = false;
  Shown moved = session.setDatumPositions(*read);
  EXPECT_TRUE(moved.done);
  EXPECT_FALSE(moved.has(kRefreshView));
  EXPECT_EQ(session.display().datums, *read);
  session.display().datumLines = true;
  moved = session.setDatumPositions(shipped);
  EXPECT_TRUE(moved.has(kRefreshView));
  EXPECT_FALSE(session.setDatumPositions(shipped).has(kRefreshView));  // no move, no redraw
}

TEST_F(DesignSessionTest, ModesDecideTheFileCommandsAndSegments) {
  openBoards(1);
  // The test board's mid-to-nose plan segment is a flexi curve.
  EXPECT_TRUE(session.commandStates().segments[4]);
  (void)session.setDesignMode(DesignMode::FoilShape, true, true);
  EXPECT_FALSE(session.commandStates().segments[4]);
  const Shown viewer = session.setDesignMode(DesignMode::Viewer3D, true, true);
  EXPECT_FALSE(viewer.has(kRefreshView));
  EXPECT_FALSE(session.commandStates().file.open);
  EXPECT_FALSE(session.commandStates().designing);
  EXPECT_TRUE(session.commandStates().file.save);
  (void)session.setDesignMode(DesignMode::PlanShape, true, true);
  EXPECT_TRUE(session.commandStates().designing);
}

// A rail or V designer opened in each mode (entered from the foil shape) and
// closed: the 3D view and the charts stay, to be rebuilt; the drawing modes
// come back to the plan shape. Leaving the 3D view or the charts gives back
// the drawing mode they were entered from.
TEST_F(DesignSessionTest, ADesignerClosingComesBackToTheModeItWasOpenedIn) {
  openBoards(1);
  for (const DesignMode mode : kDesignModes) {
    for (const CommandId designer : {CommandId::RailDesigner, CommandId::VDesigner}) {
      SCOPED_TRACE(std::string(designModeName(mode)) + ", " +
                   std::string(commandInfo(designer).key));
      (void)session.setDesignMode(DesignMode::FoilShape, true, true);
      (void)session.setDesignMode(mode, true, true);
      EXPECT_TRUE(commandEnabled(designer, session.commandStates()));
      EXPECT_EQ(session.modeAfterDesignerCloses(),
                isWindowMode(mode) ? mode : DesignMode::PlanShape);
      EXPECT_EQ(session.modeBeforeWindow(), isWindowMode(mode) ? DesignMode::FoilShape : mode);
    }
  }
  // From one window mode to the other the first drawing mode is kept.
  (void)session.setDesignMode(DesignMode::DeckLineOnly, true, true);
  (void)session.setDesignMode(DesignMode::Viewer3D, true, true);
  (void)session.setDesignMode(DesignMode::ShapeAnalysis, true, true);
  EXPECT_EQ(session.modeBeforeWindow(), DesignMode::DeckLineOnly);
  // A released mode button leaves the plan shape.
  (void)session.setDesignMode(DesignMode::ShapeAnalysis, false, true);
  EXPECT_EQ(session.designMode(), DesignMode::PlanShape);
  EXPECT_EQ(session.modeBeforeWindow(), DesignMode::PlanShape);
}

TEST_F(DesignSessionTest, WithoutABoardNoDesignerOpensAndEveryModeComesBackToThePlan) {
  for (const DesignMode mode : {DesignMode::Viewer3D, DesignMode::ShapeAnalysis}) {
    (void)session.setDesignMode(mode, true, true);
    EXPECT_FALSE(commandEnabled(CommandId::RailDesigner, session.commandStates()));
    EXPECT_EQ(session.modeAfterDesignerCloses(), DesignMode::PlanShape);
  }
}

// The result is a pair: the control that loses its selection and the one that gains it, with -1
// for none. Segment 4 belongs to control 8 and segment 3 to control 6. Choosing 3 while 4 is
// selected gives {8, 6}; switching off 4 afterwards gives {-1, -1}, because it is no longer the
// selected one.
TEST_F(DesignSessionTest, SegmentSelectionNamesTheControlsToRedraw) {
  EXPECT_EQ(session.selectSegment(4, true), (std::array<int, 2>{-1, 8}));
  EXPECT_TRUE(session.commandStates().resetFlexi);
  EXPECT_EQ(session.selectSegment(3, true), (std::array<int, 2>{8, 6}));
  EXPECT_EQ(session.selectSegment(4, false), (std::array<int, 2>{-1, -1}));
  EXPECT_EQ(session.selectSegment(3, false), (std::array<int, 2>{6, -1}));
  EXPECT_FALSE(session.flexiEditing());
}

TEST_F(DesignSessionTest, AFlexiHandleDragWritesTheReleasePlaceIntoTheBoard) {
  openBoards(1);
  session.viewScale() = {2, 2, 5, -200, false};
  const ViewScale& view = session.viewScale();
  const board::CurvePoint handle = session.currentBoard()->BezierHandle[9];
  // Plan handles are drawn at half their distance from the centre line.
  const double px0 = pixelX(handle.X, view);
  const double py0 = pixelY(handle.Y / 2.0, view);
  EXPECT_FALSE(session.pressFlexiHandle(px0, py0)) << "no segment selected";
  (void)session.selectSegment(4, true);  // mid to nose: handles 8 and 9
  ASSERT_TRUE(session.pressFlexiHandle(px0, py0));
  EXPECT_EQ(session.flexiDrag().pickedHandle(), 9);
  (void)session.moveFlexiHandle(pixelX(190, view), pixelY(16, view));
  board::BoardRecord onLine = *session.currentBoard();
  shapelib::fixed_bez(190, 9, onLine);
  const Shown released = session.releaseFlexiHandle(pixelX(190, view), pixelY(16, view));
  // The constrained handle lands on its line, and the board is recalculated
  // and redrawn at once.
  EXPECT_TRUE(released.has(kRefreshView));
  EXPECT_EQ(session.currentBoard()->BezierHandle[9], onLine.BezierHandle[9]);
  EXPECT_FALSE(session.flexiDrag().dragging());
}

// "abc" gives an error box and leaves the automatic scale chosen. "9ft" is stored in centimetres,
// 9 * 30.48 = 274.32, and switches to the own scale.
TEST_F(DesignSessionTest, OwnScaleTakesOnlyAUsableLength) {
  prompts.texts = {std::string("abc"), std::string("9ft")};
  EXPECT_FALSE(session.enterOwnScale().done);
  EXPECT_EQ(session.display().scaleEntry, kAutoScaleEntry);
  EXPECT_EQ(prompts.asked.size(), 2u);  // the input box, then the parse error
  EXPECT_TRUE(session.enterOwnScale().done);
  EXPECT_EQ(session.display().scaleEntry, kOwnScaleEntry);
  EXPECT_NEAR(session.display().userScaleLength, 9 * 30.48, 0.01);
}

TEST_F(DesignSessionTest, ARectangleZoomLocksTheScalesAndFittingUnlocksThem) {
  const LogicalPoint anchor{20, -80};
  const LogicalPoint release{120, -20};
  EXPECT_FALSE(session.zoomView(anchor, release, 800, 300, 1).done) << "no board";
  EXPECT_FALSE(session.fitView().done) << "no board";
  openBoards(1);
  session.viewScale() = {2, 2, 5, -200, false};
  const ViewScale before = session.viewScale();

  EXPECT_FALSE(session.zoomView(anchor, {anchor.x + 2, -20}, 800, 300, 1).done) << "a click";
  EXPECT_EQ(session.viewScale(), before);
  const Shown zoomed = session.zoomView(anchor, release, 800, 300, 1);
  EXPECT_TRUE(zoomed.done);
  EXPECT_EQ(zoomed.refresh, 0u) << "the caller redraws unfitted";
  EXPECT_EQ(session.viewScale(), *zoomToRectangle(before, anchor, release, 800, 300, 1));
  EXPECT_TRUE(session.viewScale().scaleLocked);

  const Shown fitted = session.fitView();
  EXPECT_TRUE(fitted.done);
  EXPECT_TRUE(fitted.has(kRefreshView));
  EXPECT_FALSE(session.viewScale().scaleLocked);

  // The analysis replaces the view: nothing to zoom or fit.
  (void)session.setDesignMode(DesignMode::ShapeAnalysis, true, true);
  EXPECT_FALSE(session.zoomView(anchor, release, 800, 300, 1).done);
  EXPECT_FALSE(session.fitView().done);
}

// An empty answer ends as quietly as a cancelled one. A place off the board gets a critical box
// and no report. Unreadable text is warned about but still followed by a report, which is why
// "abc" counts as done with two boxes.
TEST_F(DesignSessionTest, MeasureReportsOnTheBoardAndWarnsOffIt) {
  struct Case {
    std::optional<std::string> answer;
    bool done;
    std::vector<MessageIcon> boxes;  // after the input box
  };
  const std::vector<Case> cases = {
      {std::nullopt, false, {}},
      {std::string(), false, {}},
      {std::string("100cm"), true, {MessageIcon::Information}},
      {std::string("-5cm"), false, {MessageIcon::Critical}},
      {std::string("abc"), true, {MessageIcon::Exclamation, MessageIcon::Information}},
  };
  EXPECT_FALSE(session.measure().done) << "no board";
  EXPECT_TRUE(prompts.asked.empty());
  openBoards(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer.value_or("(cancelled)"));
    prompts.asked.clear();
    prompts.texts = {c.answer};
    EXPECT_EQ(session.measure().done, c.done);
    std::vector<MessageIcon> expected = {MessageIcon::None};  // the input box
    expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
    EXPECT_EQ(prompts.icons(), expected);
  }
  // The report is the core's measurement of the current board.
  board::BoardList::Slot& slot = *session.boards().current();
  // The expected text is computed from the same record and path, in imperial units, so the report
  // in the box must match it word for word.
  const MeasureOutcome outcome =
      MeasureBoard("100cm", slot.record, slot.path, units::DisplayUnits::Imperial,
                   shapeLibraryProbe(slot.record));
  // These three are left from the last case, "abc": the input box, the warning and the report.
  EXPECT_EQ(prompts.asked.size(), 3u);
  prompts.asked.clear();
  prompts.texts = {std::string("100cm")};
  ASSERT_TRUE(session.measure().done);
  EXPECT_EQ(prompts.asked.back().text, *outcome.report);
  EXPECT_EQ(prompts.asked.back().title, kDimensionScanTitle);
}

TEST_F(DesignSessionTest, ScanSearchesTheChosenSideAndReportsWhereTheLiftWasReached) {
  std::vector<std::pair<float, board::Integer>> scans;
  // Replaces the real search. It notes the lift and the side it was called with and returns 55
  // each time, so the report text can be predicted.
  const auto scan = [&scans](board::BoardRecord&, float lift, board::Integer forward) {
    scans.emplace_back(lift, forward);
    return 55.0f;
  };
  EXPECT_FALSE(session.scanRockerLift(scan).done) << "no board";
  openBoards(1);

  // A lift of zero stops after the input box, and Cancel at the side question stops after the
  // second box. In neither case may the scan run.
  prompts.texts = {std::string("0cm")};  // no lift: nothing is asked next
  EXPECT_FALSE(session.scanRockerLift(scan).done);
  EXPECT_EQ(prompts.asked.size(), 1u);
  prompts.texts = {std::string("2cm")};
  prompts.answers = {Button::Cancel};
  EXPECT_FALSE(session.scanRockerLift(scan).done);
  EXPECT_TRUE(scans.empty());

  prompts.asked.clear();
  prompts.texts = {std::string("2cm"), std::string("1in")};
  // Two full runs share this script: Yes and Ok for the first, No and Ok for the second. Each run
  // shows an input box, the side question and the report, which gives the six boxes counted below.
  // 1in arrives at the scan as 2.54.
  prompts.answers = {Button::Yes, Button::Ok, Button::No, Button::Ok};
  EXPECT_TRUE(session.scanRockerLift(scan).done);
  EXPECT_TRUE(session.scanRockerLift(scan).done);
  ASSERT_EQ(scans.size(), 2u);
  EXPECT_NEAR(scans[0].first, 2.0f, 1e-5);
  EXPECT_EQ(scans[0].second, board::kTrue) << "Yes scans in front of the mid point";
  EXPECT_NEAR(scans[1].first, 2.54f, 1e-5);
  EXPECT_EQ(scans[1].second, board::kFalse);
  ASSERT_EQ(prompts.asked.size(), 6u);
  EXPECT_EQ(prompts.asked[1].buttons, Button::Yes | Button::No | Button::Cancel);
  EXPECT_EQ(prompts.asked[2].text, scanReport(2.0f, 55.0f, units::DisplayUnits::Imperial));
  EXPECT_EQ(prompts.asked[2].icon, MessageIcon::Information);
}

TEST_F(DesignSessionTest, AppliedCurveOptionsReachTheBoardAndThePanelBoxes) {
  EXPECT_FALSE(session.applyFoilOptions({}).done) << "no board";
  EXPECT_FALSE(session.applyPlanOptions({}).done) << "no board";
  openBoards(1);
  PanelValues& values = session.panelValues();
  values.KickAngles.angle[4].edit("3");
  const PanelValues typed = values;

  FoilOptions foil = loadFoilOptions(*session.currentBoard());
  clickFoilCurve(foil, 7, true);  // the rocker's Mid-Entry segment becomes flexi
  const Shown shown = session.applyFoilOptions(foil);
  EXPECT_TRUE(shown.done);
  EXPECT_EQ(shown.refresh, static_cast<unsigned>(kRefreshPanelBoxes | kRefreshBoardContent))
      << "the board is not re-read";
  EXPECT_EQ(loadFoilOptions(*session.currentBoard()).FL, foil.FL);

  PlanOptions plan = loadPlanOptions(*session.currentBoard());
  clickPlanCurve(plan, kPlanMidNose, true);
  EXPECT_TRUE(session.applyPlanOptions(plan).done);
  EXPECT_EQ(loadPlanOptions(*session.currentBoard()).PCurves, plan.PCurves);

  // The boxes are enabled as a fresh fill from the new board, texts kept.
  const PanelValues fresh = ShowBoardInPanels(*session.currentBoard(), session.panelOptions());
  bool anyChanged = false;
  for (const Panel panel : {Panel::PlanAngles, Panel::DeckAngles, Panel::KickAngles}) {
    for (int i = 0; i < 6; ++i) {
      const PanelBox* box = findBox(values, {panel, i});
      if (!box) continue;
      EXPECT_EQ(box->enabled, findBox(fresh, {panel, i})->enabled);
      EXPECT_EQ(box->text, findBox(typed, {panel, i})->text);
      anyChanged |= box->enabled != findBox(typed, {panel, i})->enabled;
    }
  }
  EXPECT_TRUE(anyChanged) << "the options chosen change which boxes may be typed in";
}

// After a recalculation the greyed angle boxes read the slope that is drawn,
// and what the engine had to repair to draw the board is on the status bar.
TEST_F(DesignSessionTest, RecalculationShowsTheDrawnAnglesAndTheEnginesWarnings) {
  openBoards(1);
  board::BoardRecord& board = *session.currentBoard();
  const shapelib::BoardShape shape(board);
  // The wave board's bow kick angle is not typed: its box shows the drawn slope.
  const double drawn = board::foilAngleOfSlope(board::kFoilBow, shape.rockerStationSlope(5));
  EXPECT_EQ(session.panelValues().KickAngles.angle[5].text, formatAngle(drawn));

  board.SectionRails = testing::shortboard().SectionRails;
  board.VMaxAngle = 60.0f;  // deep enough to fold the rail
  // The record was edited directly, so the panels have to be filled from it before the
  // recalculation reads them.
  session.showBoardInPanels();
  // Drops the messages from opening the board, so the warning found below must come from this
  // recalculation.
  prompts.statuses.clear();
  recalculate();
  ASSERT_FALSE(prompts.statuses.empty());
  EXPECT_NE(prompts.statuses.back().find("The V lifts the rail"), std::string::npos);
}

// A plain number is a percentage: 110 makes each of the five plan widths 1.1 times as large. The
// history is counted after the recalculation, which records the scaled board as a single entry,
// and one Undo brings the old width back.
TEST_F(DesignSessionTest, ScalingAsksAndTheScaledBoardIsOneUndoStep) {
  openBoards(1);
  const board::BoardRecord before = *session.currentBoard();
  const int snapshots = session.boards().current()->history.EntryCount();
  prompts.texts = {std::string("110")};
  const Shown shown = session.scaleBoard(scaling::ScaleDimension::Width);
  ASSERT_TRUE(shown.done);
  EXPECT_TRUE(shown.has(kRefreshView));
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0].title, "Scaling Width");
  recalculate();
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(session.currentBoard()->PlanWidth[i], 1.1 * before.PlanWidth[i], 1e-4);
  }
  EXPECT_EQ(session.boards().current()->history.EntryCount(), snapshots + 1);
  ASSERT_TRUE(session.undo().done);
  EXPECT_FLOAT_EQ(session.currentBoard()->PlanWidth[2], before.PlanWidth[2]);
}

TEST_F(DesignSessionTest, ARefusedScalingAnswerIsReportedAndChangesNothing) {
  openBoards(1);
  const board::BoardRecord before = *session.currentBoard();
  // One text that cannot be read, a zero and a negative percentage, and a zero length. Each gives
  // the input box plus one warning, and the whole record is compared to show that no field was
  // altered.
  for (const char* answer : {"wide", "0", "-10", "0cm"}) {
    SCOPED_TRACE(answer);
    prompts.asked.clear();
    prompts.texts = {std::string(answer)};
    EXPECT_FALSE(session.scaleBoard(scaling::ScaleDimension::Thickness).done);
    ASSERT_EQ(prompts.asked.size(), 2u);
    EXPECT_EQ(prompts.asked[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(*session.currentBoard(), before);
  }
  // Cancel ends it silently.
  prompts.asked.clear();
  prompts.texts = {std::nullopt};
  EXPECT_FALSE(session.scaleBoard(scaling::ScaleDimension::Rocker).done);
  EXPECT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(*session.currentBoard(), before);
}

TEST_F(DesignSessionTest, TheVolumeFitChangesTheBoardOnceOrNotAtAll) {
  openBoards(1);
  board::BoardRecord before = *session.currentBoard();
  const double present = shapelib::QuickVolume(before);
  const int snapshots = session.boards().current()->history.EntryCount();
  int tries = 0;
  // Asks for a volume 2 above the present one by changing the length, within 0.01. The callback
  // counts the attempts: there must be more than one, yet the history may grow by just one entry.
  const Shown shown = session.fitVolume(present + 2, scaling::ScaleDimension::Length, 0.01,
                                        [&](int, int) { ++tries; });
  ASSERT_TRUE(shown.done);
  EXPECT_GT(tries, 1);
  recalculate();
  EXPECT_NEAR(shapelib::QuickVolume(*session.currentBoard()), present + 2, 0.01);
  EXPECT_EQ(session.boards().current()->history.EntryCount(), snapshots + 1);

  // Far beyond what the board can become: the fit fails and the board stays.
  const board::BoardRecord fitted = *session.currentBoard();
  prompts.asked.clear();
  // The fit tries sizes on its way to failing, so the record is compared with the copy made after
  // the first fit, and the history must not have grown.
  EXPECT_FALSE(session.fitVolume(present * 1000, scaling::ScaleDimension::Length, 0.1).done);
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0].icon, MessageIcon::Critical);
  EXPECT_NE(prompts.asked[0].text.find("less extreme"), std::string::npos);
  EXPECT_EQ(*session.currentBoard(), fitted);
  EXPECT_EQ(session.boards().current()->history.EntryCount(), snapshots + 1);
}

// In 2D scale mode a longer foil lengthens the plan when the plan comes back.
// After each recalculation every box shows the board as it now is, in the
// session's units, and the plan nose kept its distance from the bow.
TEST_F(DesignSessionTest, AfterARecalculationEveryBoxShowsTheBoardAndTheNoseFollowsTheBow) {
  using units::DisplayUnits;
  using units::LengthKind;
  openBoards(1);
  (void)session.setUnits(DisplayUnits::Imperial);
  (void)session.setDesignMode(DesignMode::FoilShape, true, true);
  const board::BoardRecord& board = *session.currentBoard();
  ASSERT_FALSE(board::isSet(board.ScaleMode3D));
  const float noseFromBow = board.PlanPosition[4] - board.PlanPosition[3];
  const float oldPlanLength = board.PlanPosition[4];

  PanelValues& values = session.panelValues();
  values.FoilLengths.RLength[5].edit("8ft 2in");
  values.Widths.PWidth[2].edit("37cm");
  recalculate();
  EXPECT_EQ(values.Widths.PWidth[2].text,
            units::FormatLength(DisplayUnits::Imperial, LengthKind::Short, 37.0f));
  EXPECT_EQ(values.FoilLengths.RLength[5].text,
            units::FormatLength(DisplayUnits::Imperial, LengthKind::Long, board.FoilPosition[5]));

  (void)session.setDesignMode(DesignMode::PlanShape, true, true);
  recalculate();
  const float length = board.PlanPosition[4];
  EXPECT_GT(length, oldPlanLength + 5);
  EXPECT_NEAR(length, *shapelib::rockerLineLength(board), 1e-3);
  EXPECT_NEAR(length - board.PlanPosition[3], noseFromBow, 1e-3);
  EXPECT_EQ(values.PlanLengths.Length[4].text,
            units::FormatLength(DisplayUnits::Imperial, LengthKind::Long, length));
  EXPECT_EQ(values.PlanLengths.Length[3].text,
            units::FormatNoseBox(DisplayUnits::Imperial, board.PlanPosition[3], length));
}

}  // namespace
}  // namespace kor::designer

namespace kor::designer {
namespace {

// The edit transaction: the working copy is shown as it goes, a commit is one
// undo point that the recalculation after it does not double, a revert gives
// back the board exactly as it was.
TEST_F(DesignSessionTest, AnEditIsOneUndoPointOrNothingAtAll) {
  openBoards(1);
  const board::BoardRecord before = *session.currentBoard();
  const int entries = session.boards().current()->history.EntryCount();

  board::BoardRecord* working = session.beginEdit();
  ASSERT_NE(working, nullptr);
  working->SectionRails[2].A[1] += 0.1f;
  EXPECT_EQ(*session.currentBoard(), before) << "the board takes the copy only when shown";
  const Shown shown = session.showEdit();
  EXPECT_TRUE(shown.has(kRefreshBoardContent));
  EXPECT_EQ(*session.currentBoard(), *working);
  working->SectionRails[2].A[1] += 0.1f;
  (void)session.showEdit();
  EXPECT_EQ(session.boards().current()->history.EntryCount(), entries) << "no point while editing";

  const Shown committed = session.commit();
  EXPECT_TRUE(committed.done);
  EXPECT_TRUE(committed.has(kRefreshBoardContent));
  EXPECT_TRUE(committed.has(kRefreshCommands));
  EXPECT_FALSE(session.editing());
  recalculate();
  EXPECT_EQ(session.boards().current()->history.EntryCount(), entries + 1);
  EXPECT_TRUE(session.commandStates().undo);
  const Shown undone = session.undo();
  EXPECT_TRUE(undone.has(kRefreshBoardContent));
  EXPECT_EQ(session.currentBoard()->SectionRails, before.SectionRails)
      << "one Undo takes the whole edit back";

  // A revert after edits that were shown: byte for byte the board it began with.
  const board::BoardRecord start = *session.currentBoard();
  working = session.beginEdit();
  ASSERT_NE(working, nullptr);
  working->PlanWidth[2] += 3.0f;
  board::setText(working->CommentText, "changed");
  (void)session.showEdit();
  const Shown reverted = session.revert();
  EXPECT_TRUE(reverted.has(kRefreshBoardContent));
  EXPECT_FALSE(session.editing());
  EXPECT_EQ(std::memcmp(session.currentBoard(), &start, sizeof start), 0);

  // A commit that changes nothing spends no undo point.
  const int now = session.boards().current()->history.EntryCount();
  ASSERT_NE(session.beginEdit(), nullptr);
  EXPECT_EQ(session.commit().refresh, 0u);
  EXPECT_EQ(session.boards().current()->history.EntryCount(), now);
}

// An edit opened on a board keeps to that board while the slots move, and
// ends without effect once the board is closed.
TEST_F(DesignSessionTest, AnEditFollowsItsBoardAndEndsWithIt) {
  openBoards(3);
  ASSERT_TRUE(session.selectBoard(1).done);
  const BoardTarget target = session.currentTarget();
  board::BoardRecord* working = session.beginEdit(target);
  ASSERT_NE(working, nullptr);
  working->FinBox.Weight = 0.5f;

  // Board 1 closes: "Board 2" moves to slot 0, "Board 3" is current.
  ASSERT_TRUE(session.selectBoard(0).done);
  ASSERT_TRUE(session.close().done);
  ASSERT_EQ(currentName(), "Board 2");
  ASSERT_TRUE(session.selectBoard(1).done);
  EXPECT_EQ(session.showEdit().refresh, 0u) << "not the board shown";
  const Shown committed = session.commit();
  EXPECT_TRUE(committed.done);
  EXPECT_EQ(committed.refresh, 0u);
  EXPECT_FLOAT_EQ(session.boards().slot(0).record.FinBox.Weight, 0.5f);
  EXPECT_EQ(board::getText(session.boards().slot(0).record.BoardName), "Board 2");
  EXPECT_NE(session.boards().slot(1).record.FinBox.Weight, 0.5f);
  EXPECT_TRUE(session.boards().slot(0).history.ButtonState().undoEnabled);

  // The edited board closes before the commit: nothing is written anywhere.
  const board::BoardRecord other = session.boards().slot(1).record;
  working = session.beginEdit({0, session.boards().slot(0).path});
  ASSERT_NE(working, nullptr);
  working->ExtraWeight = 2;
  ASSERT_TRUE(session.selectBoard(0).done);
  prompts.answers = {Button::No};
  ASSERT_TRUE(session.close().done);
  EXPECT_FALSE(session.commit().done);
  EXPECT_FALSE(session.editing());
  EXPECT_EQ(*session.currentBoard(), other);
  EXPECT_NE(session.beginEdit(), nullptr) << "the ended edit leaves room for the next";
  EXPECT_TRUE(session.revert().done);
}

// A recalculation while an edit is open keeps what it read into the board:
// the edit's copy follows it, and the commit holds both changes.
TEST_F(DesignSessionTest, AnOpenEditKeepsWhatARecalculationChanged) {
  openBoards(1);
  const board::BoardRecord before = *session.currentBoard();
  board::BoardRecord* working = session.beginEdit();
  ASSERT_NE(working, nullptr);
  working->SectionRails[1].B[2] += 0.05f;
  (void)session.showEdit();

  session.panelValues().Widths.PWidth[2].edit("37cm");
  recalculate();
  EXPECT_FLOAT_EQ(session.currentBoard()->PlanWidth[2], 37.0f);
  working = session.editedBoard();
  EXPECT_FLOAT_EQ(working->PlanWidth[2], 37.0f);
  working->SectionRails[3].B[2] += 0.05f;
  (void)session.showEdit();
  ASSERT_TRUE(session.commit().done);
  const board::BoardRecord& now = *session.currentBoard();
  EXPECT_FLOAT_EQ(now.PlanWidth[2], 37.0f);
  EXPECT_FLOAT_EQ(now.SectionRails[1].B[2], before.SectionRails[1].B[2] + 0.05f);
  EXPECT_FLOAT_EQ(now.SectionRails[3].B[2], before.SectionRails[3].B[2] + 0.05f);
}

// A scaling while a window's edit of the board is open joins it: the
// window's copy holds the scaled board with its own change, revert takes
// both back.
TEST_F(DesignSessionTest, AScalingJoinsTheOpenEditOfItsBoard) {
  openBoards(1);
  const board::BoardRecord before = *session.currentBoard();
  board::BoardRecord* working = session.beginEdit();
  ASSERT_NE(working, nullptr);
  working->SectionRails[2].A[1] += 0.1f;
  (void)session.showEdit();
  prompts.texts = {std::string("110")};
  const Shown scaled = session.scaleBoard(scaling::ScaleDimension::Width);
  ASSERT_TRUE(scaled.done);
  EXPECT_TRUE(scaled.has(kRefreshBoardContent));
  EXPECT_TRUE(session.editing());
  EXPECT_NEAR(session.editedBoard()->PlanWidth[2], 1.1 * before.PlanWidth[2], 1e-4);
  EXPECT_EQ(session.editedBoard()->SectionRails[2].A[1], before.SectionRails[2].A[1] + 0.1f);
  ASSERT_TRUE(session.revert().done);
  EXPECT_EQ(*session.currentBoard(), before);
}

// Edits do not nest: while one is open a second, a window's one-step edit and
// a station drag are refused, and the open edit is left as it was.
TEST_F(DesignSessionTest, ASecondEditWhileOneIsOpenIsRefused) {
  openBoards(2);
  const BoardTarget first = {0, session.boards().slot(0).path};
  board::BoardRecord* working = session.beginEdit();
  ASSERT_NE(working, nullptr);
  working->PlanWidth[1] += 1.0f;
  const board::BoardRecord edited = *working;

  EXPECT_EQ(session.beginEdit(), nullptr);
  EXPECT_EQ(session.beginEdit(first), nullptr);
  EXPECT_FALSE(session.editBoard(first, [](board::BoardRecord& b) { b.ExtraWeight = 3; }).done);
  const board::BoardRecord shown = *session.currentBoard();
  const PickedPoint point{PickedPoint::Kind::PlanStation, 2};
  session.dragStation(point, 100, 20, {});
  EXPECT_EQ(*session.currentBoard(), shown);
  EXPECT_EQ(*session.editedBoard(), edited);
  EXPECT_NE(session.boards().slot(0).record.ExtraWeight, 3);

  EXPECT_TRUE(session.commit().done);
  EXPECT_EQ(session.currentBoard()->PlanWidth[1], edited.PlanWidth[1]);

  // A drag whose release never came does not hold the board: the next edit
  // ends it, the board staying as dragged.
  const board::BoardRecord undragged = *session.currentBoard();
  session.dragStation(point, 100, 20, {});
  ASSERT_TRUE(session.editing());
  const board::BoardRecord dragged = *session.currentBoard();
  EXPECT_NE(dragged, undragged);
  ASSERT_NE(session.beginEdit(), nullptr);
  EXPECT_EQ(*session.editedBoard(), dragged);
  EXPECT_TRUE(session.revert().done);
  EXPECT_EQ(*session.currentBoard(), dragged);
  EXPECT_TRUE(session.editBoard(first, [](board::BoardRecord& b) { b.ExtraWeight = 3; }).done);
  EXPECT_EQ(session.boards().slot(0).record.ExtraWeight, 3);
}

}  // namespace
}  // namespace kor::designer
