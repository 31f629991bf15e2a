/*
 * Checks the sentence that reports where the rocker line reaches a given lift, and the reading of
 * that lift from text.
 */
#include "core/designer/scan_rocker_lift.h"

#include <gtest/gtest.h>

namespace kor::designer {
namespace {

TEST(ScanRockerLiftTest, ReportsWhereTheRockerCrossesTheLift) {
  EXPECT_EQ(scanReport(2, 30.5f, units::DisplayUnits::Metric),
            "The rocker line crosses 2.000cm At 30.500cmfrom tail.");
  EXPECT_EQ(scanReport(2.54f, 25.4f, units::DisplayUnits::Imperial),
            "The rocker line crosses 1.000in At 10.000infrom tail.");
  // A distance of -1 stands for no crossing.
  EXPECT_EQ(scanReport(20, -1, units::DisplayUnits::Metric),
            "The rocker line does not appear to go above 20.000cm.");
}

TEST(ScanRockerLiftTest, NoLiftEndsTheCommand) {
  // Lifts are held in centimetres whatever unit was typed.
  EXPECT_EQ(readScanLift("1in").lift, 2.54f);
  EXPECT_FALSE(readScanLift("").lift);
  EXPECT_FALSE(readScanLift("0cm").lift);
  EXPECT_FALSE(readScanLift("-2cm").lift);
  // Unreadable text gives no lift either, but parseError tells it apart from an empty or
  // non-positive entry.
  const auto unreadable = readScanLift("high");
  EXPECT_TRUE(unreadable.parseError.has_value());
  EXPECT_FALSE(unreadable.lift);
}

}  // namespace
}  // namespace kor::designer
