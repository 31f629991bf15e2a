/*
 * Adapts a board's curve angles after scaling so that they follow the changed proportions. The
 * caller takes angleSlopes before it scales, scales the board, then passes those slopes with the
 * scaled board to keepAngleCharacter. That measures the slopes again and multiplies each listed
 * angle by the ratio of the two turns. Both slope arrays are indexed by AdaptedAngle, so the
 * enum's values must match the array's size.
 */
#include "core/scaling/angle_character.h"

#include <cmath>

namespace kor::scaling {

using board::BoardRecord;

namespace {

board::Single& angleField(BoardRecord& b, AdaptedAngle angle) {
  switch (angle) {
    case AdaptedAngle::PlanTail:
      return b.PlanAngle[board::kPlanTail];
    case AdaptedAngle::PlanNose:
      return b.PlanAngle[board::kPlanNose];
    case AdaptedAngle::KickTail:
      return b.KickAngle[board::kFoilTail];
    case AdaptedAngle::KickEntry:
      return b.KickAngle[board::kFoilEntry];
    case AdaptedAngle::KickNose:
      return b.KickAngle[board::kFoilNose];
    case AdaptedAngle::DeckTail:
      return b.DeckAngle[board::kFoilTail];
    case AdaptedAngle::DeckEntry:
      return b.DeckAngle[board::kFoilEntry];
    case AdaptedAngle::DeckNose:
      // DeckNose leaves the switch for the final return, which also gives every path a result.
      break;
  }
  return b.DeckAngle[board::kFoilNose];
}

}  // namespace

AngleSlopes angleSlopes(const BoardRecord& b) {
  const auto at = [](const auto& values, int station) {
    return static_cast<double>(values[static_cast<std::size_t>(station)]);
  };
  const auto plan = [&](int s) { return at(b.PlanPosition, s); };
  const auto foil = [&](int s) { return at(b.FoilPosition, s); };
  const auto lift = [&](int s) { return at(b.FoilLift, s); };
  // Deck height is the bottom's lift plus the thickness, so a change of thickness alone can alter
  // the deck slopes and leave the kick slopes as they were.
  const auto deck = [&](int s) { return lift(s) + at(b.FoilThickness, s); };
  using namespace board;

  // Stations that coincide are not caught here. In IEEE arithmetic 0 over 0 gives NaN, which
  // keepAngleCharacter skips, but a height over 0 gives infinity, whose arctangent is a finite
  // quarter turn.
  AngleSlopes s{};
  const auto set = [&s](AdaptedAngle a, double v) { s[static_cast<std::size_t>(a)] = v; };
  const double midWidth = at(b.PlanWidth, kPlanMid);
  set(AdaptedAngle::PlanTail, midWidth / (plan(kPlanMid) - plan(kPlanStern)));
  set(AdaptedAngle::PlanNose, midWidth / (plan(kPlanBow) - plan(kPlanMid)));
  // The stern and tail rise towards the stern, the entry and nose towards
  // the bow: each slope is a height gained moving away from the mid station.
  const double sternSpan = foil(kFoilMid) - foil(kFoilStern);
  const double entrySpan = foil(kFoilNose) - foil(kFoilMid);
  const double noseSpan = foil(kFoilBow) - foil(kFoilEntry);
  set(AdaptedAngle::KickTail, (lift(kFoilStern) - lift(kFoilMid)) / sternSpan);
  set(AdaptedAngle::KickEntry, (lift(kFoilEntry) - lift(kFoilMid)) / entrySpan);
  set(AdaptedAngle::KickNose, (lift(kFoilBow) - lift(kFoilEntry)) / noseSpan);
  set(AdaptedAngle::DeckTail, (deck(kFoilStern) - deck(kFoilMid)) / sternSpan);
  set(AdaptedAngle::DeckEntry, (deck(kFoilEntry) - deck(kFoilMid)) / entrySpan);
  set(AdaptedAngle::DeckNose, (deck(kFoilBow) - deck(kFoilEntry)) / noseSpan);
  return s;
}

void keepAngleCharacter(BoardRecord& scaled, const AngleSlopes& before,
                        std::initializer_list<AdaptedAngle> angles) {
  // One measurement serves the whole list, since the slopes depend on positions, widths, lifts and
  // thicknesses but not on the angles being changed. The order of the list does not matter, but an
  // angle listed twice would be adapted twice.
  const AngleSlopes after = angleSlopes(scaled);
  for (const AdaptedAngle a : angles) {
    const auto i = static_cast<std::size_t>(a);
    const double oldTurn = std::atan(before[i]);
    const double newTurn = std::atan(after[i]);
    // An old turn of 0 would be a division by zero. A new turn of 0 is allowed and makes the angle
    // 0.
    if (!std::isfinite(oldTurn) || !std::isfinite(newTurn) || oldTurn == 0) continue;
    board::Single& angle = angleField(scaled, a);
    // A slope going from 0.1 to 0.2 turns from 0.0997 to 0.1974 radians, a ratio of 1.98, so an
    // angle of 5 becomes about 9.9. The ratio has no unit, so the angle keeps its own.
    angle = static_cast<board::Single>(angle * (newTurn / oldTurn));
  }
}

}  // namespace kor::scaling
