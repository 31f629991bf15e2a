#pragma once
// A realistic board for the editing tests: a 7ft 10in wave board with a
// squash tail, a flexi mid-to-nose curve, variable nose and foil angles and
// placed nose and bow handles, its knots built from its stations as a
// recalculated board holds them.

#include <cmath>

#include "core/board/board_record.h"
#include "core/designer/rebuild_knots.h"

namespace kor::designer::testing {

inline board::BoardRecord testBoard() {
  board::BoardRecord b;
  board::setText(b.VersionSignature, board::kSignatureV41);
  board::setText(b.BoardName, "Test wave board");
  board::setDesignerName(b, "Test");
  b.CalcMarker = 3;
  b.ScaleMode3D = board::kFalse;
  b.AnglesConverted = board::kTrue;

  // Plan: lengths that metric and imperial boxes both show rounded.
  b.PlanPosition = {0, 30.48f, 118.3f, 210.65f, 239.7f};
  b.PlanWidth = {28.3f, 38.47f, 53.91f, 30.2f, 0};
  b.PlanAngle = {0, 0.2618f, 0, -0.3517f, -1.2043f};
  b.TailRoundness = 1.853f;
  b.TailCurveFactor = 4.217f;
  b.PlanAngleVariable[3] = board::kTrue;
  b.HasWingers = board::kFalse;
  b.WingerCount = 1;
  b.FlexiSegment[4] = board::kTrue;  // mid to nose

  // Foil.
  b.FoilPosition = {0, 30.48f, 104.93f, 170.2f, 215.37f, 241.3f};
  b.FoilLift = {3.21f, 1.13f, 0, 2.71f, 6.43f, 11.92f};
  b.FoilThickness = {3.81f, 5.23f, 6.35f, 5.91f, 4.07f, 1.62f};
  b.KickAngle = {-0.0512f, -0.0214f, 0, 0.0433f, 0.1211f, 0.3517f};
  b.DeckAngle = {0.0871f, 0.0323f, 0, -0.0412f, -0.0934f, -0.2213f};
  b.FoilAngleVariable[2] = board::kTrue;
  b.FoilAngleVariable[8] = board::kTrue;
  b.FoilAngleVariable[4] = board::kTrue;   // kick angle at the nose
  b.FoilAngleVariable[10] = board::kTrue;  // deck angle at the nose

  b.VMaxAngle = 4;
  b.VStart = 120;
  b.VMaxPosition = 200;
  b.VEnd = 230;

  // The flexi mid-to-nose curve's handles and the nose and bow handles, placed
  // by the user; the rebuild puts the constrained ones on their station's
  // tangent, as every recalculation leaves them.
  b.BezierHandle[8] = {150.2f, 50.1f};
  b.BezierHandle[9] = {185.4f, 40.3f};
  b.BezierHandle[10] = {222.5f, 24.6f};
  b.BezierHandle[11] = {236.1f, 8.4f};
  RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr, units::DisplayUnits::Metric);
  return b;
}

// The board with winger 1 (and winger 2 when count is 2) on, its winger knots
// at 20 and 25 cm from the stern.
inline board::BoardRecord testBoardWithWingers(int count) {
  board::BoardRecord b = testBoard();
  b.HasWingers = board::kTrue;
  b.WingerCount = static_cast<board::Integer>(count);
  b.FlexiSegment[1] = board::kTrue;
  if (count == 2) b.FlexiSegment[2] = board::kTrue;
  b.BezierKnot[1] = b.BezierKnot[2] = {20.0f, 31.5f};
  b.BezierKnot[3] = b.BezierKnot[4] = {25.0f, 34.25f};
  b.BezierHandle[1] = {17.0f, 30.5f};
  b.BezierHandle[2] = {23.0f, 32.5f};
  b.BezierHandle[3] = {23.5f, 34.0f};
  b.BezierHandle[4] = {27.0f, 34.5f};
  RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr, units::DisplayUnits::Metric);
  return b;
}

}  // namespace kor::designer::testing
