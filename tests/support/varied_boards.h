#pragma once
// Boards a shaper makes from the bundled blanks: a seeded generator that
// varies each blank's positions, widths, lifts and thicknesses, types some
// angles a few degrees off the curve's own, turns flexi segments on with
// handles off the secant, adds wingers and switches the scale mode, keeping
// only boards that pass the board checks. The same seed gives the same boards.

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/board/board_checks.h"
#include "core/board/board_file.h"
#include "core/board/board_indices.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/knot_layout.h"

namespace kor::testing {

struct NamedBoard {
  std::string name;
  board::BoardRecord record;
  // Every station bends the curve's way and nothing is typed or flexi: the
  // outline and rocker must then be free of hollows and overshoot.
  bool plain = false;
};

namespace detail {

// Whether the stations of a line bend one way: every second difference of
// the station values has the sign given (or is zero).
template <std::size_t N>
bool bendsOneWay(const std::array<double, N>& x, const std::array<double, N>& y, double sign) {
  for (std::size_t i = 1; i + 1 < N; ++i) {
    const double before = (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
    const double after = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
    if (sign * (after - before) < 0.0) return false;
  }
  return true;
}

inline bool stationsBendOneWay(const board::BoardRecord& r);

// Nothing typed, no flexi curve, no wingers, and the outline and rocker
// stations bend one way.
inline bool plainBoard(const board::BoardRecord& r) {
  if (r.HasWingers != 0) return false;
  for (int s = 0; s < board::kSegmentCount; ++s) {
    if (board::isFlexiSegment(r, s)) return false;
  }
  // The mid station's angles are always the typed ones.
  for (const int k : {board::kPlanNose, board::kPlanBow}) {
    if (r.PlanAngleVariable[k] != 0) return false;
  }
  for (const int k : {0, 1, 3, 4, 5}) {
    if (r.FoilAngleVariable[k] != 0 || r.FoilAngleVariable[6 + k] != 0) return false;
  }
  return stationsBendOneWay(r);
}

inline bool stationsBendOneWay(const board::BoardRecord& r) {
  std::array<double, 5> px{}, py{};
  for (int k = 0; k < 5; ++k) {
    px[k] = r.PlanPosition[k];
    py[k] = r.PlanWidth[k];
  }
  std::array<double, 6> fx{}, fy{};
  for (int k = 0; k < 6; ++k) {
    fx[k] = r.FoilPosition[k];
    fy[k] = r.FoilLift[k];
  }
  return bendsOneWay(px, py, -1.0) && bendsOneWay(fx, fy, 1.0);
}

}  // namespace detail

inline std::vector<NamedBoard> bundledBlanks() {
  std::vector<NamedBoard> blanks;
  const std::filesystem::path folder = std::filesystem::path(KOR_SOURCE_DIR) / "data" / "blanks";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".KVB") continue;
    const auto loaded = board::LoadBoardFile(entry.path());
    if (loaded.ok()) {
      blanks.push_back({entry.path().stem().string(), *loaded, detail::plainBoard(*loaded)});
    }
  }
  std::sort(blanks.begin(), blanks.end(),
            [](const NamedBoard& a, const NamedBoard& b) { return a.name < b.name; });
  return blanks;
}

// count boards, each varied from one of the blanks in turn.
inline std::vector<NamedBoard> variedBoards(unsigned seed, int count) {
  const std::vector<NamedBoard> blanks = bundledBlanks();
  std::vector<NamedBoard> out;
  if (blanks.empty()) return out;
  std::mt19937 rng(seed);
  const auto uniform = [&](double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(rng);
  };
  const auto chance = [&](double p) { return uniform(0.0, 1.0) < p; };
  constexpr double kDegree = 0.0174532925199433;
  for (int j = 0; static_cast<int>(out.size()) < count && j < 20 * count; ++j) {
    const NamedBoard& blank = blanks[out.size() % blanks.size()];
    board::BoardRecord r = blank.record;
    // Stations: lengths within a few percent, widths, lifts and thicknesses
    // within the ranges a shaper uses.
    const auto scaled = [&](float& v, double spread) {
      v = float(v * uniform(1 - spread, 1 + spread));
    };
    for (int k = 1; k < 4; ++k) scaled(r.PlanPosition[k], 0.06);
    scaled(r.PlanPosition[4], 0.03);
    r.FoilPosition[5] = r.PlanPosition[4];
    for (int k = 1; k < 5; ++k) scaled(r.FoilPosition[k], 0.05);
    for (int k = 0; k < 4; ++k) scaled(r.PlanWidth[k], 0.12);
    for (int k = 0; k < 6; ++k) {
      if (k != board::kFoilMid) scaled(r.FoilLift[k], 0.25);
      scaled(r.FoilThickness[k], 0.12);
    }
    r.ScaleMode3D = chance(0.5) ? board::kTrue : board::kFalse;
    // The stern curve retuned to run into the tail piece as the blank's did
    // (its end slope that of a monotone cubic through the outline stations),
    // or, on some boards, left a little off it.
    const bool sternMatched = chance(0.75);
    {
      const double y1 = r.PlanWidth[1] / 2, y2 = r.PlanWidth[2] / 2, y3 = r.PlanWidth[3] / 2;
      const double h0 = r.PlanPosition[2] - r.PlanPosition[1];
      const double h1 = r.PlanPosition[3] - r.PlanPosition[2];
      const double d0 = (y2 - y1) / h0, d1 = (y3 - y2) / h1;
      const double slope = std::max(((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1), 1e-3);
      const double rise = y1 - r.PlanWidth[0] / 2;
      double roundness = std::clamp(rise / (r.PlanPosition[1] * slope), 1.0, 3.0);
      if (!sternMatched) roundness *= uniform(0.85, 1.15);
      r.TailRoundness = float(roundness);
    }
    // Wingers, now and then.
    if (chance(0.12)) {
      const bool two = chance(0.4);
      r.HasWingers = r.FlexiSegment[board::kSegWinger1] = board::kTrue;
      r.WingerCount = two ? 2 : 1;
      r.FlexiSegment[board::kSegWinger2] = two ? board::kTrue : board::kFalse;
      const float f1 = float(uniform(0.6, 0.75)), f2 = float(uniform(0.82, 0.92));
      r.BezierKnot[board::kWinger1Point] = {f1 * r.PlanPosition[1], f1 * r.PlanWidth[1]};
      r.BezierKnot[board::kWinger2Point] = {f2 * r.PlanPosition[1], f2 * r.PlanWidth[1]};
    }
    shapelib::placeKnots(r);
    // Flexi segments with handles off the secant.
    const int flexiCount = chance(0.35) ? 1 + int(uniform(0, 2)) : 0;
    const int wingers = board::wingersInUse(r.HasWingers, r.WingerCount);
    for (int f = 0; f < flexiCount; ++f) {
      static constexpr int kChoices[] = {board::kSegTailMid,        board::kSegMidNose,
                                         board::kSegNoseBow,        board::kSegDeckTailMid,
                                         board::kSegDeckEntryNose,  board::kSegDeckNoseBow,
                                         board::kSegRockerMidEntry, board::kSegRockerEntryNose,
                                         board::kSegRockerNoseBow,  board::kSegSternTail};
      const int segment = kChoices[int(uniform(0, 10)) % 10];
      r.FlexiSegment[segment] = board::kTrue;
      const board::PointPair ends = board::segmentPoints(segment, wingers);
      const auto& a = r.BezierKnot[ends[0]];
      const auto& b = r.BezierKnot[ends[1]];
      const float dx = b.X - a.X, dy = b.Y - a.Y;
      const float off = float(uniform(-0.12, 0.12)) * (std::abs(dy) + 0.1f * dx);
      r.BezierHandle[ends[0]] = {a.X + 0.3f * dx, a.Y + 0.3f * dy + off};
      r.BezierHandle[ends[1]] = {b.X - 0.3f * dx, b.Y - 0.3f * dy + off};
    }
    // Angles typed within 3 degrees of the curve's own.
    board::BoardRecord shown = r;
    shapelib::BoardShape(shown).writeCurveAngles(shown);
    r.PlanAngle = shown.PlanAngle;
    r.KickAngle = shown.KickAngle;
    r.DeckAngle = shown.DeckAngle;
    const int typedCount = chance(0.4) ? 1 + int(uniform(0, 2)) : 0;
    for (int t = 0; t < typedCount; ++t) {
      const double off = uniform(-3.0, 3.0) * kDegree;
      const int which = int(uniform(0, 12)) % 12;
      if (which < 2) {
        const int k = which == 0 ? board::kPlanNose : board::kPlanBow;
        r.PlanAngleVariable[k] = board::kTrue;
        r.PlanAngle[k] = float(r.PlanAngle[k] + off);
      } else {
        static constexpr int kFoil[] = {0, 1, 3, 4, 5};
        const int k = kFoil[(which - 2) % 5];
        if (which < 7) {
          r.FoilAngleVariable[k] = board::kTrue;
          r.KickAngle[k] = float(r.KickAngle[k] + off);
        } else {
          r.FoilAngleVariable[6 + k] = board::kTrue;
          r.DeckAngle[k] = float(r.DeckAngle[k] + off);
        }
      }
    }
    if (board::CheckBoard(r)) continue;
    out.push_back(
        {blank.name + " #" + std::to_string(j), r, sternMatched && detail::plainBoard(r)});
  }
  return out;
}

}  // namespace kor::testing
