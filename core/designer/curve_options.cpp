/*
 * Keeps the rules of the check boxes that choose the flexi curves and the given angles. The load
 * functions fill an options object from the board, the click functions change one curve box with
 * all that follows from it, and only the apply functions write to the board. Which boxes are
 * enabled is worked out again from the ticks after every load and click. The last two functions
 * enable the panels' value boxes from the board itself, so they must run after an apply to show
 * its effect.
 */
#include "core/designer/curve_options.h"

#include <cstddef>

#include "core/designer/curve_flags.h"

namespace kor::designer {

using board::BoardRecord;

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

constexpr int kPlanSegments = board::kPlanSegmentCount;
constexpr int kFoilLineSegments = board::kFoilLineSegmentCount;
constexpr int kFirstDeckSegment = board::kSegDeckFirst;
constexpr int kFirstRockerSegment = board::kSegRockerFirst;
// FoilAngleVariable: kick angles at 0..5, deck angles at 6..11.
constexpr int kFirstDeckAngleFlag = 6;

// The segments of one foil line (0 Stern-Tail .. 4 Nose-Bow) that end at the
// station of angle box 0..4.
struct Touching {
  int first;
  int second;  // -1: only one
};
// Box 1 is touched by segments 0 and 1, box 2 by segments 2 and 3. No entry pairs segments 1 and
// 2, so segment 1 touches box 1 alone.
constexpr std::array<Touching, 5> kTouching = {{{0, -1}, {0, 1}, {2, 3}, {3, 4}, {4, -1}}};

// The Stern and Bow angles lie at the line's open ends: a flexi curve there
// fixes them by its handle. The inner stations join a flexi curve to the rest
// of the line, whose angle must be given.
constexpr bool forcedByFlexi(int box) { return box >= 1 && box <= 3; }

// firstFl picks the line within the ten boxes: 0 for the deck, 5 for the rocker. Box 3 of the
// rocker thus looks at FL 8 and 9.
bool touched(const std::array<OptionBox, 10>& fl, int firstFl, int box) {
  const Touching t = kTouching[at(box)];
  if (fl[at(firstFl + t.first)].checked) return true;
  return t.second >= 0 && fl[at(firstFl + t.second)].checked;
}

void enableAngleBoxes(const std::array<OptionBox, 10>& fl, int firstFl,
                      std::array<OptionBox, 5>& angles) {
  // Only the enabling changes here; the ticks stay as they are, so callers that need a tick forced
  // must set it themselves.
  for (int box = 0; box < 5; ++box) angles[at(box)].enabled = !touched(fl, firstFl, box);
}

// A second winger can be chosen only with the first. The Nose angle is locked by a flexi curve on
// either side of it, the Bow angle only by Nose-Bow.
void enablePlanBoxes(PlanOptions& o) {
  const bool noseBow = o.PCurves[at(kPlanNoseBow)].checked;
  o.PCurves[at(kPlanWinger2)].enabled = o.PCurves[at(kPlanWinger1)].checked;
  o.VarNoseAng.enabled = !o.PCurves[at(kPlanMidNose)].checked && !noseBow;
  o.VarBowAng.enabled = !noseBow;
}

}  // namespace

PlanOptions loadPlanOptions(const BoardRecord& board) {
  PlanOptions o;
  for (int k = 0; k < kPlanSegments; ++k) {
    o.PCurves[at(k)].checked = board::isFlexiSegment(board, k);
  }
  o.VarNoseAng.checked = board::isSet(board.PlanAngleVariable[board::kPlanNose]);
  o.VarBowAng.checked = board::isSet(board.PlanAngleVariable[board::kPlanBow]);
  enablePlanBoxes(o);
  return o;
}

// Clearing the first winger also clears the second, which could not be unticked once disabled. A
// flexi curve at the nose ticks the Nose angle; clearing the curve later leaves that tick and only
// frees the box.
void clickPlanCurve(PlanOptions& o, int index, bool checked) {
  if (index < 0 || index >= kPlanSegments) return;
  o.PCurves[at(index)].checked = checked;
  if (index == kPlanWinger1 && !checked) o.PCurves[at(kPlanWinger2)].checked = false;
  if ((index == kPlanMidNose || index == kPlanNoseBow) && checked) o.VarNoseAng.checked = true;
  enablePlanBoxes(o);
}

void applyPlanOptions(const PlanOptions& o, BoardRecord& board) {
  for (int k = 0; k < kPlanSegments; ++k) {
    board.FlexiSegment[at(k)] = board::flag(o.PCurves[at(k)].checked);
  }
  board.PlanAngleVariable[board::kPlanNose] = board::flag(o.VarNoseAng.checked);
  board.PlanAngleVariable[board::kPlanBow] = board::flag(o.VarBowAng.checked);
  const bool winger1 = o.PCurves[at(kPlanWinger1)].checked;
  board.HasWingers = board::flag(winger1);
  // The count is 1 even without wingers, so HasWingers has to be asked first. A second winger
  // counts only when the first is ticked.
  board.WingerCount = winger1 && o.PCurves[at(kPlanWinger2)].checked ? 2 : 1;
}

FoilOptions loadFoilOptions(const BoardRecord& board) {
  FoilOptions o;
  for (int k = 0; k < 2 * kFoilLineSegments; ++k) {
    o.FL[at(k)].checked = board::isFlexiSegment(board, kFirstDeckSegment + k);
  }
  for (int box = 0; box < 5; ++box) {
    const int station = kAngleBoxStation[at(box)];
    o.Kangles[at(box)].checked = board::isSet(board.FoilAngleVariable[at(station)]);
    o.Dangles[at(box)].checked =
        board::isSet(board.FoilAngleVariable[at(kFirstDeckAngleFlag + station)]);
    // A board may hold a flexi curve whose inner angle flag is not set. The tick is added here
    // because the box is about to be disabled and the user could not add it.
    if (forcedByFlexi(box)) {
      if (touched(o.FL, 0, box)) o.Dangles[at(box)].checked = true;
      if (touched(o.FL, kFoilLineSegments, box)) o.Kangles[at(box)].checked = true;
    }
  }
  enableAngleBoxes(o.FL, 0, o.Dangles);
  enableAngleBoxes(o.FL, kFoilLineSegments, o.Kangles);
  return o;
}

// Only the line of the clicked curve is worked out again. Index 5 is the rocker's segment 0: it
// touches boxes 0 and 1, but ticks only Kangles box 1, since box 0 lies at an open end.
void clickFoilCurve(FoilOptions& o, int index, bool checked) {
  if (index < 0 || index >= 2 * kFoilLineSegments) return;
  o.FL[at(index)].checked = checked;
  const bool deck = index < kFoilLineSegments;
  const int firstFl = deck ? 0 : kFoilLineSegments;
  auto& angles = deck ? o.Dangles : o.Kangles;
  if (checked) {
    const int segment = index - firstFl;
    for (int box = 0; box < 5; ++box) {
      const Touching t = kTouching[at(box)];
      if (forcedByFlexi(box) && (t.first == segment || t.second == segment)) {
        angles[at(box)].checked = true;
      }
    }
  }
  enableAngleBoxes(o.FL, firstFl, angles);
}

void applyFoilOptions(const FoilOptions& o, BoardRecord& board) {
  for (int k = 0; k < kFoilLineSegments; ++k) {
    board.FlexiSegment[at(kFirstDeckSegment + k)] = board::flag(o.FL[at(k)].checked);
    board.FlexiSegment[at(kFirstRockerSegment + k)] =
        board::flag(o.FL[at(kFoilLineSegments + k)].checked);
  }
  for (int box = 0; box < 5; ++box) {
    const int station = kAngleBoxStation[at(box)];
    board.FoilAngleVariable[at(station)] = board::flag(o.Kangles[at(box)].checked);
    board.FoilAngleVariable[at(kFirstDeckAngleFlag + station)] =
        board::flag(o.Dangles[at(box)].checked);
  }
  // The Mid angles of both lines are set on every apply, whatever the boxes hold, and after the
  // loop so that nothing in it can overrule them.
  board.FoilAngleVariable[at(board::kFoilMid)] = board::kTrue;
  board.FoilAngleVariable[at(kFirstDeckAngleFlag + board::kFoilMid)] = board::kTrue;
}

void enablePlanOptionBoxes(PanelValues& values, const BoardRecord& board) {
  for (int box = 0; box < 3; ++box) {
    values.PlanAngles.angle[at(box)].enabled = planAngleEnabled(board, box);
  }
  values.PlanRound.Round.enabled = roundnessEnabled(board);
  // Without wingers the wing boxes keep the state they had. The first pair belongs to the first
  // winger, the second pair needs two.
  if (hasWingers(board)) {
    const bool second = hasTwoWingers(board);
    auto& wing = values.Wingers.wing;
    wing[0].enabled = wing[1].enabled = true;
    wing[2].enabled = wing[3].enabled = second;
  }
}

void enableFoilOptionBoxes(PanelValues& values, const BoardRecord& board) {
  for (int station = 0; station < 6; ++station) {
    values.DeckAngles.angle[at(station)].enabled = deckAngleEnabled(board, station);
    values.KickAngles.angle[at(station)].enabled = kickAngleEnabled(board, station);
  }
}

}  // namespace kor::designer
