/*
 * Drives a board history through opening, snapshots, Undo, Redo and saving, and checks both the
 * returned pair of flags and the record left behind. A history is set up in a fixed order:
 * SetInitialBoard with the opened board, then one Addin for each recalculated state. UnDo and Redo
 * write into the record passed to them, so each walk carries a working record beside the history.
 * The parameterised suite at the end settles which fields count when that record is compared with
 * the saved board.
 */
#include "core/board/list_of_undos.h"

#include <gtest/gtest.h>

#include <functional>

namespace kor::board {
namespace {

// A board told apart from others by its tail position (whole centimetres, far
// outside the 0.1 cm tolerance).
BoardRecord board(int step) {
  BoardRecord r = zeroedRecord();
  setText(r.VersionSignature, kSignatureV41);
  setText(r.BoardName, "Test Board");
  r.PlanPosition = {0, 30, 100, 200, 240};
  // The largest step used here, 20, puts this point at 50, still below the next one at 100, so the
  // positions stay in ascending order.
  r.PlanPosition[1] = static_cast<Single>(30 + step);
  r.PlanWidth[2] = 55;
  r.PlanAngle[1] = 0.2f;
  r.FoilPosition = {0, 30, 80, 180, 220, 240};
  return r;
}

// A history as right after opening board(0) and one more snapshot per step.
ListOfUndos historyOf(int snapshots) {
  ListOfUndos history;
  history.SetInitialBoard(board(0));
  // The first pass adds board(0) again, as the recalculation after opening does. historyOf(3)
  // therefore holds board(2), board(1), board(0) from newest to oldest, while the saved board
  // remains board(0).
  for (int i = 0; i < snapshots; ++i) history.Addin(board(i));
  return history;
}

// Opening and the first Addin together leave nothing to undo; the second Addin turns Undo on.
// Entries are numbered from 1 with the newest first, and Position is 1 while the newest is
// showing.
TEST(ListOfUndosTest, OpeningGivesOneSnapshotAndTheFirstCalculationEnablesUndo) {
  ListOfUndos history;
  history.SetInitialBoard(board(0));
  EXPECT_EQ(history.Addin(board(0)), (UndoRedoState{false, false}));
  EXPECT_EQ(history.Addin(board(1)), (UndoRedoState{true, false}));
  EXPECT_EQ(history.EntryCount(), 2);
  EXPECT_EQ(history.Position(), 1);
  EXPECT_EQ(history.Entries(1), board(1));
  EXPECT_EQ(history.Entries(2), board(0));
  EXPECT_EQ(history.SavedBoard(), board(0));
}

// The history holds 20 entries. Adding board(0) to board(20) makes 21, so board(0) falls off and
// entry 20 becomes board(1).
TEST(ListOfUndosTest, TwentyFirstSnapshotDropsTheOldest) {
  ListOfUndos history = historyOf(21);  // board(0) .. board(20)
  ASSERT_EQ(history.EntryCount(), 20);
  EXPECT_EQ(history.Entries(1), board(20));
  EXPECT_EQ(history.Entries(20), board(1));

  BoardRecord current = board(20);
  // Nineteen steps lead from entry 1 to entry 20: step 1 shows board(19) and step 19 shows
  // board(1). Only that last step turns the Undo flag off.
  for (int step = 1; step <= 19; ++step) {
    const UndoRedoState state = history.UnDo(current);
    EXPECT_EQ(current, board(20 - step));
    EXPECT_EQ(state, (UndoRedoState{step < 19, true})) << step;
  }
  // At the oldest entry Undo leaves the board as it is.
  current.CommentText[0] = 'x';
  // The 'x' just written is in no entry, so the comparison below would fail if UnDo copied the
  // oldest entry over the record once more.
  const BoardRecord before = current;
  EXPECT_EQ(history.UnDo(current), (UndoRedoState{false, true}));
  EXPECT_EQ(current, before);
  EXPECT_EQ(history.Position(), 20);
}

TEST(ListOfUndosTest, RedoAtTheNewestLeavesTheBoardUnchanged) {
  ListOfUndos history = historyOf(2);
  // board(7) matches neither entry. If Redo copied the newest entry into the record, board(1)
  // would appear here instead.
  BoardRecord current = board(7);
  EXPECT_EQ(history.Redo(current), (UndoRedoState{true, false}));
  EXPECT_EQ(current, board(7));
  EXPECT_EQ(history.Position(), 1);
}

TEST(ListOfUndosTest, UndoAndRedoWalkTheHistory) {
  ListOfUndos history = historyOf(3);  // [S2, S1, S0]
  BoardRecord current = board(2);
  history.UnDo(current);
  // The second Undo goes from S1 to S0, the oldest entry, so only Redo is left.
  EXPECT_EQ(history.UnDo(current), (UndoRedoState{false, true}));
  EXPECT_EQ(current, board(0));
  // S1 has a neighbour on both sides, hence both flags are true.
  EXPECT_EQ(history.Redo(current), (UndoRedoState{true, true}));
  EXPECT_EQ(current, board(1));
  EXPECT_EQ(history.Redo(current), (UndoRedoState{true, false}));
  EXPECT_EQ(current, board(2));
}

TEST(ListOfUndosTest, SnapshotAfterUndoDiscardsTheRedoStates) {
  ListOfUndos history = historyOf(3);  // [S2, S1, S0]
  BoardRecord current = board(2);
  history.UnDo(current);
  // The position is at S1, so S2 is dropped before the new board goes in front: [S2, S1, S0]
  // becomes [S3, S1, S0]. The count stays 3, which is why the entries are checked one by one.
  EXPECT_EQ(history.Addin(board(3)), (UndoRedoState{true, false}));
  ASSERT_EQ(history.EntryCount(), 3);
  EXPECT_EQ(history.Entries(1), board(3));
  EXPECT_EQ(history.Entries(2), board(1));
  EXPECT_EQ(history.Entries(3), board(0));
}

TEST(ListOfUndosTest, FailedChecksRestoreTheOlderStateAndTheSnapshotRepeatsIt) {
  ListOfUndos history = historyOf(2);  // [S1, S0] showing S1
  BoardRecord current = board(1);
  // The -5 is in the working record only, with no snapshot of it. UnDo must replace it with S0
  // rather than carry it along.
  current.PlanPosition[2] = -5;  // typed values that fail the checks
  EXPECT_EQ(history.UnDo(current), (UndoRedoState{false, true}));
  history.SetCurrent(current);
  EXPECT_EQ(current, board(0));
  // S1 is newer than the position and is discarded, then the restored board is added in front of
  // its equal: [S1, S0] becomes [S0, S0]. Equal neighbours are not merged, so Undo is on although
  // it would show the same board.
  EXPECT_EQ(history.Addin(current), (UndoRedoState{true, false}));
  ASSERT_EQ(history.EntryCount(), 2);
  EXPECT_EQ(history.Entries(1), board(0));
  EXPECT_EQ(history.Entries(2), board(0));
}

TEST(ListOfUndosTest, UndoBackToTheSavedStateIsNoLongerAChange) {
  ListOfUndos history = historyOf(2);  // saved S0, [S1, S0]
  BoardRecord current = board(1);
  // Addin does not move the saved board: it is still board(0), and board(1) differs from it by 1
  // cm in one position.
  EXPECT_TRUE(history.SuggestSave(current));
  history.UnDo(current);
  history.SetCurrent(current);
  EXPECT_FALSE(history.SuggestSave(current));
}

TEST(ListOfUndosTest, EditsOnlyInTheWorkingRecordCountUntilSaved) {
  ListOfUndos history = historyOf(1);
  BoardRecord current = board(0);
  setText(current.CommentText, "Glass it heavy");  // the comments window, no snapshot
  EXPECT_TRUE(history.SuggestSave(current));
  // Saving is expressed by handing the working record to SetInitialBoard again, which makes it the
  // new basis for SuggestSave.
  history.SetInitialBoard(current);  // saved
  EXPECT_FALSE(history.SuggestSave(current));
  // Undo and Redo around the saved state keep the comment.
  history.Addin(board(5));
  BoardRecord shown = board(5);
  // The earlier snapshot was taken before the comment was typed. Undo still brings the comment
  // back, so SetInitialBoard must also have put the saved record into the state that Undo returns
  // to.
  history.UnDo(shown);
  EXPECT_EQ(shown, current);
}

struct WithinCase {
  Single tolerance, a, b;
  bool within;
};

// The comparison is strict and ignores the sign of the difference. The boundary cases start from
// 0, where the float difference is exactly the tolerance; 1.0 against 1.1 would bring in rounding.
TEST(ListOfUndosTest, WithinToleranceExcludesTheToleranceItself) {
  const WithinCase cases[] = {
      {0.1f, 0.0f, 0.1f, false},     {0.1f, 0.1f, 0.0f, false},     {0.1f, 1.0f, 1.05f, true},
      {0.1f, -3.0f, -3.09f, true},   {0.001f, 0.0f, 0.001f, false}, {0.001f, 2.0f, 2.0f, true},
      {0.001f, 0.5f, 0.5005f, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListOfUndos::WithinTolerance(c.tolerance, c.a, c.b), c.within)
        << c.tolerance << " " << c.a << " " << c.b;
  }
}

struct ChangeCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
  // only.
  const char* name;
  std::function<void(BoardRecord&)> edit;
  bool changed;
};

class SuggestSaveTest : public ::testing::TestWithParam<ChangeCase> {};

// Each edit is tried twice: taken into a snapshot by a recalculation, and held
// only in the working record.
TEST_P(SuggestSaveTest, ComparesWithTheSavedBoard) {
  BoardRecord base = board(0);
  // The length cases start from this 10: 10.05 differs by 0.05 and is within 0.1, while 10.1 is
  // not.
  base.PlanPosition[2] = 10;
  BoardRecord edited = base;
  GetParam().edit(edited);

  ListOfUndos snapshotted;
  snapshotted.SetInitialBoard(base);
  snapshotted.Addin(base);
  // The newest entry now equals the edited record, so SuggestSave can only report a change by
  // comparing with the saved board.
  snapshotted.Addin(edited);
  EXPECT_EQ(snapshotted.SuggestSave(edited), GetParam().changed) << "after a snapshot";

  ListOfUndos unsnapshotted;
  unsnapshotted.SetInitialBoard(base);
  unsnapshotted.Addin(base);
  EXPECT_EQ(unsnapshotted.SuggestSave(edited), GetParam().changed) << "working record only";
}

// Lengths and weights count from a difference of 0.1 and angles from 0.001, so PlanAngle going
// from 0.2 to 0.201 is a change and 0.2005 is not. A changed flag, rating or text byte counts,
// even the padding behind the name, and so do array elements beyond those in use. The designer's
// name and CalcMarker are not compared.
INSTANTIATE_TEST_SUITE_P(
    Fields, SuggestSaveTest,
    ::testing::Values(
        ChangeCase{"Nothing", [](BoardRecord&) {}, false},
        ChangeCase{"LengthBy005", [](BoardRecord& r) { r.PlanPosition[2] = 10.05f; }, false},
        ChangeCase{"LengthBy01", [](BoardRecord& r) { r.PlanPosition[2] = 10.1f; }, true},
        ChangeCase{"AngleBy0001", [](BoardRecord& r) { r.PlanAngle[1] = 0.201f; }, true},
        ChangeCase{"AngleBy00005", [](BoardRecord& r) { r.PlanAngle[1] = 0.2005f; }, false},
        ChangeCase{"DesignerName", [](BoardRecord& r) { setDesignerName(r, "Someone"); }, false},
        ChangeCase{"CalcMarker", [](BoardRecord& r) { r.CalcMarker = 3; }, false},
        ChangeCase{"NamePadding", [](BoardRecord& r) { r.BoardName[29] = '\0'; }, true},
        ChangeCase{"Comment", [](BoardRecord& r) { setText(r.CommentText, "x"); }, true},
        ChangeCase{"UnusedPlanPosition", [](BoardRecord& r) { r.PlanPosition[10] = 1; }, true},
        ChangeCase{"UnusedAngleFlag", [](BoardRecord& r) { r.FoilAngleVariable[20] = -1; }, true},
        ChangeCase{"UnusedHandle", [](BoardRecord& r) { r.BezierHandle[40].Y = 1; }, true},
        ChangeCase{"Rail", [](BoardRecord& r) { r.SectionRails[4].B[3] = 0.5f; }, true},
        ChangeCase{"Rating", [](BoardRecord& r) { r.PerformanceRatings[8] = 4; }, true},
        ChangeCase{"FinType", [](BoardRecord& r) { r.FinBox.FinType = 1; }, true},
        ChangeCase{"StrapInUse", [](BoardRecord& r) { r.BackStrap.InUse = -1; }, true},
        ChangeCase{"StrapWeight", [](BoardRecord& r) { r.FrontStraps.Weight = 0.2f; }, true},
        ChangeCase{"ToeIn", [](BoardRecord& r) { r.Thrusters.ToeInAngle = 0.001f; }, true},
        ChangeCase{"StrapAngleSmall", [](BoardRecord& r) { r.FrontStraps.Angle = 0.0005f; }, false},
        ChangeCase{"VMaxAngle", [](BoardRecord& r) { r.VMaxAngle = 0.001f; }, true},
        ChangeCase{"TailCurve", [](BoardRecord& r) { r.TailCurveFactor = 0.002f; }, true},
        ChangeCase{"Foam", [](BoardRecord& r) { r.CoreFoamDensity = 0.2f; }, true},
        ChangeCase{"PatchWeight", [](BoardRecord& r) { r.Patches[5].Weight = 0.1f; }, true},
        ChangeCase{"PatchSmall", [](BoardRecord& r) { r.Patches[0].ToPos = 0.05f; }, false},
        ChangeCase{"PatchSide", [](BoardRecord& r) { r.Patches[2].OnBottom = -1; }, true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kor::board
