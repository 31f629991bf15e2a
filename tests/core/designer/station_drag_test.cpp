/*
 * Checks dragging a board point with the mouse, from press to release. pickPoint turns a pixel
 * into a picked point, dragPoint writes a move straight into the board record and its knots, and
 * endPointDrag checks the outcome on release. A board that fails the check is replaced from the
 * undo history, and the panels are filled from the board that remains.
 */
#include "core/designer/station_drag.h"

#include <gtest/gtest.h>

#include "core/designer/show_board_in_panels.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using board::BoardRecord;
using testing::waveBoard;

// At 6 pixels per centimetre and a margin of 5, a position x lands at pixel 6x + 5. The plan
// centre line is at row 300, the foil zero line at row 500.
constexpr ViewScale kPlanView{6, 6, 5, -300, false};
constexpr ViewScale kFoilView{6, 6, 5, -500, false};
constexpr DragModifiers kShift{true, false, false};
constexpr DragModifiers kCtrlAlt{false, true, true};
constexpr PanelOptions kOptions{units::DisplayUnits::Metric, units::MidPointDisplay::RelativeToMid,
                                units::EntryPointDisplay::RelativeToStern, 0};

TEST(PickPointTest, FindsThePlanStationUnderThePointer) {
  const BoardRecord b = waveBoard();
  const double px = pixelX(b.PlanPosition[1], kPlanView);
  const double py = pixelY(b.PlanWidth[1] / 2, kPlanView);
  // Half a pixel off on both axes still hits; the next check shows that a whole pixel on one axis
  // misses.
  EXPECT_EQ(pickPoint(b, px + 0.5, py - 0.5, kPlanView, 0),
            (PickedPoint{PickedPoint::Kind::PlanStation, 1, false}));
  EXPECT_EQ(pickPoint(b, px + 1, py, kPlanView, 0), std::nullopt);
  EXPECT_EQ(pickPoint(b, px, py, kPlanView, 1), std::nullopt);  // a foil view
}

TEST(PickPointTest, FindsWingersOnlyOnBoardsWithWingers) {
  const BoardRecord b = testing::waveBoardWithWingers(2);
  const double px = pixelX(b.BezierKnot[3].X, kPlanView);
  const double py = pixelY(b.BezierKnot[3].Y / 2, kPlanView);
  EXPECT_EQ(pickPoint(b, px, py, kPlanView, 4), (PickedPoint{PickedPoint::Kind::Winger2, 0}));
  BoardRecord plain = b;
  // The knots stay in the record, so the flag alone must hide them from the search.
  plain.HasWingers = board::kFalse;
  EXPECT_EQ(pickPoint(plain, px, py, kPlanView, 4), std::nullopt);
}

TEST(PickPointTest, RockerPointBeforeDeckPoint) {
  BoardRecord b = waveBoard();
  const double px = pixelX(b.FoilPosition[4], kFoilView);
  EXPECT_EQ(pickPoint(b, px, pixelY(b.FoilLift[4] + b.FoilThickness[4], kFoilView), kFoilView, 1),
            (PickedPoint{PickedPoint::Kind::FoilStation, 4, false}));
  // At 6 pixels per centimetre the two points are now 0.6 pixels apart and the pointer is 0.3 from
  // each, so the order of the search decides. The true in the result stands for the rocker point.
  b.FoilThickness[4] = 0.1f;  // deck and rocker within a pixel
  EXPECT_EQ(pickPoint(b, px, pixelY(b.FoilLift[4] + 0.05, kFoilView), kFoilView, 7),
            (PickedPoint{PickedPoint::Kind::FoilStation, 4, true}));
}

TEST(DragPointTest, CtrlAltMovesAStationBetweenItsNeighbours) {
  BoardRecord b = waveBoard();
  const PickedPoint tail{PickedPoint::Kind::PlanStation, 1, false};
  // The height under the pointer is a half width, so 20 becomes a width of 40. Both knots at the
  // station take the new point too, which keeps the curve joined there.
  dragPoint(b, tail, 40, 20, kCtrlAlt);
  EXPECT_EQ(b.PlanPosition[1], 40);
  EXPECT_EQ(b.PlanWidth[1], 40);
  EXPECT_EQ(b.BezierKnot[5], (board::CurvePoint{40, 40}));
  EXPECT_EQ(b.BezierKnot[6], (board::CurvePoint{40, 40}));

  // Behind the stern the position stays; the width still changes.
  dragPoint(b, tail, -3, 18, kCtrlAlt);
  EXPECT_EQ(b.PlanPosition[1], 40);
  EXPECT_EQ(b.PlanWidth[1], 36);

  // Any other modifier changes only the width.
  dragPoint(b, tail, 50, 19, {false, true, false});
  EXPECT_EQ(b.PlanPosition[1], 40);
  EXPECT_EQ(b.PlanWidth[1], 38);

  // The bow never moves along the board.
  const float length = b.PlanPosition[4];
  dragPoint(b, {PickedPoint::Kind::PlanStation, 4, false}, length - 5, 0, kCtrlAlt);
  EXPECT_EQ(b.PlanPosition[4], length);
}

TEST(DragPointTest, FoilPointsChangeLiftOrThickness) {
  BoardRecord b = waveBoard();
  dragPoint(b, {PickedPoint::Kind::FoilStation, 4, true}, 0, 7, kShift);
  EXPECT_EQ(b.FoilLift[4], 7);
  // Dragging the deck leaves the lift alone and changes the thickness: 12 - 7 = 5.
  dragPoint(b, {PickedPoint::Kind::FoilStation, 4, false}, 0, 12, kShift);
  EXPECT_EQ(b.FoilThickness[4], 5);
  EXPECT_EQ(b.BezierKnot[19].Y, 12);  // deck knot
  EXPECT_EQ(b.BezierKnot[29].Y, 7);   // rocker knot
  const float midLift = b.FoilLift[2];
  dragPoint(b, {PickedPoint::Kind::FoilStation, 2, true}, 0, 2, kShift);
  EXPECT_EQ(b.FoilLift[2], midLift);  // the zero-lift point stays
}

TEST(DragPointTest, WingerHandlesFollowTheirKnots) {
  BoardRecord b = testing::waveBoardWithWingers(2);
  b.BezierHandle[1] = {17, 31};
  b.BezierHandle[2] = {23, 33};
  dragPoint(b, {PickedPoint::Kind::Winger1, 0}, 22, 16, kCtrlAlt);
  EXPECT_EQ(b.BezierKnot[1], (board::CurvePoint{22, 32}));
  EXPECT_EQ(b.BezierKnot[2], (board::CurvePoint{22, 32}));
  // The handles shift by the same 2 and 0.5 as their knot: 17 to 19 and 31 to 31.5.
  EXPECT_EQ(b.BezierHandle[1], (board::CurvePoint{19, 31.5f}));
  EXPECT_EQ(b.BezierHandle[2], (board::CurvePoint{25, 33.5f}));

  // With Shift the position 40 is ignored and both handles take the knot's width of 30, so they
  // lie level with it. Shifting them by the knot's change of -2 would give 29.5 and 31.5 instead.
  dragPoint(b, {PickedPoint::Kind::Winger1, 0}, 40, 15, kShift);
  EXPECT_EQ(b.BezierKnot[1], (board::CurvePoint{22, 30}));
  EXPECT_EQ(b.BezierHandle[1], (board::CurvePoint{19, 30}));
  EXPECT_EQ(b.BezierHandle[2], (board::CurvePoint{25, 30}));
}

// Shift-dragging the mid point below the centre line makes its width negative;
// the release returns the board to its previous state with the widths message.
TEST(DragPointTest, ShiftDragBelowTheCentreLineResetsTheBoard) {
  const BoardRecord older = waveBoard();
  BoardRecord shown = older;
  shown.PlanWidth[3] = 31.0f;
  RebuildKnots(shown, shown.PlanPosition[3], shown.PlanPosition[4], nullptr,
               units::DisplayUnits::Metric);
  board::ListOfUndos history;
  history.Addin(older);
  // The board as shown is the newest entry, and the reset must go past it to the one before; the
  // width of 31 set above tells the two apart.
  history.Addin(shown);
  BoardRecord current = shown;

  const PickedPoint mid{PickedPoint::Kind::PlanStation, 2, false};
  const double px = pixelX(current.PlanPosition[2], kPlanView);
  // Row 320 is 20 pixels below the centre line at row 300, so the half width is -20 / 6 cm and the
  // width about -6.67.
  dragPoint(current, mid, positionFromTail(px, kPlanView), signedHeight(320, kPlanView), kShift);
  EXPECT_EQ(current.PlanWidth[2], -20.0f / 6 * 2);

  PanelValues values;
  const auto result = endPointDrag(values, current, history, kOptions);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure->message, board::resetWarning(board::BoardCheck::PlanWidths).message);
  EXPECT_TRUE(current == older);
  EXPECT_EQ(values, ShowBoardInPanels(older, kOptions));
}

TEST(DragPointTest, ReleaseOfAFittingDragKeepsTheDraggedBoard) {
  BoardRecord current = waveBoard();
  board::ListOfUndos history;
  history.Addin(current);
  dragPoint(current, {PickedPoint::Kind::PlanStation, 3, false}, 200, 16, kCtrlAlt);
  const BoardRecord dragged = current;
  PanelValues values;
  const auto result = endPointDrag(values, current, history, kOptions);
  ASSERT_TRUE(result.ok());
  // Plainly parsing the rounded texts would alter the board: a length of 239.7 cm shown as 2.40m
  // would come back as 240.
  EXPECT_TRUE(current == dragged);  // the refilled panels read back exactly
}

}  // namespace
}  // namespace kor::designer
