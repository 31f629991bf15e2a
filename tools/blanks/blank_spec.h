#pragma once
// The description of one bundled blank board as a shaper gives it: stations,
// widths, rocker, thickness, rails, V, fittings, materials. Everything the
// board record needs beyond this (angles, the tail curve, Bezier knots and
// handles, the foil length) is derived from it by buildBlank.
//
// Lengths in cm from the stern, widths are full widths, weights in kg,
// densities in kg/m3, angles in degrees.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kor::blanks {

struct PlanSpec {
  double length = 0;               // plan length, measured along the rocker line (2D scale mode)
  double tail = 0;                 // tail station from the stern
  double mid = 0;                  // the wide point from the stern
  double noseFromBow = 0;          // nose station from the bow
  std::array<double, 5> widths{};  // stern, tail, mid, nose, bow
};

// The foil length is not given: it is the straight length whose rocker line is
// as long as the plan length.
struct FoilSpec {
  double tail = 0;
  double mid = 0;  // the zero-lift point of the rocker
  double entry = 0;
  double noseFromBow = 0;
  std::array<double, 6> lifts{};  // stern, tail, mid (0), entry, nose, bow
  std::array<double, 6> thicknesses{};
};

// One section rail, each value a fraction 0..1. Deck Flat stays below Dome
// Deck and Rail Depth below Thick Rail; Tuck Hardness >= Rail Tuck;
// Rail Depth >= Rail Height >= Tuck Curve.
struct RailSpec {
  double deckFlat = 0, domeDeck = 0, railDepth = 0, thickRail = 0;
  double railTuck = 0, tuckHardness = 0, railHeight = 0, tuckCurve = 0;
};

struct VSpec {
  double maxAngle = 0;  // degrees
  double start = 0, maxPosition = 0, end = 0;
};

// Fin types of the fin box and the thrusters.
constexpr int kFinBox = 0;  // "Fin/FinBox"
constexpr int kPlugs = 1;   // "Nev/Gorrilla Plugs"

// The two side fins of a thruster or twin set; FromStringer is the distance of
// each fin from the stringer.
struct ThrusterSpec {
  double boxLength = 0, boxWidth = 0, boxDepth = 0, fromTail = 0, fromStringer = 0;
  double toeIn = 0;   // degrees
  double weight = 0;  // per fin
  int finType = kFinBox;
};

// A fin box, or the mast track as the deck box. FromTail is the distance from
// the stern to the rear end of the box.
struct BoxSpec {
  double boxLength = 0, boxWidth = 0, boxDepth = 0, fromTail = 0, weight = 0;
  int finType = kFinBox;
};

struct StrapSpec {
  double length = 0, width = 0, fromTail = 0;
  double fromStringer = 0;  // front straps only
  double angle = 0;         // front straps only, degrees
  double weight = 0;        // per strap
};

struct PatchSpec {
  double from = 0, to = 0;
  bool bottom = false;
  double weight = 0;
};

struct MaterialsSpec {
  double coreFoamDensity = 0;
  double stringerThickness = 0, stringerDensity = 0;
  double deckSandwichDensity = 0, deckSandwichThickness = 0;
  double bottomSandwichDensity = 0, bottomSandwichThickness = 0;
  double extraWeight = 0;
  double deckGlassWeight = 0, bottomGlassWeight = 0;
  double fillerCoatWeight = 0, sandwichLaminateWeight = 0;
  std::vector<PatchSpec> patches{};  // at most four
};

struct BlankSpec {
  std::string_view fileName;
  std::string_view description;  // at most 30 characters
  std::string_view comment;      // at most 255 characters
  PlanSpec plan;
  FoilSpec foil;
  std::array<RailSpec, 5> rails;  // stern, tail, mid, nose, bow sections
  VSpec v;
  std::optional<ThrusterSpec> thrusters{};
  std::optional<BoxSpec> finBox{};
  std::optional<BoxSpec> deckBox{};
  std::optional<StrapSpec> backStrap{};
  std::optional<StrapSpec> frontStraps{};
  MaterialsSpec materials;
  // Speed, Acceleration, Manoeuvrability, Jibing, Transitions, Front Side
  // Waves, Back Side Waves, Jumping, Directional Stability; 0..100 like the
  // designer's rating sliders, 0 where a rating does not apply (the sailboard
  // ratings of a surfboard).
  std::array<int, 9> ratings{};
};

// The bundled blanks, in the order they are written.
const std::vector<BlankSpec>& blankTable();

}  // namespace kor::blanks
