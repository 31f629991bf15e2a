#pragma once
// PanelValues: the texts of the ten parameter panels, the working copy of the
// board's defining numbers. The numbers enter the board only when the panels
// are read back (ReadPanelsIntoBoard); until then the boxes may hold anything
// the user typed.
//
// Box indices are those of the panels' control arrays: `Length` 0..4 (0 the
// hidden stern box), `RLength` 1..5, `Lift` 0, 1, 3, 4, 5, kick `angle` 0, 1,
// 3, 4, 5. An array entry that is no box of its panel stays empty and disabled.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/units/length_format.h"
#include "core/units/station_display.h"

namespace kor::designer {

struct PanelBox {
  std::string text;
  bool enabled = true;
  // False only while the text is exactly what ShowBoardInPanels (or the
  // program) last wrote there from a board value; typing or a spinner step sets
  // it. A box that was never filled from a value counts as edited, so its text
  // is what gets read.
  bool edited = true;

  // The user's typing: the text is now the box's value.
  void edit(std::string newText) {
    text = std::move(newText);
    edited = true;
  }
  // The program writes a board value into the box.
  void fill(std::string newText) {
    text = std::move(newText);
    edited = false;
  }

  bool operator==(const PanelBox&) const = default;
};

struct PlanLengthsPanel {
  std::array<PanelBox, 5> Length;  // 0 stern (hidden), 1 tail, 2 mid, 3 nose from the bow, 4 board
  bool operator==(const PlanLengthsPanel&) const = default;
};
struct WidthsPanel {
  std::array<PanelBox, 5> PWidth;  // stern, tail, mid, nose, bow; full widths
  bool operator==(const WidthsPanel&) const = default;
};
struct WingersPanel {
  std::array<PanelBox, 4> wing;  // winger 1 width, position; winger 2 width, position
  bool operator==(const WingersPanel&) const = default;
};
struct PlanAnglesPanel {
  std::array<PanelBox, 3> angle;  // tail, nose, bow; degrees
  bool operator==(const PlanAnglesPanel&) const = default;
};
struct PlanRoundPanel {
  PanelBox Round;  // the tail roundness
  bool operator==(const PlanRoundPanel&) const = default;
};
struct FoilLengthsPanel {
  std::array<PanelBox, 6> RLength;  // 1 tail, 2 mid, 3 entry, 4 nose from the bow, 5 board
  bool operator==(const FoilLengthsPanel&) const = default;
};
struct LiftsPanel {
  std::array<PanelBox, 6> Lift;  // foil stations 0, 1, 3, 4, 5; the mid is the zero-lift point
  bool operator==(const LiftsPanel&) const = default;
};
struct ThicknessPanel {
  std::array<PanelBox, 6> thick;  // foil stations 0..5
  bool operator==(const ThicknessPanel&) const = default;
};
struct DeckAnglesPanel {
  std::array<PanelBox, 6> angle;  // foil stations 0..5; degrees
  bool operator==(const DeckAnglesPanel&) const = default;
};
struct KickAnglesPanel {
  std::array<PanelBox, 6> angle;  // foil stations 0, 1, 3, 4, 5; degrees
  bool operator==(const KickAnglesPanel&) const = default;
};

struct PanelValues {
  PlanLengthsPanel PlanLengths;
  WidthsPanel Widths;
  WingersPanel Wingers;
  PlanAnglesPanel PlanAngles;
  PlanRoundPanel PlanRound;
  FoilLengthsPanel FoilLengths;
  LiftsPanel Lifts;
  ThicknessPanel Thickness;
  DeckAnglesPanel DeckAngles;
  KickAnglesPanel KickAngles;

  bool operator==(const PanelValues&) const = default;
};

enum class Panel {
  PlanLengths,
  Widths,
  Wingers,
  PlanAngles,
  PlanRound,
  FoilLengths,
  Lifts,
  Thickness,
  DeckAngles,
  KickAngles
};

// One box: its panel and its index in the panel's control array (0 for Round).
struct BoxRef {
  Panel panel = Panel::PlanLengths;
  int index = 0;
  bool operator==(const BoxRef&) const = default;
};

// The box, or nullptr when the panel has no box of that index.
PanelBox* findBox(PanelValues& values, BoxRef ref);
const PanelBox* findBox(const PanelValues& values, BoxRef ref);

// The display options the panels are shown and read with.
struct PanelOptions {
  units::DisplayUnits units = units::DisplayUnits::Imperial;
  units::MidPointDisplay midDisplay = units::MidPointDisplay::RelativeToMid;
  units::EntryPointDisplay entryDisplay = units::EntryPointDisplay::RelativeToStern;
  int designMode = 0;  // 0 "Plan Shape" .. 8 "Expanded Foil View"
};

// Angles: the record holds radians, the boxes show degrees.
inline constexpr double kDegreesPerRadian = 57.29577951307855;
inline constexpr double kRadiansPerDegree = 0.0174532925199433;
// Shown after every angle: the degree sign.
inline constexpr std::string_view kDegreeSign = "\u00B0";

}  // namespace kor::designer
