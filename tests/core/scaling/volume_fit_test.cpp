// The volume fit on the bundled blanks and the boards it must refuse or give
// up on: it reaches a target within the tolerance by each dimension with the
// others untouched, never tries a percentage of 0 or below, and stops after
// its last try.
#include "core/scaling/volume_fit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/board/board_file.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/test_boards.h"

namespace kor::scaling {
namespace {

using board::BoardRecord;

// The order of the returned files is whatever the directory iterator gives, so callers must not
// rely on it. The extension match is case-sensitive: a blank ending in ".kvb" would be left out. A
// missing folder makes the iterator throw, which fails the test that asked.
std::vector<std::filesystem::path> blanks() {
  std::vector<std::filesystem::path> found;
  const auto folder = std::filesystem::path(KOR_SOURCE_DIR) / "data" / "blanks";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".KVB") found.push_back(entry.path());
  }
  return found;
}

// Takes the board by value, so the library function works on a copy and the caller's record, often
// const here, stays as it was.
double volumeOf(BoardRecord b) { return shapelib::QuickVolume(b); }

TEST(VolumeFitTest, ReachesTheTargetOnEveryBlankByEachDimension) {
  const auto files = blanks();
  // Without a minimum count, an empty folder would let the loop below run zero times and the test
  // pass unchecked.
  ASSERT_GE(files.size(), 5u);
  VolumeFitOptions options;
  options.tolerance = 0.01;
  for (const auto& file : files) {
    const auto loaded = board::LoadBoardFile(file);
    ASSERT_TRUE(loaded.ok());
    const double present = volumeOf(*loaded);
    for (const ScaleDimension d :
         {ScaleDimension::Length, ScaleDimension::Width, ScaleDimension::Thickness}) {
      // One factor shrinks the board and one grows it, so the search is tried in both directions:
      // a blank of 30 litres would get targets of 27.6 and 32.1.
      for (const double factor : {0.92, 1.07}) {
        SCOPED_TRACE(file.filename().string() + " " + std::string(dimensionName(d)) + " x" +
                     std::to_string(factor));
        const double target = present * factor;
        const VolumeFit fit = fitVolume(*loaded, target, d, options);
        // Must be an ASSERT, as the lines below dereference fit.board. The message is only
        // evaluated when the fit failed, which is when fit.failure is read.
        ASSERT_TRUE(fit.ok()) << fit.failure->message;
        // The volume is measured again from the returned board, then compared with the volume the
        // fit reports, so a right figure beside a wrong board still fails.
        EXPECT_NEAR(volumeOf(*fit.board), target, 0.01);
        EXPECT_NEAR(fit.volume, target, 0.01);
        for (const ScaleDimension other : kScaleDimensions) {
          if (other == d) continue;
          const auto before = dimensionValues(*loaded, other);
          const auto after = dimensionValues(*fit.board, other);
          for (std::size_t i = 0; i < before.size(); ++i) {
            // The untouched dimensions are compared station by station with a few float steps of
            // slack, far below any change a scaling would make.
            EXPECT_FLOAT_EQ(after[i], before[i]) << dimensionName(other) << " station " << i;
          }
        }
      }
    }
  }
}

TEST(VolumeFitTest, StopsWithinTheDefaultTenthOfALitre) {
  const BoardRecord s = testing::shortboard();
  const double target = volumeOf(s) * 1.2;
  const VolumeFit fit = fitVolume(s, target, ScaleDimension::Width);
  ASSERT_TRUE(fit.ok());
  EXPECT_LT(std::abs(fit.volume - target), 0.1);
}

TEST(VolumeFitTest, ATargetAlreadyReachedEndsAfterOneTryNearHundredPercent) {
  const BoardRecord s = testing::shortboard();
  // The target is 0.05 litres off, inside the default tolerance of 0.1, so the unchanged board is
  // accepted on the first try. That try still counts as a step, and its percentage is exactly 100.
  const VolumeFit fit = fitVolume(s, volumeOf(s) + 0.05, ScaleDimension::Thickness);
  ASSERT_TRUE(fit.ok());
  EXPECT_EQ(fit.steps.size(), 1u);
  EXPECT_DOUBLE_EQ(fit.percent, 100);
}

TEST(VolumeFitTest, RefusesATargetOrToleranceNotAboveZeroAndTheRocker) {
  const BoardRecord s = testing::shortboard();
  // NaN needs its own case because each ordered comparison with it is false: a check written as
  // target <= 0 would let it through.
  for (const double target : {0.0, -5.0, std::nan("")}) {
    const VolumeFit fit = fitVolume(s, target, ScaleDimension::Width);
    EXPECT_FALSE(fit.ok());
    // An empty step list shows the refusal came before the first try.
    EXPECT_TRUE(fit.steps.empty());
  }
  VolumeFitOptions noTolerance;
  noTolerance.tolerance = 0;
  EXPECT_FALSE(fitVolume(s, 20, ScaleDimension::Width, noTolerance).ok());
  // The same target with the default options leaves the dimension as the only reason to refuse.
  EXPECT_FALSE(fitVolume(s, 20, ScaleDimension::Rocker).ok());
}

TEST(VolumeFitTest, AnExtremeTargetNeverTriesAPercentageOfZeroOrBelow) {
  const BoardRecord s = testing::shortboard();
  for (const ScaleDimension d :
       {ScaleDimension::Length, ScaleDimension::Width, ScaleDimension::Thickness}) {
    SCOPED_TRACE(std::string(dimensionName(d)));
    // With the default tolerance, a volume below 0.15 litres would already count as reached. The
    // test therefore accepts success or failure and fixes only the percentages tried and, on
    // failure, the title.
    const VolumeFit fit = fitVolume(s, 0.05, d);
    ASSERT_FALSE(fit.steps.empty());
    for (const VolumeFitStep& step : fit.steps) EXPECT_GT(step.percent, 0);
    if (!fit.ok()) {
      ASSERT_TRUE(fit.failure.has_value());
      EXPECT_EQ(fit.failure->title, "Warning");
    }
  }
}

TEST(VolumeFitTest, GivesUpAfterItsLastTry) {
  const BoardRecord s = testing::shortboard();
  VolumeFitOptions options;
  options.tolerance = 1e-9;  // never reached
  options.maxIterations = 6;
  // Keeps the last iteration number the callback was given. Iterations count from 1, so it ends at
  // 6, equal to the number of steps recorded.
  int reported = 0;
  const VolumeFit fit =
      fitVolume(s, volumeOf(s) * 1.3, ScaleDimension::Width, options, [&](int iteration, int most) {
        EXPECT_EQ(most, 6);
        reported = iteration;
      });
  EXPECT_FALSE(fit.ok());
  ASSERT_TRUE(fit.failure.has_value());
  EXPECT_EQ(fit.steps.size(), 6u);
  EXPECT_EQ(reported, 6);
}

TEST(VolumeFitTest, ATargetBeyondWhatTheChecksAllowFails) {
  // A thousand times the volume by length would be far beyond 10 m.
  const BoardRecord s = testing::shortboard();
  const VolumeFit fit = fitVolume(s, volumeOf(s) * 1000, ScaleDimension::Length);
  EXPECT_FALSE(fit.ok());
  ASSERT_TRUE(fit.failure.has_value());
  // Said as what it is: out of reach, with the volumes the boards reached.
  ASSERT_TRUE(fit.outOfReach.has_value());
  EXPECT_NE(fit.outOfReach->find("out of reach by scaling the length"), std::string::npos)
      << *fit.outOfReach;
  EXPECT_NE(fit.outOfReach->find(" litres."), std::string::npos) << *fit.outOfReach;
}

}  // namespace
}  // namespace kor::scaling
