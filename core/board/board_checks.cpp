/*
 * Tests a board record against nine rules and turns a failed rule into the text and error shown to
 * the user. The tests run in a fixed order and the latest failure wins, so later rules outrank
 * earlier ones. The length limit and the finiteness test share one walk over the record, which
 * decides which lengths count. The resulting BoardCheck can then be made into an error or a reset
 * warning, both worded by the same message table.
 */
#include "core/board/board_checks.h"

#include <cmath>
#include <string>

#include "core/board/curve_flags.h"
#include "core/text/val.h"

namespace kor::board {

std::string_view checkMessage(BoardCheck check) {
  switch (check) {
    case BoardCheck::PlanOrder:
      return "Some or all of your plan shape points are in the wrong order, the order of distance "
             "from the tail must be STERN<TAIL<MID<NOSE<BOW";
    case BoardCheck::PlanWidths:
      return "Some or all of your plan shape widths are less than or equal to 0, the TAIL, MID and "
             "NOSE points must have a width greater than 0";
    case BoardCheck::FoilOrder:
      return "Some or all of your foil shape points are in the wrong order, the order of distance "
             "from the tail must be STERN<TAIL<MID<NOSE<BOW";
    case BoardCheck::RockerLifts:
      return "Some or all of your rocker lifts are less than 0, the TAIL, NOSE and BOW lifts must "
             "be greater than 0";
    case BoardCheck::WingerWidths:
      return "One or both of your winger widths is/are less than 0, both of your winger widths "
             "must be greater than 0";
    case BoardCheck::Thicknesses:
      return "Some or all of your foil thicknesses are less than 0, all of your foil thicknesses "
             "must be greater than 0";
    case BoardCheck::TailRoundness:
      return "Your tail roundness is less than or equal to 0, the tail roundness must be greater "
             "than 0";
    case BoardCheck::LengthLimit:
      return "Some or all of your board dimensions are greater than 10m, all of your board "
             "dimensions must be 10m or less";
    case BoardCheck::NotFinite:
      return "Some or all of your board dimensions or angles are not numbers, all of your board "
             "dimensions and angles must be numbers";
  }
  // Reached just by a number cast to BoardCheck that names no check; the view is then empty.
  return {};
}

Error checkError(BoardCheck check) {
  return Error{std::string(checkMessage(check)), "Warning", static_cast<int>(check)};
}

Error resetWarning(BoardCheck check) {
  // The messages end without a full stop, so the suffix supplies it.
  return Error{
      std::string(checkMessage(check)) + ". The board will be reset to the previous board!",
      "Warning", static_cast<int>(check)};
}

namespace {

// Calls f with every length the panels set: stations, widths, lifts,
// thicknesses and, with wingers, the winger points.
template <class F>
void forEachLength(const BoardRecord& b, F f) {
  for (int k = 0; k <= 4; ++k) {
    f(b.PlanPosition[static_cast<std::size_t>(k)]);
    f(b.PlanWidth[static_cast<std::size_t>(k)]);
  }
  for (int k = 0; k <= 5; ++k) {
    f(b.FoilPosition[static_cast<std::size_t>(k)]);
    f(b.FoilLift[static_cast<std::size_t>(k)]);
    f(b.FoilThickness[static_cast<std::size_t>(k)]);
  }
  // With wingers off, values left in these points cannot fail the board. Points 2 and 4, the
  // second copies, are not visited.
  if (hasWingers(b)) {
    for (int k : {1, 3}) {
      f(b.BezierKnot[static_cast<std::size_t>(k)].X);
      f(b.BezierKnot[static_cast<std::size_t>(k)].Y);
    }
  }
}

// Every value in use is finite: the lengths, the typed angles and, for an
// elliptical tail, the roundness. Angles the library works out for itself may
// hold anything.
bool allFinite(const BoardRecord& b) {
  bool finite = true;
  forEachLength(b, [&](float v) { finite = finite && std::isfinite(v); });
  // Maps the three angle switches to the tail, nose and bow entries of PlanAngle.
  const std::size_t planAngleField[3] = {1, 3, 4};
  for (int i = 0; i < 3; ++i) {
    if (planAngleEnabled(b, i)) finite = finite && std::isfinite(b.PlanAngle[planAngleField[i]]);
  }
  if (roundnessEnabled(b)) finite = finite && std::isfinite(b.TailRoundness);
  for (int k = 0; k <= 5; ++k) {
    const auto s = static_cast<std::size_t>(k);
    if (deckAngleEnabled(b, k)) finite = finite && std::isfinite(b.DeckAngle[s]);
    if (kickAngleEnabled(b, k)) finite = finite && std::isfinite(b.KickAngle[s]);
  }
  return finite;
}

}  // namespace

std::optional<BoardCheck> CheckBoard(const BoardRecord& b) {
  std::optional<BoardCheck> failed;
  // Overwrites an earlier failure: a NaN station fails PlanOrder first, but NotFinite, tested
  // last, is what the caller gets.
  const auto fail = [&](BoardCheck c) { failed = c; };

  // Comparisons are written so that a NaN fails them.
  for (int k = 1; k <= 4; ++k) {
    // Strictly greater, so two neighbouring stations both at 30 fail.
    if (!(b.PlanPosition[static_cast<std::size_t>(k)] >
          b.PlanPosition[static_cast<std::size_t>(k - 1)]))
      fail(BoardCheck::PlanOrder);
  }
  // Stern and bow are left out, so a board may end in a width of 0.
  for (int k = 1; k <= 3; ++k) {
    if (!(b.PlanWidth[static_cast<std::size_t>(k)] > 0)) fail(BoardCheck::PlanWidths);
  }
  for (int k = 1; k <= 5; ++k) {
    if (!(b.FoilPosition[static_cast<std::size_t>(k)] >
          b.FoilPosition[static_cast<std::size_t>(k - 1)]))
      fail(BoardCheck::FoilOrder);
    // A lift of 0 passes, which the mid station needs as the rocker's zero-lift point. Station 0's
    // lift is not tested.
    if (!(b.FoilLift[static_cast<std::size_t>(k)] >= 0)) fail(BoardCheck::RockerLifts);
  }
  const float winger1 = b.BezierKnot[1].Y;
  const float winger2 = b.BezierKnot[3].Y;
  // Runs whether or not wingers are on, once either width rounds to something other than 0. Widths
  // of 0.4 and 0.5 both round to 0, a half going to the even number, and skip the test.
  if (text::roundHalfEven(winger1) != 0 || text::roundHalfEven(winger2) != 0) {
    if (!(winger1 >= 0) || !(winger2 > 0)) fail(BoardCheck::WingerWidths);
  }
  for (int k = 0; k <= 5; ++k) {
    if (!(b.FoilThickness[static_cast<std::size_t>(k)] >= 0)) fail(BoardCheck::Thicknesses);
  }

  if (roundnessEnabled(b) && !(b.TailRoundness > 0)) fail(BoardCheck::TailRoundness);
  bool tooLong = false;
  // The sign does not matter: 1000 passes, -1001 fails. A NaN compares false here and is left to
  // the next test.
  forEachLength(b, [&](float v) { tooLong = tooLong || std::fabs(v) > kLengthLimit; });
  if (tooLong) fail(BoardCheck::LengthLimit);
  if (!allFinite(b)) fail(BoardCheck::NotFinite);
  return failed;
}

}  // namespace kor::board
