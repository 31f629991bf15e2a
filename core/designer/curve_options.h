#pragma once
// The curve options of a board as the plan and foil option windows show them:
// which segments are flexi curves and which end angles the user fixes. The
// windows hold these values, pass every check-box click through the rules
// below and write the result into the board on accept or apply. The shape
// itself changes only at the next recalculation.

#include <array>

#include "core/board/board_record.h"
#include "core/designer/panel_values.h"

namespace kor::designer {

// One check box: ticked or not, and whether the user may click it.
struct OptionBox {
  bool checked = false;
  bool enabled = true;
  bool operator==(const OptionBox&) const = default;
};

// The plan window. PCurves 0..5 are the plan segments Stern-Tail, Winger 1,
// Winger 2, Tail-Mid, Mid-Nose, Nose-Bow.
struct PlanOptions {
  std::array<OptionBox, 6> PCurves;
  OptionBox VarNoseAng;
  OptionBox VarBowAng;
  bool operator==(const PlanOptions&) const = default;
};

inline constexpr int kPlanSternTail = board::kSegSternTail;
inline constexpr int kPlanWinger1 = board::kSegWinger1;
inline constexpr int kPlanWinger2 = board::kSegWinger2;
inline constexpr int kPlanTailMid = board::kSegTailMid;
inline constexpr int kPlanMidNose = board::kSegMidNose;
inline constexpr int kPlanNoseBow = board::kSegNoseBow;

// The plan window's boxes from the board, enabled as the click rules leave
// them.
PlanOptions loadPlanOptions(const board::BoardRecord& board);

// The user set plan curve box `index` to `checked`: Winger 2 can be clicked
// only while Winger 1 is on and goes off with it; a flexi nose curve (Mid-Nose
// or Nose-Bow) needs the nose angle fixed, and a flexi Nose-Bow curve takes
// the bow angle from its handle.
void clickPlanCurve(PlanOptions& options, int index, bool checked);

// Writes the plan window into the board: the plan flexi flags, the variable
// nose and bow angles, HasWingers from Winger 1 and WingerCount 2 only when
// both wingers are on.
void applyPlanOptions(const PlanOptions& options, board::BoardRecord& board);

// The foil window. FL 0..4 are the deck segments 6..10 and FL 5..9 the rocker
// segments 11..15, each line Stern-Tail, Tail-Mid, Mid-Entry, Entry-Nose,
// Nose-Bow. Dangles (deck) and Kangles (kick) 0..4 are the variable angles at
// the foil stations Stern, Tail, Entry, Nose and Bow; the mid station's angles
// are always variable and have no box.
struct FoilOptions {
  std::array<OptionBox, 10> FL;
  std::array<OptionBox, 5> Dangles;
  std::array<OptionBox, 5> Kangles;
  bool operator==(const FoilOptions&) const = default;
};

// The foil station of angle box 0..4.
inline constexpr std::array<int, 5> kAngleBoxStation = {0, 1, 3, 4, 5};

// The foil window's boxes from the board. An angle at the joint of a flexi
// curve with the rest of its line (Tail, Entry, Nose) must be fixed, so such a
// box shows on whatever the board holds; every box touched by a flexi curve
// is disabled.
FoilOptions loadFoilOptions(const board::BoardRecord& board);

// The user set FL box `index` to `checked`: a newly flexi segment turns on the
// variable angles at its inner ends (the Stern-Tail and Tail-Mid segments the
// Tail angle, Mid-Entry the Entry angle, Entry-Nose the Entry and Nose angles,
// Nose-Bow the Nose angle), and each angle box of that line can be clicked
// only while no flexi segment touches its station.
void clickFoilCurve(FoilOptions& options, int index, bool checked);

// Writes the foil window into the board: the deck and rocker flexi flags, the
// kick and deck angle flags, and the mid station's angles always variable.
void applyFoilOptions(const FoilOptions& options, board::BoardRecord& board);

// The panel boxes the curve options decide, enabled from the board as it is
// now; their texts stay as they are, typed or not. The plan angles, the
// roundness and, while winger 1 is on, the winger boxes; the foil kick and
// deck angles.
void enablePlanOptionBoxes(PanelValues& values, const board::BoardRecord& board);
void enableFoilOptionBoxes(PanelValues& values, const board::BoardRecord& board);

}  // namespace kor::designer
