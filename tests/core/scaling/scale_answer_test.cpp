// What the user types to a scaling command: percentages, measurements with
// units, and the answers that are refused.
#include "core/scaling/scale_answer.h"

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace kor::scaling {
namespace {

TEST(ScaleAnswerTest, ReadsPercentagesAndMeasurements) {
  const board::BoardRecord s = testing::shortboard();  // mid width 49.5, length 182.88
  struct Case {
    const char* text;
    ScaleDimension dimension;
    double percent;
  };
  const Case cases[] = {
      {"110", ScaleDimension::Width, 110},
      {" 90% ", ScaleDimension::Thickness, 90},
      {"60cm", ScaleDimension::Width, 60 / 49.5 * 100},
      {"7ft 2in", ScaleDimension::Length, 218.44 / 182.88 * 100},
      {"63mm", ScaleDimension::Thickness, 100},
      {"120", ScaleDimension::Rocker, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto read = readScaleAnswer(c.text, s, c.dimension);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_NEAR(*read, c.percent, 1e-3);
  }
}

TEST(ScaleAnswerTest, RefusesWhatCannotBeReadAndWhatIsNotAboveZero) {
  const board::BoardRecord s = testing::shortboard();
  for (const char* text : {"", "abc", "0", "-10", "0%", "-5cm", "0cm", "12 wide", "3cm", "1e999"}) {
    SCOPED_TRACE(text);
    // "3cm" on the rocker: lifts take percentages only.
    const auto read = readScaleAnswer(text, s, ScaleDimension::Rocker);
    EXPECT_FALSE(read.ok());
  }
  for (const char* text : {"abc cm", "-5cm", "0cm", "60furlongs"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(readScaleAnswer(text, s, ScaleDimension::Width).ok());
  }
}

TEST(ScaleAnswerTest, AStationWithoutSizeIsNoReference) {
  const board::BoardRecord s = testing::shortboard();  // the bow width is 0
  EXPECT_FALSE(percentForMeasurement(10, s, ScaleDimension::Width, board::kPlanBow).ok());
  EXPECT_FALSE(percentForMeasurement(10, s, ScaleDimension::Rocker, board::kFoilMid).ok());
}

}  // namespace
}  // namespace kor::scaling
