#pragma once
// The tests' one board builder: boards made in code, each preset named after
// what it is, so that every test starts from a board whose numbers it knows.
//
// - shortboard(): a realistic 6'0" thruster for the engine's numbers;
// - boxBoard(): a 200 x 50 x 6 cm box whose volume is known exactly;
// - waveBoard(), waveBoardWithWingers(n): a 7'10" wave board with flexi
//   curves and variable angles, as the designer's panels and drags see it;
// - savedBoard(name): a plain board as the designer saves it, for the window
//   tests that open, recalculate and save.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/board/board_record.h"
#include "core/designer/rebuild_knots.h"
#include "core/shapelib/knot_layout.h"
#include "core/shapelib/shape_cache.h"

namespace kor::testing {

inline constexpr double kDegree = 0.0174532925199433;

// Puts every handle on its knot (a flexi segment is then a straight line).
inline void handlesOnKnots(board::BoardRecord& r) { r.BezierHandle = r.BezierKnot; }

// 6'0" x 19 1/2" x 2 1/2" thruster: squash tail, pointed nose, single to
// double concave-free V in the tail, softer rails forward.
inline board::BoardRecord shortboard() {
  board::BoardRecord r{};
  std::copy(board::kSignatureV41.begin(), board::kSignatureV41.end(), r.VersionSignature.begin());
  r.ScaleMode3D = board::kTrue;
  r.AnglesConverted = board::kTrue;
  const float length = 182.88f;
  const float plan[5] = {0.0f, 30.48f, 88.0f, 152.4f, length};
  const float width[5] = {20.0f, 37.0f, 49.5f, 29.5f, 0.0f};
  const float foil[6] = {0.0f, 30.48f, 85.0f, 130.0f, 152.4f, length};
  const float lift[6] = {3.2f, 1.3f, 0.0f, 1.6f, 4.5f, 11.5f};
  const float thick[6] = {2.6f, 5.2f, 6.3f, 5.6f, 4.0f, 1.8f};
  for (int k = 0; k < 5; ++k) {
    r.PlanPosition[k] = plan[k];
    r.PlanWidth[k] = width[k];
  }
  for (int k = 0; k < 6; ++k) {
    r.FoilPosition[k] = foil[k];
    r.FoilLift[k] = lift[k];
    r.FoilThickness[k] = thick[k];
  }
  r.PlanAngle[1] = static_cast<float>(20 * kDegree);
  r.PlanAngle[3] = static_cast<float>(-25 * kDegree);
  r.PlanAngle[4] = static_cast<float>(-60 * kDegree);
  r.TailRoundness = 1.6f;
  // Foil angles are the rise away from the mid station (core/board/foil_angles.h).
  r.KickAngle[0] = static_cast<float>(6 * kDegree);
  r.KickAngle[1] = static_cast<float>(3 * kDegree);
  r.KickAngle[3] = static_cast<float>(3 * kDegree);
  r.KickAngle[4] = static_cast<float>(9 * kDegree);
  r.KickAngle[5] = static_cast<float>(25 * kDegree);
  r.DeckAngle[0] = static_cast<float>(-8 * kDegree);
  r.DeckAngle[1] = static_cast<float>(-1 * kDegree);
  r.DeckAngle[2] = 0.0f;
  r.DeckAngle[3] = static_cast<float>(3 * kDegree);
  r.DeckAngle[4] = static_cast<float>(10 * kDegree);
  r.DeckAngle[5] = static_cast<float>(20 * kDegree);
  // The mid station's angles are always variable.
  r.FoilAngleVariable[2] = board::kTrue;
  r.FoilAngleVariable[8] = board::kTrue;
  r.WingerCount = 1;
  const board::RailShape tail{{0.30f, 0.55f, 0.40f, 0.70f}, {0.92f, 0.97f, 0.25f, 0.05f}};
  const board::RailShape mid{{0.20f, 0.50f, 0.50f, 0.80f}, {0.85f, 0.92f, 0.30f, 0.10f}};
  const board::RailShape nose{{0.15f, 0.45f, 0.55f, 0.85f}, {0.75f, 0.85f, 0.35f, 0.15f}};
  r.SectionRails = {tail, tail, mid, nose, nose};
  r.SectionRails[0].B[0] = 0.95f;
  r.SectionRails[4].A[0] = 0.10f;
  r.VMaxAngle = 4.0f;
  r.VStart = 0.0f;
  r.VMaxPosition = 20.0f;
  r.VEnd = 70.0f;
  r.VSmoothing = 2;
  r.StringerThickness = 0.3f;
  shapelib::placeKnots(r);
  handlesOnKnots(r);
  return r;
}

// 200 x 50 x 6 cm box: every width 50, every lift 0, every thickness 6,
// square rails, no V. Its volume is 60 litres.
inline board::BoardRecord boxBoard() {
  board::BoardRecord r{};
  std::copy(board::kSignatureV41.begin(), board::kSignatureV41.end(), r.VersionSignature.begin());
  r.ScaleMode3D = board::kTrue;
  const float plan[5] = {0.0f, 30.0f, 100.0f, 170.0f, 200.0f};
  const float foil[6] = {0.0f, 30.0f, 100.0f, 150.0f, 170.0f, 200.0f};
  for (int k = 0; k < 5; ++k) {
    r.PlanPosition[k] = plan[k];
    r.PlanWidth[k] = 50.0f;
  }
  for (int k = 0; k < 6; ++k) {
    r.FoilPosition[k] = foil[k];
    r.FoilThickness[k] = 6.0f;
  }
  r.TailRoundness = 1.0f;
  r.FoilAngleVariable[2] = board::kTrue;
  r.FoilAngleVariable[8] = board::kTrue;
  r.WingerCount = 1;
  const board::RailShape square{{0.99f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
  r.SectionRails = {square, square, square, square, square};
  r.VSmoothing = 2;
  r.StringerThickness = 0.5f;
  shapelib::placeKnots(r);
  handlesOnKnots(r);
  return r;
}

// A 7ft 10in wave board with a squash tail, a flexi mid-to-nose curve,
// variable nose and foil angles and placed nose and bow handles, its knots
// built from its stations as a recalculated board holds them.
inline board::BoardRecord waveBoard() {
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
  b.KickAngle = {0.0512f, 0.0214f, 0, 0.0433f, 0.1211f, 0.3517f};
  b.DeckAngle = {-0.0871f, -0.0323f, 0, -0.0412f, -0.0934f, -0.2213f};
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
  designer::RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr,
                         units::DisplayUnits::Metric);
  return b;
}

// The board with winger 1 (and winger 2 when count is 2) on, its winger knots
// at 20 and 25 cm from the stern.
inline board::BoardRecord waveBoardWithWingers(int count) {
  board::BoardRecord b = waveBoard();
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
  designer::RebuildKnots(b, b.PlanPosition[3], b.PlanPosition[4], nullptr,
                         units::DisplayUnits::Metric);
  return b;
}

// A board with stations in order and widths and thicknesses above 0; opening
// and recalculating it leaves it as it was saved.
inline board::BoardRecord savedBoard(const std::string& name) {
  board::BoardRecord r;
  board::setText(r.VersionSignature, std::string(board::kSignatureV41));
  board::setText(r.BoardName, name);
  board::setText(r.CommentText, "");
  board::setDesignerName(r, "Maker");
  r.ScaleMode3D = board::kTrue;
  r.AnglesConverted = board::kTrue;
  r.PlanPosition = {0, 30, 90, 150, 183};
  r.PlanWidth = {20, 34, 40, 28, 0};
  r.TailRoundness = 1.5f;
  r.TailCurveFactor = 1.0f;
  r.WingerCount = 1;
  r.FoilPosition = {0, 30, 90, 120, 160, 183};
  r.FoilLift = {2, 1, 0, 1.5f, 5, 11};
  r.FoilThickness = {2, 4.5f, 6.2f, 5.5f, 4, 1.5f};
  // Knots and handles as the designer leaves them, so that opening and
  // recalculating leave the board as it was saved.
  designer::RebuildKnots(r, r.PlanPosition[3], r.PlanPosition[4], nullptr,
                         units::DisplayUnits::Metric);
  r.CalcMarker = 3;
  shapelib::compiledShape(r);  // the tail curve coefficient the drawing writes
  return r;
}

}  // namespace kor::testing
