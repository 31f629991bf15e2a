#pragma once
// The board the designer's window tests open: stations in order, widths and
// thicknesses above 0, knots and handles as the designer leaves them.

#include <string>

#include "core/board/board_record.h"
#include "core/designer/rebuild_knots.h"
#include "core/shapelib/shape_cache.h"

namespace kor::designer::testing {

using kor::board::BoardRecord;

// Opening and recalculating this board leaves it as it was saved.
inline BoardRecord makeTestBoard(const std::string& name) {
  BoardRecord r;
  kor::board::setText(r.VersionSignature, std::string(kor::board::kSignatureV41));
  kor::board::setText(r.BoardName, name);
  kor::board::setText(r.CommentText, "");
  kor::board::setDesignerName(r, "Maker");
  r.ScaleMode3D = kor::board::kTrue;
  r.AnglesConverted = kor::board::kTrue;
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
  kor::designer::RebuildKnots(r, r.PlanPosition[3], r.PlanPosition[4], nullptr,
                             kor::units::DisplayUnits::Metric);
  r.CalcMarker = 3;
  kor::shapelib::compiledShape(r);  // the tail curve coefficient the drawing writes
  return r;
}

}  // namespace kor::designer::testing
