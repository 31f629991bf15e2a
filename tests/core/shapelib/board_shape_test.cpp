#include "core/shapelib/board_shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/board/foil_angles.h"
#include "core/shapelib/curve_control.h"
#include "core/shapelib/shape_library.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

using testing::kDegree;

struct JointSlopes {
  double left = NAN;
  double right = NAN;
};

// Slopes of the pieces that end and start at x.
JointSlopes jointSlopes(const PiecewiseCurve& curve, double x) {
  JointSlopes s;
  for (std::size_t i = 0; i < curve.size(); ++i) {
    if (std::abs(curve.segment(i).x1() - x) < 1e-9) s.left = curve.endSlope(i);
    if (std::abs(curve.segment(i).x0() - x) < 1e-9) s.right = curve.startSlope(i);
  }
  return s;
}

double degrees(double slope) { return std::atan(slope) / kDegree; }

// A typed angle the curve must hold on both sides of a station.
struct TypedAngle {
  const PiecewiseCurve* curve;
  double x;
  double radians;
  std::string what;
};

struct Variant {
  std::string name;
  std::function<void(board::BoardRecord&)> change;
};
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

void constrainAll(board::BoardRecord& r) {
  // Handles a quarter of the way along their segments, on their constraints.
  for (int s = 0; s < board::kSegmentCount; ++s) {
    if (!board::segmentInUse(s, board::wingersInUse(r))) continue;
    PointPair ends;
    bezEnds(2 * s, r.FlexiSegment[0], r.HasWingers, r.WingerCount, ends);
    const int a = ends[0], b = ends[1];
    const float dx = (r.BezierKnot[b].X - r.BezierKnot[a].X) / 4.0f;
    r.BezierHandle[a] = {r.BezierKnot[a].X + dx, r.BezierKnot[a].Y};
    r.BezierHandle[b] = {r.BezierKnot[b].X - dx, r.BezierKnot[b].Y};
    fixed_bez(r.BezierHandle[a].X, a, r);
    fixed_bez(r.BezierHandle[b].X, b, r);
  }
}

std::vector<Variant> variants() {
  return {
      {"Standard", [](board::BoardRecord&) {}},
      {"VariableAngles",
       [](board::BoardRecord& r) {
         r.PlanAngleVariable[3] = r.PlanAngleVariable[4] = board::kTrue;
         for (int k : {0, 1, 3, 4, 5}) r.FoilAngleVariable[k] = r.FoilAngleVariable[6 + k] = -1;
       }},
      {"SteepTypedAngles",
       [](board::BoardRecord& r) {
         r.PlanAngleVariable[3] = r.PlanAngleVariable[4] = board::kTrue;
         r.PlanAngle[3] = static_cast<float>(-55 * kDegree);
         r.PlanAngle[4] = static_cast<float>(-85 * kDegree);
         for (int k : {0, 1, 3, 4, 5}) r.FoilAngleVariable[k] = board::kTrue;
         r.KickAngle[1] = static_cast<float>(20 * kDegree);
         r.KickAngle[5] = static_cast<float>(70 * kDegree);
       }},
      {"FlexiSternTail",
       [](board::BoardRecord& r) {
         r.FlexiSegment[board::kSegSternTail] = board::kTrue;
         constrainAll(r);
       }},
      {"OneWinger",
       [](board::BoardRecord& r) {
         r.HasWingers = r.FlexiSegment[board::kSegWinger1] = board::kTrue;
         r.WingerCount = 1;
         r.BezierKnot[1] = {18.0f, 30.0f};
         // Winger 2 where the designer fills it in once winger 1 is on: the
         // checks want its width even while it is off.
         r.BezierKnot[3] = {0.85f * r.PlanPosition[1], 0.85f * r.PlanWidth[1]};
         placeKnots(r);
         constrainAll(r);
       }},
      {"TwoWingers",
       [](board::BoardRecord& r) {
         r.HasWingers = r.FlexiSegment[board::kSegWinger1] = r.FlexiSegment[board::kSegWinger2] =
             board::kTrue;
         r.WingerCount = 2;
         r.BezierKnot[1] = {15.0f, 28.0f};
         r.BezierKnot[3] = {24.0f, 33.0f};
         placeKnots(r);
         constrainAll(r);
       }},
      {"FlexiFoilAndNose",
       [](board::BoardRecord& r) {
         r.FlexiSegment[board::kSegMidNose] = board::kTrue;
         r.FlexiSegment[board::kSegDeckFirst + 2] = board::kTrue;    // deck mid-entry
         r.FlexiSegment[board::kSegRockerFirst + 3] = board::kTrue;  // rocker entry-nose
         constrainAll(r);
       }},
  };
}

class CurveProperties : public ::testing::TestWithParam<Variant> {
 protected:
  void SetUp() override {
    record = testing::shortboard();
    GetParam().change(record);
    placeKnots(record);
    shape = BoardShape(record);
  }
  board::BoardRecord record;
  BoardShape shape;
};

TEST_P(CurveProperties, PassesThroughEveryStation) {
  ASSERT_TRUE(shape.status().ok()) << shape.status().error().message;
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(shape.planHalfWidth(record.PlanPosition[k]), record.PlanWidth[k] / 2.0, 1e-3)
        << "plan station " << k;
  }
  if (board::isSet(record.HasWingers)) {
    for (int w : {1, 3}) {
      if (w == 3 && record.WingerCount != 2) continue;
      EXPECT_NEAR(shape.planHalfWidth(record.BezierKnot[w].X), record.BezierKnot[w].Y / 2.0, 1e-3);
    }
  }
  for (int k = 0; k < 6; ++k) {
    const double x = record.FoilPosition[k];
    EXPECT_NEAR(shape.rocker(x), record.FoilLift[k], 1e-3) << "rocker station " << k;
    EXPECT_NEAR(shape.deck(x), record.FoilLift[k] + record.FoilThickness[k], 1e-3)
        << "deck station " << k;
  }
}

TEST_P(CurveProperties, HoldsTypedAnglesAndIsSmoothAtInnerStations) {
  std::vector<TypedAngle> typed;
  const auto& r = record;
  const bool tailTyped = board::isSet(r.FlexiSegment[0]) || board::isSet(r.HasWingers);
  if (tailTyped) typed.push_back({&shape.planCurve(), r.PlanPosition[1], r.PlanAngle[1], "tail"});
  typed.push_back({&shape.planCurve(), r.PlanPosition[2], 0.0, "mid"});
  if (board::isSet(r.PlanAngleVariable[3]) || board::isSet(r.FlexiSegment[board::kSegMidNose]))
    typed.push_back({&shape.planCurve(), r.PlanPosition[3], r.PlanAngle[3], "nose"});
  if (board::isSet(r.PlanAngleVariable[4]))
    typed.push_back({&shape.planCurve(), r.PlanPosition[4], r.PlanAngle[4], "bow"});
  typed.push_back({&shape.rockerCurve(), r.FoilPosition[2], 0.0, "rocker mid"});
  for (int k = 0; k < 6; ++k) {
    // Foil angles are stored as the rise away from the mid station.
    const auto direction = [k](float radians) {
      return std::atan(board::foilSlopeOfAngle(k, radians));
    };
    if (k != 2 && board::isSet(r.FoilAngleVariable[k]))
      typed.push_back({&shape.rockerCurve(), r.FoilPosition[k], direction(r.KickAngle[k]), "kick"});
    if (board::isSet(r.FoilAngleVariable[6 + k]))
      typed.push_back({&shape.deckCurve(), r.FoilPosition[k], direction(r.DeckAngle[k]), "deck"});
  }
  for (const auto& t : typed) {
    const JointSlopes s = jointSlopes(*t.curve, t.x);
    const double want = t.radians / kDegree;
    if (!std::isnan(s.left)) {
      EXPECT_NEAR(degrees(s.left), want, 0.01) << t.what << " from behind";
    }
    if (!std::isnan(s.right)) {
      EXPECT_NEAR(degrees(s.right), want, 0.01) << t.what << " ahead";
    }
  }

  // Joints at and ahead of the tail are smooth; the winger points are
  // corners by design.
  const auto expectSmooth = [](const PiecewiseCurve& curve, double from, const char* what) {
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
      const double x = curve.segment(i).x1();
      if (x < from - 1e-9) continue;
      // Handles are stored as Singles, so flexi joints match to float rounding.
      EXPECT_NEAR(degrees(curve.endSlope(i)), degrees(curve.startSlope(i + 1)), 1e-3)
          << what << " joint at " << x;
    }
  };
  expectSmooth(shape.deckCurve(), 0.0, "deck");
  expectSmooth(shape.rockerCurve(), 0.0, "rocker");
  expectSmooth(shape.planCurve(), r.PlanPosition[1], "plan");
}

TEST_P(CurveProperties, NeverOvershootsOrGoesNegative) {
  // Walks a curve from `from` to `to`, which must rise (or fall) all the way,
  // to rounding; where it turns back further, the board says so.
  const auto faults = shape.curveFaults();
  const auto expectMonotone = [&](const std::function<double(double)>& f, double from, double to,
                                  bool rising, const char* what) {
    const std::string curve = std::string(what).substr(0, std::string(what).find(' '));
    const bool warned = std::any_of(faults.begin(), faults.end(),
                                    [&](const CurveFault& c) { return curve == c.curve; });
    double reached = f(from), back = 0.0;
    for (double x = from; x <= to; x += 0.05) {
      const double y = f(std::min(x, to));
      back = std::max(back, rising ? reached - y : y - reached);
      reached = rising ? std::max(reached, y) : std::min(reached, y);
    }
    if (!warned) {
      EXPECT_LE(back, 1e-4) << what;
    }
  };
  const auto plan = [&](double x) { return shape.planHalfWidth(x); };
  const auto rocker = [&](double x) { return shape.rocker(x); };
  const auto& p = record.PlanPosition;
  const auto& f = record.FoilPosition;
  expectMonotone(plan, p[1], p[2], true, "outline tail to mid");
  expectMonotone(plan, p[2], p[4], false, "outline mid to bow");
  expectMonotone(rocker, f[0], f[2], false, "rocker stern to mid");
  expectMonotone(rocker, f[2], f[5], true, "rocker mid to bow");
  for (double x = 0.0; x <= f[5]; x += 0.05) {
    EXPECT_GE(shape.halfWidth(x), 0.0);
    EXPECT_GE(shape.thickness(x), 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, CurveProperties, ::testing::ValuesIn(variants()),
                         [](const auto& p) { return p.param.name; });

// Only -1 or 1 in FlexiSegment makes a segment a flexi curve: a flexi
// mid-nose outline and rocker nose-bow line with handles a quarter along their
// segments differ from the standard curves, any other flag value draws those.
TEST(FlexiFlags, OnlyMinusOneOrOneShapeBySegmentHandles) {
  board::BoardRecord base = testing::shortboard();
  placeKnots(base);
  constrainAll(base);
  const BoardShape standard(base);
  const double planX =
      0.5 * (base.PlanPosition[board::kPlanMid] + base.PlanPosition[board::kPlanNose]);
  const double foilX =
      0.5 * (base.FoilPosition[board::kFoilNose] + base.FoilPosition[board::kFoilBow]);
  for (const board::Integer flag : {-1, 1, 0, 2, -2}) {
    board::BoardRecord r = base;
    r.FlexiSegment[board::kSegMidNose] = r.FlexiSegment[board::kSegRockerNoseBow] = flag;
    const BoardShape shape(r);
    const bool flexi = flag == 1 || flag == -1;
    EXPECT_EQ(std::abs(shape.halfWidth(planX) - standard.halfWidth(planX)) > 1e-4, flexi) << flag;
    EXPECT_EQ(std::abs(shape.rocker(foilX) - standard.rocker(foilX)) > 1e-4, flexi) << flag;
  }
}

TEST(FreeSlopes, AreChosenForEvenCurvature) {
  // With no angle typed at the entry and nose, the deck and rocker bend about
  // the same amount on either side of them: the free slopes even out the
  // curvature along the whole line, the fixed level mid included.
  const BoardShape shape(testing::shortboard());
  const auto record = testing::shortboard();
  for (const int k : {3, 4}) {
    const double x = record.FoilPosition[k];
    for (const auto* curve : {&shape.deckCurve(), &shape.rockerCurve()}) {
      const double before = curve->secondDerivative(x - 1e-7);
      const double after = curve->secondDerivative(x + 1e-7);
      EXPECT_GT(before * after, 0.0) << "station " << k;
      EXPECT_LE(std::max(before / after, after / before), 2.0) << "station " << k;
    }
  }
}

TEST(BentPieces, KeepTheirStationsAndSlopesAndEndWithTheBendsAsked) {
  // A standard piece given the second derivatives it ends with: its stations
  // and end slopes stay, and it meets its neighbours with those bends.
  const struct {
    Point2 a, b;
    double slopeA, slopeB, bendA, bendB;
  } cases[] = {
      {{0, 0}, {50, 8}, 0.0, 0.4, 0.002, 0.02},     // level mid to a kicked nose
      {{30, 20}, {86, 27}, 0.19, 0.0, 0.0, -0.01},  // straight stern into the wide point
      {{10, 5}, {40, 2}, -0.1, -0.05, -0.001, 0.003},
  };
  for (const auto& c : cases) {
    const CurveSegment plain = CurveSegment::hermite(c.a, c.slopeA, c.b, c.slopeB);
    ASSERT_TRUE(plain.bendable());
    const CurveSegment bent = plain.withEndBends(c.bendA, c.bendB);
    EXPECT_TRUE(bent.bent());
    EXPECT_NEAR(bent.value(c.a.x), c.a.y, 1e-12);
    EXPECT_NEAR(bent.value(c.b.x), c.b.y, 1e-12);
    EXPECT_NEAR(bent.slope(c.a.x), c.slopeA, 1e-12);
    EXPECT_NEAR(bent.slope(c.b.x), c.slopeB, 1e-12);
    EXPECT_NEAR(bent.secondDerivative(c.a.x), c.bendA, 1e-12);
    EXPECT_NEAR(bent.secondDerivative(c.b.x), c.bendB, 1e-12);
    // The slope is the derivative of the value inside the piece too.
    const double x = 0.3 * c.a.x + 0.7 * c.b.x, dx = 1e-5;
    EXPECT_NEAR(bent.slope(x), (bent.value(x + dx) - bent.value(x - dx)) / (2 * dx), 1e-7);
    EXPECT_NEAR(bent.secondDerivative(x), (bent.slope(x + dx) - bent.slope(x - dx)) / (2 * dx),
                1e-6);
  }
  // A piece whose x does not run linearly (arms shortened to stay monotone)
  // is left as it is.
  const CurveSegment steep = CurveSegment::hermite({0, 0}, 5.0, {10, 1}, 5.0);
  EXPECT_FALSE(steep.bendable());
  EXPECT_FALSE(steep.withEndBends(1.0, 1.0).bent());
}

TEST(TailCurve, SlopeAtTheTailFollowsTheCurveCoefficient) {
  for (const float roundness : {1.0f, 1.6f, 2.5f}) {
    auto record = testing::shortboard();
    record.TailRoundness = roundness;
    record.TailCurveFactor = 0.0f;
    PLANFUNC(record, 10.0f);  // the library leaves the coefficient in the board
    const BoardShape shape(record);
    const double t = record.PlanPosition[1];
    const double r = roundness;
    const double expected = record.TailCurveFactor / r * std::pow(t, 1.0 / r - 1.0);
    const JointSlopes s = jointSlopes(shape.planCurve(), t);
    EXPECT_NEAR(s.left, expected, 1e-6) << roundness;
    EXPECT_NEAR(s.right, expected, 1e-6) << roundness;
  }
}

TEST(RecordFunctions, MatchTheCompiledShape) {
  auto record = testing::shortboard();
  const BoardShape shape(record);
  for (const float x : {0.0f, 12.5f, 88.0f, 140.0f, 182.0f}) {
    EXPECT_FLOAT_EQ(PLANFUNC(record, x), static_cast<float>(shape.planHalfWidth(x)));
    EXPECT_FLOAT_EQ(DECKFUNC(record, x), static_cast<float>(shape.deck(x)));
    EXPECT_FLOAT_EQ(ROCKERFUNC(record, x, 0), static_cast<float>(shape.rocker(x)));
    EXPECT_FLOAT_EQ(V_FUNC(record, x), static_cast<float>(shape.vAngleDegrees(x)));
  }
  EXPECT_EQ(PLANFUNC(record, -1.0f), 0.0f);
  EXPECT_EQ(PLANFUNC(record, 190.0f), 0.0f);
}

}  // namespace
}  // namespace kor::shapelib
