/*
 * Converts a full set of panel texts between metric and imperial with ConvertPanelUnits and
 * compares the texts and errors that come back. Each test starts from metricPanels(), changes the
 * boxes it is about and passes the plan and foil lengths in centimetres as separate arguments. The
 * result holds the texts next to a list of errors, so one unreadable box does not stop the others.
 * The expected strings also fix the rounding: two decimals for cm and m, three for inches, one for
 * the inches after feet.
 */
#include "core/units/panel_units.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kor::units {
namespace {

// The boxes of a 240 cm board as the metric panels show them, mid in percent.
PanelTexts metricPanels() {
  PanelTexts t;
  t.planStern = "0.00cm";
  t.planTail = "30.48cm";
  t.planNose = "30.48cm";
  t.planLength = "2.45m";
  t.planMid = "50.00%";
  t.foilTail = "25.40cm";
  t.foilMid = "45.00%";
  t.foilEntry = "180.34cm";
  t.foilNose = "15.24cm";
  t.foilLength = "2.45m";
  t.widths = {"10.16cm", "35.56cm", "55.88cm", "30.48cm", "0.00cm"};
  t.wingers = {"40.64cm", "20.32cm", "45.72cm", "40.64cm"};
  t.rockerLifts = {"2.54cm", "0.64cm", "3.81cm", "8.89cm", "12.70cm"};
  t.thicknesses = {"2.54cm", "5.08cm", "6.99cm", "6.35cm", "3.81cm", "1.27cm"};
  t.hasWingers = true;
  t.midDisplay = MidPointDisplay::Percent;
  return t;
}

constexpr double kPlanLength = 245;
constexpr double kFoilLength = 245;

TEST(ConvertPanelUnitsTest, RewritesEveryBoxInTheNewUnits) {
  const auto imperial =
      ConvertPanelUnits(metricPanels(), DisplayUnits::Imperial, kPlanLength, kFoilLength);
  EXPECT_TRUE(imperial.errors.empty());
  const PanelTexts& t = imperial.texts;
  // 245 cm is 96.457 in; 8 ft take 96 of them and the remaining 0.457 shows as 0.5in.
  EXPECT_EQ(t.planLength, "8ft 0.5in");
  EXPECT_EQ(t.foilLength, "8ft 0.5in");
  EXPECT_EQ(t.planTail, "12.000in");
  EXPECT_EQ(t.planStern, "0.000in");
  EXPECT_EQ(t.planMid, "50.00%");
  EXPECT_EQ(t.foilMid, "45.00%");
  EXPECT_EQ(t.foilEntry, "71.000in");
  EXPECT_EQ(t.widths[2], "22.000in");
  EXPECT_EQ(t.wingers[3], "16.000in");
  EXPECT_EQ(t.rockerLifts[4], "5.000in");
  // 6.99 / 2.54 = 2.75197, rounded to three decimals.
  EXPECT_EQ(t.thicknesses[2], "2.752in");
}

TEST(ConvertPanelUnitsTest, SwitchingBackGivesTheSameTexts) {
  const PanelTexts metric = metricPanels();
  const auto imperial = ConvertPanelUnits(metric, DisplayUnits::Imperial, kPlanLength, kFoilLength);
  const auto back =
      ConvertPanelUnits(imperial.texts, DisplayUnits::Metric, kPlanLength, kFoilLength);
  EXPECT_TRUE(back.errors.empty());
  // Rounding must not drift over a round trip: 8ft 0.5in is 245.11 cm, which shows as 2.45m again,
  // and 2.752in is 6.990 cm.
  EXPECT_EQ(back.texts, metric);
}

TEST(ConvertPanelUnitsTest, RelativeMidBoxesConvertAsOffsets) {
  PanelTexts t = metricPanels();
  t.midDisplay = MidPointDisplay::RelativeToMid;
  t.planMid = "10.16cm";
  t.foilMid = "-5.08cm";
  const auto imperial = ConvertPanelUnits(t, DisplayUnits::Imperial, kPlanLength, kFoilLength);
  EXPECT_EQ(imperial.texts.planMid, "4.000in");
  EXPECT_EQ(imperial.texts.foilMid, "-2.000in");
}

TEST(ConvertPanelUnitsTest, TypedUnitsKeepTheirValue) {
  PanelTexts t = metricPanels();
  // The unit written in the box wins over the panel's units, so this reads as 22 * 2.54 = 55.88
  // cm.
  t.widths[2] = "22in";
  t.planLength = "8ft 0.5in";
  const auto metric = ConvertPanelUnits(t, DisplayUnits::Metric, kPlanLength, kFoilLength);
  EXPECT_EQ(metric.texts.widths[2], "55.88cm");
  EXPECT_EQ(metric.texts.planLength, "2.45m");
}

TEST(ConvertPanelUnitsTest, WingerBoxesAreLeftAloneWithoutWingers) {
  PanelTexts t = metricPanels();
  t.hasWingers = false;
  // Text that cannot be read, so an attempt to convert these boxes would show up in the error
  // list.
  t.wingers = {"abc", "abc", "abc", "abc"};
  const auto imperial = ConvertPanelUnits(t, DisplayUnits::Imperial, kPlanLength, kFoilLength);
  EXPECT_TRUE(imperial.errors.empty());
  EXPECT_EQ(imperial.texts.wingers, t.wingers);
}

TEST(ConvertPanelUnitsTest, BadBoxesKeepTheirTextAndReportInOrder) {
  PanelTexts t = metricPanels();
  t.planTail = "abc";
  t.thicknesses[5] = "1/0cm";
  const auto imperial = ConvertPanelUnits(t, DisplayUnits::Imperial, kPlanLength, kFoilLength);
  EXPECT_EQ(imperial.texts.planTail, "abc");
  EXPECT_EQ(imperial.texts.thicknesses[5], "1/0cm");
  EXPECT_EQ(imperial.texts.widths[2], "22.000in");  // the others go on
  // ASSERT, because the lines below index the list. The plan tail is reported before the
  // thicknesses.
  ASSERT_EQ(imperial.errors.size(), 2u);
  EXPECT_EQ(imperial.errors[0].message,
            "There has been an error converting from 1 unit type to another. Please check all "
            "measurements entered and remember to include either 'Ft' and 'In' or 'cm' or 'in' "
            "or '%'. This error cannot be corrected, the error was 'Type mismatch'.");
  EXPECT_EQ(imperial.errors[0].title, "K.O.R. Error");
  // The code is taken from the result itself, so this compares the rest of the error whatever the
  // code is.
  EXPECT_EQ(imperial.errors[1], convertUnitsError("Division by zero", imperial.errors[1].code));
}

TEST(ConvertPanelUnitsTest, PercentMidOfAZeroLengthBoardIsAnError) {
  // Only the plan length is 0. The plan mid is a percentage of it and fails, while the foil mid
  // has its own length and adds no error.
  const auto imperial = ConvertPanelUnits(metricPanels(), DisplayUnits::Imperial, 0, kFoilLength);
  ASSERT_EQ(imperial.errors.size(), 1u);
  EXPECT_EQ(imperial.errors[0], convertUnitsError("Division by zero", imperial.errors[0].code));
  EXPECT_EQ(imperial.texts.planMid, "50.00%");
}

}  // namespace
}  // namespace kor::units
