#pragma once
// BoardShape: a board compiled once from its BoardRecord and then evaluated
// many times without allocating: outline half-width, deck and rocker heights,
// thickness, V angle, the rail at any station and the cross-section there.
//
// Positions are cm from the stern. The outline is defined against plan
// positions; the deck, rocker, V and rails against foil positions. In 3D scale
// mode the two coincide; in 2D scale mode plan positions are measured along
// the rocker line, and halfWidth(x) maps the foil position x onto it.
//
// Compiling never fails: values the engine cannot use (numbers that are not
// finite, stations out of order, a zero-length board, a tail roundness of 0 or
// less) are repaired so every evaluation stays finite, and status() says what
// was wrong in the words of the board checks.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/board/board_checks.h"
#include "core/board/board_record.h"
#include "core/result.h"
#include "core/shapelib/half_section.h"
#include "core/shapelib/moving_section.h"
#include "core/shapelib/piecewise_curve.h"
#include "core/shapelib/station_curve.h"
#include "core/shapelib/vee_profile.h"

namespace kor::shapelib {

// What compiling had to do to a board to evaluate it, beyond the board
// checks: every caller shows these (the designer's status bar, kor on stderr,
// a JSON "warnings" array).
enum ShapeWarning : std::uint8_t {
  kValueCapped = 1,       // a length past the limit, a steep angle or a non-number
  kStationsRepaired = 2,  // stations out of order or too close, moved apart
  kRailCollapsed = 4,     // the V lifts the rail to the deck
  kZeroAreaEnd = 8,       // an end with width but no thickness
  kCurveUnfair = 16,      // a hollow or overshoot the fixed values leave (curveFaults)
};

// Where a lengthwise curve could not stay fair: the stations, typed angles,
// flexi curves or stern curve leave no curve without it.
struct CurveFault {
  // A hollow or an overshoot (size in cm), a radius under 30 cm within 2 cm
  // of a station (size: the radius, cm), a curvature that jumps where a flexi
  // or stern curve meets a standard one (size: the ratio, over 1.05).
  enum class Kind : std::uint8_t { Hollow, Overshoot, TightRadius, CurvatureJump };
  Kind kind = Kind::Hollow;
  const char* curve = "";  // "outline", "deck" or "rocker"
  double x = 0;            // cm from the stern (plan positions for the outline)
  double size = 0;
};

class BoardShape {
 public:
  // Stations closer than this are pushed apart when repairing the order, cm.
  static constexpr double kMinStationGap = 1e-3;

  BoardShape();  // an empty board: every value 0
  // engine: the construction of the lengthwise curves (station_curve.h).
  explicit BoardShape(const board::BoardRecord& record, CurveEngine engine = CurveEngine::Classic);
  static BoardShape compile(const board::BoardRecord& record) { return BoardShape(record); }

  // Extent along the board (foil positions) and of the outline (plan positions).
  double stern() const { return m_foilX[0]; }
  double foilLength() const { return m_foilX[5]; }
  double planStart() const { return m_planX[0]; }
  double planLength() const { return m_planX[4]; }
  bool scaleMode3D() const { return m_scaleMode3D; }
  // Station positions as compiled (in strictly increasing order).
  double planStation(int k) const { return m_planX[clampIndex(k, 4)]; }
  double foilStation(int k) const { return m_foilX[clampIndex(k, 5)]; }

  // Outline half-width at a plan position; 0 outside the outline.
  double planHalfWidth(double planX) const;
  double planSlope(double planX) const;
  // The plan position of the foil position x (identity in 3D scale mode).
  double planPosition(double x) const;
  // Half-width at the foil position x.
  double halfWidth(double x) const { return planHalfWidth(planPosition(x)); }

  // Heights above the base line at foil positions; outside the board the end
  // values hold. The deck never runs below the rocker.
  double deck(double x) const;
  double rocker(double x) const { return m_rocker.value(x); }
  double thickness(double x) const { return deck(x) - rocker(x); }
  double deckSlope(double x) const { return m_deck.slope(x); }
  double rockerSlope(double x) const { return m_rocker.slope(x); }
  // Length along the rocker line between two foil positions.
  double rockerLength(double from, double to) const;

  double vAngleDegrees(double x) const { return m_vee.angleDegrees(x); }
  // The rail at x: the five section rails blended smoothly between their
  // stations (equal to a section's rail at its station), constant beyond the
  // first and last.
  board::RailShape rail(double x) const;
  // Positions of the five section rails: stern 10 cm, tail at half the mid
  // position, mid, nose halfway between mid and the foil length, bow 10 cm
  // before the foil length.
  const std::array<double, 5>& railStations() const { return m_railX; }
  // The half cross-section at x, heights above the base line.
  HalfSection section(double x) const;
  // Area of the full cross-section at x, cm².
  double sectionArea(double x) const;
  // The inputs of the half section at x with their rates along the board
  // (d/dx): the half-width (the outline's plan slope, along the rocker line
  // in 2D scale mode), the thickness and base (the slopes of the deck and the
  // rocker), the V angle and the rail's blended fractions. Their values are
  // those section(x) is built from.
  SectionInputs<Rated> ratedSectionInputs(double x) const;
  // The half section at x and how it moves along the board.
  MovingSection movingSection(double x) const { return MovingSection(ratedSectionInputs(x)); }
  // Foil positions where a piece of the outline, deck or rocker, a rail blend
  // or a V ramp begins or ends, in increasing order, the stern and the foil
  // length included: between two of them every quantity along the board is
  // smooth, so integrals split there converge fast.
  std::span<const double> breakpoints() const { return {m_breaks.data(), m_breakCount}; }

  // The three curves (plan against plan positions, with half-widths).
  const PiecewiseCurve& planCurve() const { return m_plan; }
  const PiecewiseCurve& deckCurve() const { return m_deck; }
  const PiecewiseCurve& rockerCurve() const { return m_rocker; }
  // Slopes used at the stations: plan stations 0..4 (half-width per cm), foil
  // stations 0..5.
  double planStationSlope(int station) const { return m_planSlope[clampIndex(station, 4)]; }
  double deckStationSlope(int station) const { return m_deckSlope[clampIndex(station, 5)]; }
  double rockerStationSlope(int station) const { return m_rockerSlope[clampIndex(station, 5)]; }
  // The slope a constrained Bezier handle follows: the slope at its knot's
  // station (plan handles 5..10 in half-width per cm, deck 13..20, rocker
  // 23..30); nothing for the free handles.
  std::optional<double> handleConstraintSlope(int handle) const;
  // Coefficient c of the elliptical stern curve y = y0 + c (x - x0)^(1 / r),
  // in half-width units: the slope at its end is c / r (x - x0)^(1 / r - 1).
  double tailCurveFactor() const { return m_tailCurveFactor; }
  // Writes the curve's own angle at every station whose angle is not typed
  // (plan tail, nose and bow; deck and kick angles except at the mid) into
  // the record, in the record's sign convention (core/board/foil_angles.h):
  // the panels then show the slope that is drawn, and typing that angle
  // leaves the curve where it is. Typed angles are left alone.
  void writeCurveAngles(board::BoardRecord& record) const;

  // Ok, or the board checks' message (core/board/board_checks.h) for the
  // record as given, before the repairs: the last failing check, titled
  // "Warning", as the designer shows it.
  Status status() const;
  // The ShapeWarning flags of this board, and their messages.
  std::uint8_t warnings() const;
  std::vector<std::string> warningMessages() const;
  // The hollows (outline and rocker inside their hulls) and overshoots (a
  // standard piece past its stations) over 0.05 mm, radii under 30 cm next to
  // a station and curvature jumps at flexi and stern joins, the largest of
  // each kind and curve, measured when asked.
  std::vector<CurveFault> curveFaults() const;
  // The thickest point: position (cm from the stern) and thickness (cm).
  struct Thickest {
    double x = 0;
    double thickness = 0;
  };
  Thickest thickest() const;

 private:
  static int clampIndex(int i, int last) { return i < 0 ? 0 : (i > last ? last : i); }
  void compilePlan(const board::BoardRecord& record);
  void compileFoil(const board::BoardRecord& record);
  void compileRails(const board::BoardRecord& record);
  void compileArcTable();
  void compileBreakpoints(const board::BoardRecord& record);
  void findWarnings(const board::BoardRecord& record);
  double foilPositionOfPlan(double planX) const;
  // d planPosition / dx.
  double planPositionRate(double x) const;
  // The rail at x lies between section rails k and k + 1, a weight of the
  // second; rate is d weight / dx.
  struct RailBlend {
    int k = 0;
    double weight = 0;
    double rate = 0;
  };
  RailBlend railBlend(double x) const;

  static constexpr int kArcIntervals = 64;

  CurveEngine m_engine = CurveEngine::Classic;
  std::array<double, 5> m_planX{};
  std::array<double, 6> m_foilX{};
  PiecewiseCurve m_plan, m_deck, m_rocker;
  std::array<double, 5> m_planSlope{};
  std::array<double, 6> m_deckSlope{}, m_rockerSlope{};
  // Stations whose slope is fixed (typed, forced by a flexi piece, the mid).
  std::array<bool, 5> m_planTyped{};
  std::array<bool, 6> m_deckTyped{}, m_rockerTyped{};
  double m_tailCurveFactor = 0;
  VeeProfile m_vee;
  std::array<double, 5> m_railX{};
  std::array<board::RailShape, 5> m_rails{};
  bool m_scaleMode3D = true;
  // 2D scale mode: length along the rocker line at evenly spaced foil
  // positions, and its slope there, for cubic Hermite lookup.
  std::array<double, kArcIntervals + 1> m_arc{}, m_arcSlope{};
  double m_arcStep = 0;
  std::array<double, 40> m_breaks{};
  std::size_t m_breakCount = 0;
  std::optional<board::BoardCheck> m_failedCheck;
  std::uint8_t m_warnings = 0;
};

}  // namespace kor::shapelib
