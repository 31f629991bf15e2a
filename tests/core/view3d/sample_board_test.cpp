/*
 * Spoils copies of one good set of station tables, each in a single way, and expects the check to
 * return an error whose message begins with a fixed sentence. The unspoiled tables come first, so
 * a failure below can only be the spoiling.
 */
#include "core/view3d/sample_board.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/support/test_boards.h"

namespace kor::view3d {
namespace {

TEST(SampleBoard3D, UnusableTablesAreAnErrorNotAModel) {
  const auto good = SampleBoard3D(testing::shortboard(), 1);
  ASSERT_TRUE(good);
  EXPECT_GT(good->last(), 50);

  struct Case {
    std::string name;
    void (*spoil)(shapelib::StationTables&);
  };
  for (const Case& c :
       {Case{"no stations", [](shapelib::StationTables& t) { t = {}; }},
        Case{"out of order", [](shapelib::StationTables& t) { std::swap(t.xs[3], t.xs[4]); }},
        Case{"not a number",
             [](shapelib::StationTables& t) {
               t.s56[7].y[2] = std::numeric_limits<float>::quiet_NaN();
             }},
        Case{"infinite rocker", [](shapelib::StationTables& t) {
               t.rocker[5] = std::numeric_limits<float>::infinity();
             }}}) {
    // A fresh copy for each case keeps one case's damage out of the next.
    shapelib::StationTables tables = *good;
    c.spoil(tables);
    const Status checked = checkStationTables(tables);
    ASSERT_FALSE(checked) << c.name;
    // rfind from position 0 can match only at the start, so 0 means the message begins this way.
    EXPECT_EQ(checked.error().message.rfind(
                  "There has been an error in calculating the 3D co-ordinates. This error cannot "
                  "be corrected, the error was '",
                  0),
              0u);
  }
}

}  // namespace
}  // namespace kor::view3d
