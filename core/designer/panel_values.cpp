/*
 * Turns a panel and index into a pointer to the matching box inside the caller's PanelValues. One
 * template serves the const and the mutable lookup, so both accept exactly the same indices.
 */
#include "core/designer/panel_values.h"

namespace kor::designer {
namespace {

template <class Values, class Box>
Box* find(Values& values, BoxRef ref) {
  const auto in = [&](auto& boxes) -> Box* {
    // Negative indices must be refused before the cast to std::size_t, which would turn them into
    // huge ones.
    if (ref.index < 0 || ref.index >= static_cast<int>(boxes.size())) return nullptr;
    return &boxes[static_cast<std::size_t>(ref.index)];
  };
  // Lifts and KickAngles have an array entry at station 2 but no box, so callers get nullptr there
  // instead of the unused entry.
  const bool midStation = ref.index == 2;
  switch (ref.panel) {
    case Panel::PlanLengths:
      return in(values.PlanLengths.Length);
    case Panel::Widths:
      return in(values.Widths.PWidth);
    case Panel::Wingers:
      return in(values.Wingers.wing);
    case Panel::PlanAngles:
      return in(values.PlanAngles.angle);
    case Panel::PlanRound:
      return ref.index == 0 ? &values.PlanRound.Round : nullptr;
    case Panel::FoilLengths:
      return ref.index == 0 ? nullptr : in(values.FoilLengths.RLength);
    case Panel::Lifts:
      return midStation ? nullptr : in(values.Lifts.Lift);
    case Panel::Thickness:
      return in(values.Thickness.thick);
    case Panel::DeckAngles:
      return in(values.DeckAngles.angle);
    case Panel::KickAngles:
      return midStation ? nullptr : in(values.KickAngles.angle);
  }
  // Reached only if `panel` holds none of the enumerators.
  return nullptr;
}

}  // namespace

PanelBox* findBox(PanelValues& values, BoxRef ref) {
  return find<PanelValues, PanelBox>(values, ref);
}

const PanelBox* findBox(const PanelValues& values, BoxRef ref) {
  return find<const PanelValues, const PanelBox>(values, ref);
}

}  // namespace kor::designer
