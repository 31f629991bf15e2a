/*
 * Exercises the list of open boards: adding, selecting and closing them, and the texts built from
 * their slots. Up to ten boards fill the slots from 0 without gaps, and an index of -1 means there
 * is none. Adding makes the new board current. Closing removes the current board, moves the later
 * ones down with their path and history, and selects slot 0.
 */
#include "core/board/board_list.h"

#include <gtest/gtest.h>

#include <string>

namespace kor::board {
namespace {

BoardRecord named(const std::string& name) {
  BoardRecord r = zeroedRecord();
  setText(r.VersionSignature, kSignatureV41);
  setText(r.BoardName, name);
  return r;
}

std::string pathOf(int n) { return "/boards/board" + std::to_string(n) + ".KV5"; }

// A list holding boards "Board 1" .. "Board count".
BoardList listOf(int count) {
  BoardList list;
  // Boards count from 1 and slots from 0, so board n ends up in slot n - 1.
  for (int n = 1; n <= count; ++n) list.add(named("Board " + std::to_string(n)), pathOf(n));
  return list;
}

TEST(BoardListTest, StartsEmpty) {
  BoardList list;
  EXPECT_EQ(list.LastIndex(), -1);
  EXPECT_EQ(list.CurrentIndex(), -1);
  EXPECT_EQ(list.current(), nullptr);
  EXPECT_EQ(list.captionText(), "K.O.R. Designer '98'");
}

TEST(BoardListTest, AddedBoardBecomesCurrentWithItsOwnHistory) {
  BoardList list = listOf(2);
  EXPECT_EQ(list.LastIndex(), 1);
  EXPECT_EQ(list.CurrentIndex(), 1);
  const BoardList::Slot& slot = *list.current();
  EXPECT_EQ(slot.path, pathOf(2));
  EXPECT_EQ(slot.history.SavedBoard(), named("Board 2"));
  EXPECT_EQ(slot.history.EntryCount(), 1);
  // The record still equals the one its history holds as saved, so there is nothing to save yet.
  EXPECT_FALSE(slot.history.SuggestSave(slot.record));
}

TEST(BoardListTest, AnEleventhBoardIsRefused) {
  BoardList list = listOf(10);
  EXPECT_TRUE(list.full());
  EXPECT_EQ(list.add(named("Eleven"), "/boards/eleven.KV5"), std::nullopt);
  EXPECT_EQ(list.LastIndex(), 9);
  EXPECT_EQ(list.CurrentIndex(), 9);
  EXPECT_EQ(list.slot(9).path, pathOf(10));
}

TEST(BoardListTest, ClosingAMiddleBoardCompactsTheSlots) {
  BoardList list = listOf(5);
  ASSERT_TRUE(list.SelectBoard(2));
  list.slot(3).record.PlanWidth[2] = 50;  // an unsaved edit on board 4 moves with it
  list.close();

  EXPECT_EQ(list.LastIndex(), 3);
  EXPECT_EQ(list.CurrentIndex(), 0);
  const char* names[] = {"Board 1", "Board 2", "Board 4", "Board 5"};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(getText(list.slot(k).record.BoardName), names[k]);
    // The saved name must match the record's in each slot, which shows that the history moved down
    // along with its record.
    EXPECT_EQ(list.slot(k).history.SavedBoard().BoardName, list.slot(k).record.BoardName);
    EXPECT_EQ(list.boardsMenuText(k).substr(0, 3), std::to_string(k + 1) + ": ");
  }
  EXPECT_EQ(list.slot(3).path, pathOf(5));
  // Board 4 is now in slot 2. Its edited width still differs from its saved state, so closing a
  // neighbour must not mark it as saved.
  EXPECT_TRUE(list.slot(2).history.SuggestSave(list.slot(2).record));
  // The freed slot is empty again.
  EXPECT_EQ(list.slot(4).record, zeroedRecord());
  EXPECT_EQ(list.slot(4).path, "");
  EXPECT_EQ(list.slot(4).history.EntryCount(), 0);
}

TEST(BoardListTest, ClosingTheOnlyBoardEmptiesTheList) {
  BoardList list = listOf(1);
  list.close();
  EXPECT_EQ(list.LastIndex(), -1);
  EXPECT_EQ(list.CurrentIndex(), -1);
  EXPECT_EQ(list.slot(0).record, zeroedRecord());
  EXPECT_EQ(list.captionText(), "K.O.R. Designer '98'");
  list.close();  // nothing current: nothing happens
  EXPECT_EQ(list.LastIndex(), -1);
}

TEST(BoardListTest, SelectsOnlyOccupiedSlots) {
  BoardList list = listOf(3);
  EXPECT_TRUE(list.SelectBoard(0));
  EXPECT_EQ(list.CurrentIndex(), 0);
  // With three boards slot 3 is the first empty one. A refused selection leaves the current index
  // as it was.
  EXPECT_FALSE(list.SelectBoard(3));
  EXPECT_FALSE(list.SelectBoard(-1));
  EXPECT_EQ(list.CurrentIndex(), 0);
}

TEST(BoardListTest, MenuTextShowsTheWholeNameAndCaptionTheTrimmedOne) {
  BoardList list;
  list.add(named("  Caf\xC3\xA9 Gun"), "/boards/gun.KV5");  // é stored as one byte
  // The name fills 30 characters: 10 of text, with the accented letter counted once, and 20
  // spaces. Below, the 8 characters of "Board 10" need 22.
  const std::string padded = "  Caf\xC3\xA9 Gun" + std::string(20, ' ');
  EXPECT_EQ(list.boardsMenuText(0), "1: " + padded);
  EXPECT_EQ(list.captionText(), "K.O.R. Designer '98' -[Caf\xC3\xA9 Gun]");

  BoardList ten = listOf(10);
  EXPECT_EQ(ten.boardsMenuText(9), "10: Board 10" + std::string(22, ' '));
}

}  // namespace
}  // namespace kor::board
