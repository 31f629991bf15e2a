// Fair curves on the boards shapers make from the blanks: a seeded set of
// varied boards, a station swept along the board, the shown angles typed
// back, and the warnings where no fair curve exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/shapelib/board_shape.h"
#include "core/shapelib/curve_fairness.h"
#include "tests/support/varied_boards.h"

namespace kor::shapelib {
namespace {

constexpr double kVisible = 0.005;  // 0.05 mm, what a batten shows
constexpr CurveEngine kFair = CurveEngine::Fair;

// The largest height difference of the outline, deck and rocker, every 0.5 cm.
double largestDifference(const BoardShape& a, const BoardShape& b, bool withDeck = true) {
  double worst = 0;
  for (double x = a.stern(); x <= a.foilLength(); x += 0.5) {
    worst = std::max({worst, std::abs(a.halfWidth(x) - b.halfWidth(x)),
                      withDeck ? std::abs(a.deck(x) - b.deck(x)) : 0.0,
                      std::abs(a.rocker(x) - b.rocker(x))});
  }
  return worst;
}

const std::vector<testing::NamedBoard>& boards() {
  static const std::vector<testing::NamedBoard> all = [] {
    auto list = testing::bundledBlanks();
    const auto varied = testing::variedBoards(2027, 320);
    list.insert(list.end(), varied.begin(), varied.end());
    return list;
  }();
  return all;
}

// Curvature is continuous at every station; on boards whose stations bend
// one way the outline and rocker have no hollow and nothing overshoots;
// elsewhere every hollow, overshoot, radius under 30 cm next to a station and
// curvature jump at a flexi or stern join is a warning.
TEST(FairCurves, HoldOnEveryBoardOrSayWhy) {
  ASSERT_GE(boards().size(), 305u);
  for (const auto& board : boards()) {
    const BoardShape shape(board.record, kFair);
    const BoardFairness f = measureFairness(shape);
    const auto faults = shape.curveFaults();
    const auto warned = [&](const char* curve) {
      return std::any_of(faults.begin(), faults.end(),
                         [&](const CurveFault& c) { return std::string(curve) == c.curve; });
    };
    const std::pair<const char*, const CurveFairness*> curves[] = {
        {"outline", &f.outline}, {"deck", &f.deck}, {"rocker", &f.rocker}};
    for (const auto& [name, c] : curves) {
      EXPECT_LE(c->curvatureRatio, 1.05) << board.name << " " << name << " at " << c->ratioAt;
      if (c->concavity > kVisible || c->overshoot > kVisible || c->tightestRadius < 30.0 ||
          (c->hasCurveJoin && c->joinRatio > 1.05)) {
        EXPECT_TRUE(warned(name)) << board.name << " " << name;
      }
    }
    if (board.plain) {
      EXPECT_LE(f.outline.concavity, kVisible) << board.name << " at " << f.outline.concavityAt;
      EXPECT_LE(f.rocker.concavity, kVisible) << board.name << " at " << f.rocker.concavityAt;
      EXPECT_LE(f.outline.overshoot, kVisible) << board.name << " at " << f.outline.overshootAt;
      EXPECT_LE(f.rocker.overshoot, kVisible) << board.name << " at " << f.rocker.overshootAt;
    }
  }
}

// A station swept along its range in 0.1 mm steps never makes a curve jump:
// each step moves the outline and the rocker by at most 0.5 mm. The deck is
// held to 7 mm: where a deck piece runs nearly level beside the mid
// station's typed angle, its no-overshoot band is a fraction of a millimetre
// wide and sets the bend its neighbour must take at the shared station, so
// the neighbour moves many times as far as the station does (up to 5 mm per
// step on the blanks).
TEST(FairCurves, FollowAStationSweptInSmallSteps) {
  struct Sweep {
    const char* what;
    std::function<float&(board::BoardRecord&)> value;
    double from, to;  // as shares of the blank's value
  };
  const Sweep sweeps[] = {
      {"nose foil station", [](board::BoardRecord& r) -> float& { return r.FoilPosition[4]; }, 0.97,
       1.01},
      {"entry lift", [](board::BoardRecord& r) -> float& { return r.FoilLift[3]; }, 0.6, 1.5},
      {"nose width", [](board::BoardRecord& r) -> float& { return r.PlanWidth[3]; }, 0.85, 1.15},
      {"wide point", [](board::BoardRecord& r) -> float& { return r.PlanPosition[2]; }, 0.95, 1.05},
      {"tail thickness", [](board::BoardRecord& r) -> float& { return r.FoilThickness[1]; }, 0.8,
       1.2},
  };
  using Height = double (BoardShape::*)(double) const;
  const std::pair<const char*, Height> curves[] = {{"outline", &BoardShape::halfWidth},
                                                   {"deck", &BoardShape::deck},
                                                   {"rocker", &BoardShape::rocker}};
  for (const auto& blank : testing::bundledBlanks()) {
    for (const Sweep& s : sweeps) {
      board::BoardRecord r = blank.record;
      const double start = s.value(r);
      s.value(r) = static_cast<float>(start * s.from);
      BoardShape previous(r, kFair);
      std::array<double, 3> worst{}, at{};
      for (double v = start * s.from; v <= start * s.to; v += 0.01) {
        s.value(r) = static_cast<float>(v);
        const BoardShape now(r, kFair);
        for (std::size_t c = 0; c < 3; ++c) {
          double move = 0;
          for (double x = now.stern(); x <= now.foilLength(); x += 0.5) {
            move = std::max(move,
                            std::abs((previous.*curves[c].second)(x) - (now.*curves[c].second)(x)));
          }
          if (move > worst[c]) {
            worst[c] = move;
            at[c] = v;
          }
        }
        previous = now;
      }
      for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_LE(worst[c], c == 1 ? 0.7 : 0.05)
            << blank.name << ": " << s.what << ", " << curves[c].first << " at " << at[c];
      }
    }
  }
}

// Typing the angle a curve shows, at any station of any board, leaves the
// curve where it is.
TEST(FairCurves, StayWhereTheyAreWhenTheShownAngleIsTyped) {
  const auto& all = boards();
  for (std::size_t b = 0; b < all.size(); b += 4) {
    board::BoardRecord shown = all[b].record;
    const BoardShape shape(shown, kFair);
    shape.writeCurveAngles(shown);
    // 0.001 mm; where the fixed values leave no fair curve (the board says
    // so), the rounding of the angle to the record's precision moves the
    // curve up to 0.1 mm.
    const double limit = shape.curveFaults().empty() ? 1e-4 : 1e-2;
    const auto check = [&](const std::string& what,
                           const std::function<void(board::BoardRecord&)>& type) {
      board::BoardRecord typed = shown;
      type(typed);
      EXPECT_LE(largestDifference(shape, BoardShape(typed, kFair)), limit)
          << all[b].name << ": " << what;
    };
    for (const int k : {board::kPlanNose, board::kPlanBow}) {
      check("plan " + std::to_string(k),
            [k](board::BoardRecord& r) { r.PlanAngleVariable[k] = board::kTrue; });
    }
    for (const int k : {0, 1, 3, 4, 5}) {
      check("kick " + std::to_string(k),
            [k](board::BoardRecord& r) { r.FoilAngleVariable[k] = board::kTrue; });
      check("deck " + std::to_string(k),
            [k](board::BoardRecord& r) { r.FoilAngleVariable[6 + k] = board::kTrue; });
    }
  }
}

// A typed angle no fair curve can hold: the curve holds it, gives way next
// to it, and the board says where and how much.
TEST(FairCurves, SayWhereATypedAngleSpoilsThem) {
  const auto blanks = testing::bundledBlanks();
  ASSERT_FALSE(blanks.empty());
  board::BoardRecord r = blanks.front().record;
  ASSERT_TRUE(BoardShape(r, kFair).warningMessages().empty());
  // The bow typed nearly square to the stringer: the outline must swing out
  // before it to reach the bow that way.
  r.PlanAngleVariable[board::kPlanBow] = board::kTrue;
  r.PlanAngle[board::kPlanBow] = static_cast<float>(-85 * 0.0174532925199433);
  const BoardShape shape(r, kFair);
  EXPECT_NEAR(shape.planStationSlope(board::kPlanBow), std::tan(r.PlanAngle[board::kPlanBow]),
              1e-6);
  const auto faults = shape.curveFaults();
  ASSERT_FALSE(faults.empty());
  const CurveFault& first = faults.front();
  EXPECT_STREQ(first.curve, "outline");
  EXPECT_GT(first.x, r.PlanPosition[board::kPlanMid]);
  const BoardFairness f = measureFairness(shape);
  const auto messages = shape.warningMessages();
  ASSERT_FALSE(messages.empty());
  char place[32];
  std::snprintf(place, sizeof place, "at %.1f cm", first.x);
  EXPECT_NE(messages.front().find("The outline"), std::string::npos) << messages.front();
  EXPECT_NE(messages.front().find(place), std::string::npos) << messages.front();
  EXPECT_TRUE(shape.warnings() & kCurveUnfair);
  EXPECT_GT(std::max(f.outline.concavity, f.outline.overshoot), kVisible);
}

}  // namespace
}  // namespace kor::shapelib
