#include "tools/blanks/blank_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kor::blanks {
namespace {

using board::BoardRecord;

class BlankTableTest : public ::testing::TestWithParam<BlankSpec> {
 protected:
  BoardRecord build() {
    const auto record = buildBlank(GetParam());
    EXPECT_TRUE(record.ok()) << record.error().message;
    return record.ok() ? *record : BoardRecord{};
  }
};

// The knots stand where the designer rebuilds them from the stations, so that
// loading a blank and recalculating leaves them where they are.
TEST_P(BlankTableTest, KnotsStandAtTheStations) {
  const BoardRecord r = build();
  const auto at = [&r](int i, float x, float y) {
    EXPECT_FLOAT_EQ(r.BezierKnot[i].X, x) << "knot " << i;
    EXPECT_FLOAT_EQ(r.BezierKnot[i].Y, y) << "knot " << i;
  };
  at(0, r.PlanPosition[0], r.PlanWidth[0]);
  const int planKnots[][2] = {{5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}, {10, 3}, {11, 4}};
  for (const auto& [knot, station] : planKnots) {
    at(knot, r.PlanPosition[station], r.PlanWidth[station]);
  }
  // Deck knots from 12 and rocker knots from 22: stern, then each inner station
  // twice, then the bow.
  const int foilKnots[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2},
                              {5, 3}, {6, 3}, {7, 4}, {8, 4}, {9, 5}};
  for (const auto& [knot, a] : foilKnots) {
    at(12 + knot, r.FoilPosition[a], r.FoilLift[a] + r.FoilThickness[a]);
    at(22 + knot, r.FoilPosition[a], r.FoilLift[a]);
  }
  for (int i = 32; i <= 40; ++i) {
    EXPECT_EQ(r.BezierKnot[i], board::CurvePoint{}) << i;
    EXPECT_EQ(r.BezierHandle[i], board::CurvePoint{}) << i;
  }
}

// Handles lie on the station tangents, a third of the segment along, and the
// tangents agree with the stored angles. The constrained handles (nose, bow,
// entry and the foil ends) are then put on the engine's constraint by the
// designer's recalculation, which the bundled-blanks test checks.
TEST_P(BlankTableTest, HandlesFollowTheStationAngles) {
  const BoardRecord r = build();
  const auto slope = [&r](int i) {
    return (r.BezierHandle[i].Y - r.BezierKnot[i].Y) / (r.BezierHandle[i].X - r.BezierKnot[i].X);
  };
  // Plan knots hold full widths; the angles are those of the half-width.
  EXPECT_NEAR(slope(6), 2 * std::tan(r.PlanAngle[1]), 1e-4);
  EXPECT_NEAR(slope(5), 2 * std::tan(r.PlanAngle[1]), 1e-4);
  EXPECT_NEAR(slope(11), 2 * std::tan(r.PlanAngle[4]), 1e-4);
  EXPECT_NEAR(slope(7), 0, 1e-6) << "the wide point";
  EXPECT_NEAR(r.BezierHandle[6].X - r.BezierKnot[6].X, (r.PlanPosition[2] - r.PlanPosition[1]) / 3,
              1e-4);
  // Rocker: the stern angle rises towards the stern.
  EXPECT_NEAR(slope(22), -std::tan(r.KickAngle[0]), 1e-4);
}

// The tail curve meets the tail half-width, and its slope there is the tail angle.
TEST_P(BlankTableTest, TailCurveMeetsTheTailWithTheTailAngle) {
  const BoardRecord r = build();
  const double t = r.PlanPosition[1];
  const double n = 1 / double(r.TailRoundness);
  EXPECT_GE(r.TailRoundness, 1.0f);
  EXPECT_NEAR(r.PlanWidth[0] / 2 + r.TailCurveFactor * std::pow(t, n), r.PlanWidth[1] / 2, 1e-4);
  EXPECT_NEAR(r.TailCurveFactor / r.TailRoundness * std::pow(t, n - 1), std::tan(r.PlanAngle[1]),
              1e-5);
}

// The board passes the designer's checks and carries the blank's identity.
TEST_P(BlankTableTest, IsAValidCurrentBoard) {
  const BoardRecord r = build();
  EXPECT_TRUE(board::hasCurrentSignature(r));
  EXPECT_EQ(board::designerName(r), "K.O.R. Blanks");
  EXPECT_EQ(r.AnglesConverted, board::kTrue);
  EXPECT_EQ(r.ScaleMode3D, board::kFalse);
  for (int k = 1; k <= 4; ++k) EXPECT_GT(r.PlanPosition[k], r.PlanPosition[k - 1]) << k;
  for (int k = 1; k <= 3; ++k) EXPECT_GT(r.PlanWidth[k], 0) << k;
  for (int k = 1; k <= 5; ++k) {
    EXPECT_GT(r.FoilPosition[k], r.FoilPosition[k - 1]) << k;
    EXPECT_GE(r.FoilLift[k], 0) << k;
  }
  EXPECT_EQ(r.FoilLift[2], 0);
  for (int k = 0; k <= 5; ++k) EXPECT_GT(r.FoilThickness[k], 0) << k;
  // The rocker line is a little longer than the straight foil length.
  EXPECT_LT(r.FoilPosition[5], r.PlanPosition[4]);
  EXPECT_GT(r.FoilPosition[5], r.PlanPosition[4] - 3);
  EXPECT_LE(r.VStart, r.VMaxPosition);
  EXPECT_LT(r.VMaxPosition, r.VEnd);
}

INSTANTIATE_TEST_SUITE_P(Bundled, BlankTableTest, ::testing::ValuesIn(blankTable()),
                         [](const auto& test) {
                           std::string name;
                           for (const char c : test.param.fileName) {
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           }
                           return name;
                         });

TEST(BlankBuilderTest, RefusesASpecOutOfOrder) {
  BlankSpec spec = blankTable().front();
  spec.plan.mid = spec.plan.tail - 1;
  const auto record = buildBlank(spec);
  ASSERT_FALSE(record.ok());
  EXPECT_NE(record.error().message.find("plan stations are out of order"), std::string::npos);

  spec = blankTable().front();
  spec.rails[2].tuckHardness = spec.rails[2].railTuck - 0.1;
  EXPECT_FALSE(buildBlank(spec).ok());
}

}  // namespace
}  // namespace kor::blanks
