#pragma once
// Boards built in code for the engine's tests: a realistic 6'0" shortboard
// and a box (flat deck and bottom, square rails, constant width).

#include <algorithm>

#include "core/board/board_record.h"
#include "core/shapelib/knot_layout.h"

namespace kor::shapelib::testing {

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
  r.KickAngle[0] = static_cast<float>(-6 * kDegree);
  r.KickAngle[1] = static_cast<float>(-3 * kDegree);
  r.KickAngle[3] = static_cast<float>(3 * kDegree);
  r.KickAngle[4] = static_cast<float>(9 * kDegree);
  r.KickAngle[5] = static_cast<float>(25 * kDegree);
  r.DeckAngle[0] = static_cast<float>(8 * kDegree);
  r.DeckAngle[1] = static_cast<float>(1 * kDegree);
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
  placeKnots(r);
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
  placeKnots(r);
  handlesOnKnots(r);
  return r;
}

}  // namespace kor::shapelib::testing
