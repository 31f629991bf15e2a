// The scaling commands on plain boards: every station value of the scaled
// dimension follows the percentage, the others stay, the angles keep their
// character on the stations where they end up, and nothing is scaled by a
// percentage that is not above 0.
#include "core/scaling/scale_board.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/scaling/scale_answer.h"
#include "core/shapelib/rocker_length.h"
#include "tests/support/test_boards.h"

namespace kor::scaling {
namespace {

using board::BoardRecord;

constexpr ScaleDimension kLength = ScaleDimension::Length;
constexpr ScaleDimension kWidth = ScaleDimension::Width;
constexpr ScaleDimension kThickness = ScaleDimension::Thickness;
constexpr ScaleDimension kRocker = ScaleDimension::Rocker;

BoardRecord scaled(const BoardRecord& b, ScaleDimension d, double percent,
                   const ScaleSettings& settings = {}) {
  auto result = scaleBoard(b, d, percent, settings);
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  return result.ok() ? *result : b;
}

void expectValuesEqual(const BoardRecord& a, const BoardRecord& b, ScaleDimension d) {
  const auto x = dimensionValues(a, d);
  const auto y = dimensionValues(b, d);
  for (std::size_t i = 0; i < x.size(); ++i) EXPECT_FLOAT_EQ(x[i], y[i]) << dimensionName(d) << i;
}

TEST(ScaleBoardTest, WidthThicknessAndRockerScaleEveryStationAndNothingElse) {
  const BoardRecord wave = testing::waveBoardWithWingers(2);
  for (const ScaleDimension d : {kWidth, kThickness, kRocker}) {
    SCOPED_TRACE(std::string(dimensionName(d)));
    const BoardRecord b = scaled(wave, d, 110);
    const auto before = dimensionValues(wave, d);
    const auto after = dimensionValues(b, d);
    for (std::size_t i = 0; i < before.size(); ++i) {
      const double expected = d == kRocker && i == board::kFoilMid ? before[i] : 1.1 * before[i];
      EXPECT_NEAR(after[i], expected, 1e-4) << "station " << i;
    }
    for (const ScaleDimension other : kScaleDimensions) {
      if (other != d) expectValuesEqual(b, wave, other);
    }
  }
}

TEST(ScaleBoardTest, WidthScalesTheWingersAndThePlanAnglesByTheirSlopes) {
  const BoardRecord wave = testing::waveBoardWithWingers(2);
  const BoardRecord b = scaled(wave, kWidth, 110);
  for (const int p : {board::kWinger1Point, board::kWinger2Point}) {
    const auto i = static_cast<std::size_t>(p);
    EXPECT_NEAR(b.BezierKnot[i].Y, 1.1 * wave.BezierKnot[i].Y, 1e-4);
    EXPECT_FLOAT_EQ(b.BezierKnot[i].X, wave.BezierKnot[i].X);
  }
  // The tail angle's slope is the mid width over the stern-to-mid span.
  const double slope = wave.PlanWidth[2] / (wave.PlanPosition[2] - wave.PlanPosition[0]);
  EXPECT_NEAR(b.PlanAngle[1], wave.PlanAngle[1] * std::atan(1.1 * slope) / std::atan(slope), 1e-6);
}

TEST(ScaleBoardTest, LengthMovesTheStationsAsTheirBoxesShowThem) {
  const BoardRecord s = testing::shortboard();
  for (const auto display :
       {units::MidPointDisplay::Percent, units::MidPointDisplay::RelativeToMid}) {
    const BoardRecord b = scaled(s, kLength, 110, {display});
    const auto& F = s.FoilPosition;
    EXPECT_NEAR(b.FoilPosition[5], 1.1 * F[5], 1e-4);
    EXPECT_NEAR(b.FoilPosition[3], 1.1 * F[3], 1e-4);
    EXPECT_FLOAT_EQ(b.FoilPosition[1], F[1]);                               // from the stern
    EXPECT_NEAR(b.FoilPosition[5] - b.FoilPosition[4], F[5] - F[4], 1e-4);  // from the bow
    const double mid = display == units::MidPointDisplay::Percent ? 1.1 * F[2] : F[2] + 0.05 * F[5];
    EXPECT_NEAR(b.FoilPosition[2], mid, 1e-4);
    EXPECT_NEAR(b.PlanPosition[4], b.FoilPosition[5], 1e-4);  // 3D scale mode
    expectValuesEqual(b, s, kWidth);
    expectValuesEqual(b, s, kThickness);
    expectValuesEqual(b, s, kRocker);
  }
}

TEST(ScaleBoardTest, LengthInTwoDScaleModeMeasuresThePlanOverTheRocker) {
  BoardRecord s = testing::shortboard();
  s.ScaleMode3D = board::kFalse;
  s.PlanPosition[4] = static_cast<float>(*shapelib::rockerLineLength(s));
  const BoardRecord b = scaled(s, kLength, 90);
  EXPECT_NEAR(b.PlanPosition[4], *shapelib::rockerLineLength(b), 1e-3);
  EXPECT_NEAR(b.PlanPosition[4] - b.PlanPosition[3], s.PlanPosition[4] - s.PlanPosition[3], 1e-3);
}

// In 2D scale mode the outline runs along the rocker line: more rocker, a
// longer plan, so the outline still ends at the bow.
TEST(ScaleBoardTest, RockerInTwoDScaleModeMeasuresThePlanOverTheNewRocker) {
  BoardRecord s = testing::shortboard();
  s.ScaleMode3D = board::kFalse;
  s.PlanPosition[4] = static_cast<float>(*shapelib::rockerLineLength(s));
  for (const double percent : {50.0, 200.0}) {
    const BoardRecord b = scaled(s, kRocker, percent);
    EXPECT_NEAR(b.PlanPosition[4], *shapelib::rockerLineLength(b), 1e-3) << percent;
    EXPECT_NEAR(b.PlanPosition[4] - b.PlanPosition[3], s.PlanPosition[4] - s.PlanPosition[3], 1e-3);
    expectValuesEqual(b, s, kWidth);
  }
}

TEST(ScaleBoardTest, LengthAdaptsTheAnglesOnTheFinalStations) {
  // With the mid shown as a percentage it moves, so the tail kick's span
  // from the stern to the mid grows with the length as well.
  BoardRecord s = testing::shortboard();
  s.FoilAngleVariable[board::kFoilTail] = board::kTrue;  // a typed tail kick
  const BoardRecord b = scaled(s, kLength, 120, {units::MidPointDisplay::Percent});
  const double oldSlope = (s.FoilLift[0] - s.FoilLift[2]) / (s.FoilPosition[2] - s.FoilPosition[0]);
  const double newSlope = oldSlope / 1.2;
  EXPECT_NEAR(b.KickAngle[1], s.KickAngle[1] * std::atan(newSlope) / std::atan(oldSlope), 1e-6);
  EXPECT_LT(b.KickAngle[1], s.KickAngle[1]);
  // Every handle keeps its horizontal offset as a fraction of the length.
  for (std::size_t i = 0; i < board::kPointsUsed; ++i) {
    if (s.BezierHandle[i].Y == 0) continue;
    EXPECT_NEAR(b.BezierHandle[i].X - b.BezierKnot[i].X,
                1.2 * (s.BezierHandle[i].X - s.BezierKnot[i].X), 1e-3)
        << "handle " << i;
  }
}

TEST(ScaleBoardTest, AnAngleWhoseOldSlopeIsLevelKeepsItsValue) {
  // The deck at the stern as high as at the mid: the tail deck angle has no
  // slope to scale, whatever the thickness does.
  BoardRecord s = testing::shortboard();
  s.FoilThickness[0] = s.FoilThickness[2] + s.FoilLift[2] - s.FoilLift[0];
  s.FoilAngleVariable[6 + board::kFoilTail] = board::kTrue;  // a typed tail deck angle
  const BoardRecord b = scaled(s, kThickness, 90);
  EXPECT_FLOAT_EQ(b.DeckAngle[1], s.DeckAngle[1]);
  EXPECT_TRUE(std::isfinite(b.DeckAngle[1]));
}

TEST(ScaleBoardTest, HundredPercentChangesNoStation) {
  const BoardRecord wave = testing::waveBoard();
  for (const ScaleDimension d : kScaleDimensions) {
    const BoardRecord b = scaled(wave, d, 100);
    for (const ScaleDimension other : kScaleDimensions) expectValuesEqual(b, wave, other);
    EXPECT_FLOAT_EQ(b.KickAngle[4], wave.KickAngle[4]);
  }
}

TEST(ScaleBoardTest, ATypedMeasurementIsReachedAtEachStation) {
  const BoardRecord wave = testing::waveBoard();
  for (const ScaleDimension d : kScaleDimensions) {
    const auto values = dimensionValues(wave, d);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (std::abs(values[i]) <= 0.1) continue;  // no size to scale from
      if (d == kLength && i != board::kFoilBow) continue;
      SCOPED_TRACE(std::string(dimensionName(d)) + " station " + std::to_string(i));
      const double wanted = values[i] * 0.93;
      const auto percent = percentForMeasurement(wanted, wave, d, static_cast<int>(i));
      ASSERT_TRUE(percent.ok());
      const BoardRecord b = scaled(wave, d, *percent);
      EXPECT_NEAR(dimensionValues(b, d)[i], wanted, 1e-3);
    }
  }
}

TEST(ScaleBoardTest, APercentageNotAboveZeroIsRefused) {
  const BoardRecord s = testing::shortboard();
  for (const double percent : {0.0, -10.0, std::nan("")}) {
    const auto result = scaleBoard(s, kWidth, percent);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().title, "Warning");
  }
}

TEST(ScaleBoardTest, AScaledBoardThatFailsTheChecksIsRefused) {
  // Six times as long is beyond the longest board there can be.
  const auto result = scaleBoard(testing::shortboard(), kLength, 600);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().title, "Warning");
}

}  // namespace
}  // namespace kor::scaling
