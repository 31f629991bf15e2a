// The resize wizard's closing summary names only the figures that changed,
// before and after, in the display units.

#include "core/scaling/resize_summary.h"

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace kor::scaling {
namespace {

TEST(ResizeSummary, NamesOnlyWhatChanged) {
  const board::BoardRecord before = testing::savedBoard("Before");
  EXPECT_EQ(resizeSummary(before, before, units::DisplayUnits::Metric),
            "The board's length, width, thickness and volume are as they were.");

  board::BoardRecord wider = before;
  wider.PlanWidth[2] = 44;
  const std::string text = resizeSummary(before, wider, units::DisplayUnits::Metric);
  EXPECT_EQ(text.rfind("The board was resized:\nWidth: 40.00cm -> 44.00cm\nVolume: ", 0), 0u)
      << text;
  EXPECT_EQ(text.find("Length"), std::string::npos);
  EXPECT_EQ(text.find("Thickness"), std::string::npos);

  board::BoardRecord longer = before;
  longer.PlanPosition[4] = 190.5f;
  EXPECT_NE(resizeSummary(before, longer, units::DisplayUnits::Imperial)
                .find("Length: 6ft 0.0in -> 6ft 3.0in"),
            std::string::npos);
}

}  // namespace
}  // namespace kor::scaling
