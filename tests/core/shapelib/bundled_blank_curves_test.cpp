// The curves of the shipped blanks: the angles the engine writes back are the
// curves' own, so typing any of them changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/curve_fairness.h"
#include "core/shapelib/shape_cache.h"

namespace kor::shapelib {
namespace {

struct Blank {
  std::string name;
  board::BoardRecord record;
};

std::vector<Blank> bundledBlanks() {
  std::vector<Blank> blanks;
  const std::filesystem::path folder = std::filesystem::path(KOR_SOURCE_DIR) / "data" / "blanks";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".KVB") continue;
    const auto loaded = board::LoadBoardFile(entry.path());
    if (loaded.ok()) blanks.push_back({entry.path().filename().string(), *loaded});
  }
  std::sort(blanks.begin(), blanks.end(),
            [](const Blank& a, const Blank& b) { return a.name < b.name; });
  return blanks;
}

// The largest height difference of the outline, deck and rocker, every 0.25 cm.
double largestDifference(const BoardShape& a, const BoardShape& b) {
  double worst = 0;
  for (double x = a.stern(); x <= a.foilLength(); x += 0.25) {
    worst = std::max({worst, std::abs(a.halfWidth(x) - b.halfWidth(x)),
                      std::abs(a.deck(x) - b.deck(x)), std::abs(a.rocker(x) - b.rocker(x))});
  }
  return worst;
}

struct AngleSwitch {
  std::string what;
  std::function<void(board::BoardRecord&)> makeVariable;
};

std::vector<AngleSwitch> angleSwitches() {
  std::vector<AngleSwitch> switches;
  for (const int k : {board::kPlanNose, board::kPlanBow}) {
    switches.push_back({"plan angle " + std::to_string(k),
                        [k](board::BoardRecord& r) { r.PlanAngleVariable[k] = board::kTrue; }});
  }
  for (const int k : {0, 1, 3, 4, 5}) {
    switches.push_back({"kick angle " + std::to_string(k),
                        [k](board::BoardRecord& r) { r.FoilAngleVariable[k] = board::kTrue; }});
    switches.push_back({"deck angle " + std::to_string(k),
                        [k](board::BoardRecord& r) { r.FoilAngleVariable[6 + k] = board::kTrue; }});
  }
  return switches;
}

TEST(BundledBlankCurves, MakingAnyAngleVariableLeavesTheCurveWhereItIs) {
  const auto blanks = bundledBlanks();
  ASSERT_EQ(blanks.size(), 5u);
  for (const Blank& blank : blanks) {
    const BoardShape shape(blank.record);
    for (const AngleSwitch& angle : angleSwitches()) {
      board::BoardRecord typed = blank.record;
      angle.makeVariable(typed);
      EXPECT_LE(largestDifference(shape, BoardShape(typed)), 0.001)
          << blank.name << ": " << angle.what;
    }
  }
}

// A free end next to a flexi curve shows the angle the flexi curve arrives
// with, so typing it changes nothing either.
TEST(BundledBlankCurves, AFlexiCurvesFreeEndShowsItsOwnAngle) {
  for (const Blank& blank : bundledBlanks()) {
    board::BoardRecord r = blank.record;
    r.FlexiSegment[board::kSegNoseBow] = board::kTrue;
    // The bow handle off the line the blank's knots give it.
    r.BezierHandle[11].Y += 3.0f;
    board::BoardRecord shown = r;
    const BoardShape shape(shown);
    shape.writeCurveAngles(shown);
    const double arrives = shape.planCurve().endSlope(shape.planCurve().size() - 1);
    EXPECT_NEAR(std::tan(shown.PlanAngle[board::kPlanBow]), arrives, 1e-5) << blank.name;
    shown.PlanAngleVariable[board::kPlanBow] = board::kTrue;
    EXPECT_LE(largestDifference(shape, BoardShape(shown)), 0.001) << blank.name;
  }
}

// The shipped files already hold the angles the engine writes back: opening
// one and evaluating it leaves the record as it was.
TEST(BundledBlankCurves, HoldTheAnglesTheEngineWritesBack) {
  for (const Blank& blank : bundledBlanks()) {
    board::BoardRecord evaluated = blank.record;
    compiledShape(evaluated);
    EXPECT_EQ(evaluated.PlanAngle, blank.record.PlanAngle) << blank.name;
    EXPECT_EQ(evaluated.KickAngle, blank.record.KickAngle) << blank.name;
    EXPECT_EQ(evaluated.DeckAngle, blank.record.DeckAngle) << blank.name;
  }
}

// Fair curves on every blank: no piece runs past its stations, the rocker
// never dips inside its hull (an end that straightens out and rings back), the
// outline dips no more than 0.05 mm (also the Fish's, whose straight stern
// meets a tail piece that must not turn back), and no station's curvature
// jumps more than 2 times.
TEST(BundledBlankCurves, AreFair) {
  for (const Blank& blank : bundledBlanks()) {
    const BoardFairness f = measureFairness(BoardShape(blank.record));
    for (const CurveFairness* c : {&f.outline, &f.deck, &f.rocker}) {
      EXPECT_LE(c->overshoot, 1e-6) << blank.name;
      EXPECT_LE(c->curvatureRatio, 2.0) << blank.name << " at " << c->ratioAt;
    }
    EXPECT_LE(f.rocker.concavity, 0.005) << blank.name << " at " << f.rocker.concavityAt;
    EXPECT_LE(f.outline.concavity, 0.005) << blank.name << " at " << f.outline.concavityAt;
  }
}

// A flexi curve switched on next to standard curves meets them without a
// kink, also when its handle at the shared station was left off the station's
// tangent.
TEST(BundledBlankCurves, FlexiCurvesJoinTangentially) {
  struct Case {
    const char* what;
    int segment;
    int movedHandle;  // a handle at one of its stations moved 2 cm up, or -1
  };
  const Case cases[] = {
      {"plan stern-tail", board::kSegSternTail, -1},
      {"plan tail-mid", board::kSegTailMid, -1},
      {"plan mid-nose", board::kSegMidNose, -1},
      {"plan mid-nose, nose handle moved", board::kSegMidNose, 9},
      {"plan nose-bow", board::kSegNoseBow, 10},
      {"deck entry-nose", board::kSegDeckEntryNose, 18},
      {"rocker tail-mid", board::kSegRockerTailMid, 24},
      {"rocker mid-entry", board::kSegRockerMidEntry, -1},
      {"rocker nose-bow", board::kSegRockerNoseBow, -1},
  };
  for (const Blank& blank : bundledBlanks()) {
    for (const Case& c : cases) {
      board::BoardRecord r = blank.record;
      r.FlexiSegment[c.segment] = board::kTrue;
      if (c.movedHandle >= 0) r.BezierHandle[c.movedHandle].Y += 2.0f;
      const BoardShape shape(r);
      const BoardFairness f = measureFairness(shape);
      EXPECT_LE(std::max({f.outline.joinAngle, f.deck.joinAngle, f.rocker.joinAngle}), 0.05)
          << blank.name << ": " << c.what;
    }
  }
}

}  // namespace
}  // namespace kor::shapelib
