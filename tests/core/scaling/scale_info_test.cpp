// The resize wizard's choices for one dimension: which stations may be the
// reference, the texts of its pages, and values typed quietly and judged
// when the user moves on.
#include "core/scaling/scale_info.h"

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace kor::scaling {
namespace {

constexpr auto kMetric = units::DisplayUnits::Metric;

// A station whose present size is 0 cannot be the reference, because no percentage turns 0 into
// another size. Visibility and enabling are asked separately: station 5 must not be shown for the
// width, while the bow must not be enabled.
TEST(ScaleInfoTest, OffersOnlyStationsWithASizeToScaleFrom) {
  const board::BoardRecord s = testing::shortboard();  // bow width 0, mid lift 0
  const ScaleInfo width(ScaleDimension::Width, s);
  EXPECT_FALSE(width.optionVisible(5));
  EXPECT_FALSE(width.optionEnabled(board::kPlanBow));
  EXPECT_TRUE(width.optionEnabled(board::kPlanMid));
  const ScaleInfo lift(ScaleDimension::Rocker, s);
  EXPECT_FALSE(lift.optionEnabled(board::kFoilMid));
  EXPECT_TRUE(lift.optionEnabled(board::kFoilBow));
  EXPECT_EQ(lift.heading(3), "Entry");
  // The length needs no choice of station: its point is already the foil's bow without any call to
  // setPoint.
  const ScaleInfo length(ScaleDimension::Length, s);
  EXPECT_FALSE(length.hasPointPage());
  EXPECT_EQ(length.point(), board::kFoilBow);
}

TEST(ScaleInfoTest, DescribesThePresentValueAtTheChosenStation) {
  const board::BoardRecord s = testing::shortboard();
  ScaleInfo thickness(ScaleDimension::Thickness, s);
  // Until a station is chosen there is no present value to quote, so the text is empty.
  EXPECT_EQ(thickness.description(kMetric), "");
  ASSERT_TRUE(thickness.setPoint(board::kFoilMid));
  EXPECT_EQ(thickness.description(kMetric),
            "The current thickness of the board at the mid point is " +
                units::FormatLength(kMetric, units::LengthKind::Short, 6.3) +
                ". Please enter the new thickness for the board at this point.");
  const ScaleInfo length(ScaleDimension::Length, s);
  // With a start position of 0, rfind only matches at the very beginning, so this checks the
  // prefix and leaves the formatted length open.
  EXPECT_EQ(length.description(kMetric).rfind("The current length of the board is ", 0), 0u);
}

TEST(ScaleInfoTest, TypedValuesAreKeptQuietlyAndJudgedLater) {
  const board::BoardRecord s = testing::shortboard();
  ScaleInfo width(ScaleDimension::Width, s);
  ASSERT_TRUE(width.setPoint(board::kPlanMid));
  // A measurement is turned into a percentage of the present size: 59.4 cm read as 120 means a
  // present width of 49.5 cm.
  width.setMethod(kMethodMeasurement, "59.4cm");
  EXPECT_NEAR(width.value(), 120, 1e-4);
  EXPECT_FALSE(width.problem());
  // setMethod takes these texts without complaint; only problem() reports them.
  for (const char* text : {"", "abc", "0", "-3"}) {
    SCOPED_TRACE(text);
    width.setMethod(kMethodPercentage, text);
    EXPECT_TRUE(width.problem().has_value());
  }
  width.setMethod(kMethodPercentage, "95%");
  EXPECT_DOUBLE_EQ(width.value(), 95);
  EXPECT_FALSE(width.problem());
}

}  // namespace
}  // namespace kor::scaling
