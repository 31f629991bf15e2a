/*
 * Checks the conversion between a station's position, in centimetres from the stern, and the text
 * its box shows. The nose box counts back from the bow, the mid box shows a percentage of the
 * length or an offset from the middle, and the entry box counts from either end. Each Format
 * function is paired with a Parse function that must undo it up to the rounding of the text.
 */
#include "core/units/station_display.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kor::units {
namespace {

constexpr auto kMetric = DisplayUnits::Metric;
constexpr auto kImperial = DisplayUnits::Imperial;

TEST(StationDisplayTest, NoseBoxHoldsTheDistanceFromTheBow) {
  EXPECT_EQ(FormatNoseBox(kMetric, 220, 240), "20.00cm");
  EXPECT_EQ(FormatNoseBox(kImperial, 240 - 30.48, 240), "12.000in");
  EXPECT_FLOAT_EQ(*ParseNoseBox("20.00cm", 240), 220);
  // Parsing takes no display units, since the text names its own: 1ft is 30.48 cm back from the
  // bow.
  EXPECT_FLOAT_EQ(*ParseNoseBox("1ft", 240), 240 - 30.48f);
  EXPECT_FALSE(ParseNoseBox("abc", 240).ok());
}

TEST(StationDisplayTest, MidBoxInPercentOrRelativeToTheMiddle) {
  EXPECT_EQ(FormatMidBox(kMetric, MidPointDisplay::Percent, MidStation::Plan, 120, 240), "50.00%");
  EXPECT_EQ(FormatMidBox(kMetric, MidPointDisplay::RelativeToMid, MidStation::Plan, 130, 240),
            "10.00cm");
  EXPECT_EQ(FormatMidBox(kImperial, MidPointDisplay::Percent, MidStation::Foil, 100, 250),
            "40.00%");
  // The middle of 250 is 125, and 119.92 - 125 = -5.08 cm, which is -2 in.
  EXPECT_EQ(FormatMidBox(kImperial, MidPointDisplay::RelativeToMid, MidStation::Foil, 119.92, 250),
            "-2.000in");
  EXPECT_FLOAT_EQ(*ParseMidBox("50.00%", MidStation::Plan, 240), 120);
  // No mode is passed: a percent sign means a share of the length, a length means an offset, here
  // 120 + 10.
  EXPECT_FLOAT_EQ(*ParseMidBox("10.00cm", MidStation::Plan, 240), 130);
  EXPECT_FLOAT_EQ(*ParseMidBox("40.00%", MidStation::Foil, 250), 100);
  EXPECT_FLOAT_EQ(*ParseMidBox("-2in", MidStation::Foil, 250), 119.92f);
}

TEST(StationDisplayTest, EntryBoxFromTheSternOrFromTheBow) {
  EXPECT_EQ(FormatEntryBox(kMetric, EntryPointDisplay::RelativeToStern, 200, 250), "200.00cm");
  EXPECT_EQ(FormatEntryBox(kMetric, EntryPointDisplay::RelativeToBow, 200, 250), "50.00cm");
  EXPECT_FLOAT_EQ(*ParseEntryBox("200.00cm", EntryPointDisplay::RelativeToStern, 250), 200);
  // Unlike the mid box, the text looks the same in both modes, so the parser has to be told which
  // end it counts from.
  EXPECT_FLOAT_EQ(*ParseEntryBox("50.00cm", EntryPointDisplay::RelativeToBow, 250), 200);
}

// Whatever a station box shows reads back as the station, in every mode.
TEST(StationDisplayTest, EveryBoxReadsBackItsStation) {
  const double length = 243.84;
  // Includes both ends and the exact middle, where offsets become zero.
  for (double position : {0.0, 30.48, 121.92, 200.66, 243.84}) {
    for (DisplayUnits units : {kMetric, kImperial}) {
      const double tolerance = 0.01;
      EXPECT_NEAR(*ParseNoseBox(FormatNoseBox(units, position, length), length), position,
                  tolerance);
      for (auto mode : {MidPointDisplay::Percent, MidPointDisplay::RelativeToMid}) {
        for (auto station : {MidStation::Plan, MidStation::Foil}) {
          const std::string text = FormatMidBox(units, mode, station, position, length);
          // A percentage with two decimals is good to 1/10000 of the length.
          EXPECT_NEAR(*ParseMidBox(text, station, length), position, length * 5e-5 + 1e-4) << text;
        }
      }
      for (auto mode : {EntryPointDisplay::RelativeToStern, EntryPointDisplay::RelativeToBow}) {
        EXPECT_NEAR(*ParseEntryBox(FormatEntryBox(units, mode, position, length), mode, length),
                    position, tolerance);
      }
    }
  }
}

}  // namespace
}  // namespace kor::units
