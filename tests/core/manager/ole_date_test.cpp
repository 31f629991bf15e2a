/*
 * Converts calendar times to day counts and ISO text and back-checks them against fixed pairs,
 * including dates before the zero day, values out of range and month ends.
 */
#include "core/manager/ole_date.h"

#include <gtest/gtest.h>

namespace kor::manager {
namespace {

// Takes ordinary numbers and applies the offsets of std::tm: years from 1900, months from 0.
std::tm at(int year, int month, int day, int h, int m, int s) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = h;
  t.tm_min = m;
  t.tm_sec = s;
  return t;
}

TEST(OleDate, KnownDatesAndTheirIsoText) {
  struct Case {
    std::tm when;
    double ole;
    const char* iso;
  };
  // Day 0 is 30 December 1899. Below zero the fraction still counts forward from midnight: -1.75
  // is day -1 at 18:00, not 1.75 days before zero.
  const Case cases[] = {
      {at(1899, 12, 30, 0, 0, 0), 0.0, "1899-12-30T00:00:00"},
      {at(1900, 1, 1, 18, 0, 0), 2.75, "1900-01-01T18:00:00"},
      {at(2000, 2, 29, 6, 0, 0), 36585.25, "2000-02-29T06:00:00"},
      {at(1899, 12, 29, 18, 0, 0), -1.75, "1899-12-29T18:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(oleDateFromCalendar(c.when), c.ole) << c.iso;
    EXPECT_EQ(isoFromOleDate(c.ole), c.iso);
  }
  EXPECT_EQ(isoFromOleDate(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(isoFromOleDate(1e300), "");
}

TEST(OleDate, DaysLaterKeepTheTimeOfDayAcrossMonthAndYearEnds) {
  const std::tm now = at(2026, 12, 14, 22, 15, 30);
  // 14 December plus 21 days passes the year's end to 4 January.
  EXPECT_EQ(isoFromOleDate(oleDateAfterDays(now, 21)), "2027-01-04T22:15:30");
  EXPECT_DOUBLE_EQ(oleDateAfterDays(now, 21) - oleDateFromCalendar(now), 21.0);
  EXPECT_EQ(isoFromOleDate(oleDateAfterDays(at(2028, 2, 28, 9, 0, 0), 1)), "2028-02-29T09:00:00");
}

}  // namespace
}  // namespace kor::manager
