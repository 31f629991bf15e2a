/*
 * Checks the text that reports the pointer's position, the pointer's shape and the height of a
 * resized view. The readout cases share one parameterised test with a fixed scale, so units, mode
 * and pointer height are all that vary. The other tests call the rules directly with pixel values
 * on either side of a limit.
 */
#include "core/designer/position_readout.h"
#include "core/designer/view_pointer.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kor::designer {
namespace {

struct ReadoutCase {
  units::DisplayUnits units;
  int mode;
  double py;
  PositionReadout expected;
};

void PrintTo(const ReadoutCase& c, std::ostream* os) { *os << "mode " << c.mode << " py " << c.py; }

class PositionReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

// The tail 5 pixels from the left edge, the zero line at y 300, 2 pixels a cm;
// the pointer 100 pixels right of the tail.
TEST_P(PositionReadoutTest, ShowsThePointerPosition) {
  const ReadoutCase& c = GetParam();
  const ViewScale scale{2, 2, 5, -300, false};
  EXPECT_EQ(positionReadout(105, c.py, scale, c.mode, c.units), c.expected);
}

constexpr auto kMetric = units::DisplayUnits::Metric;
constexpr auto kImperial = units::DisplayUnits::Imperial;

// Upwards, (300 - 280) / 2 gives 10 cm. Modes 0 and 4 double that to a full width of 20 cm and
// ignore the side, so y 320 also reads 20; modes 1, 5 and 8 keep the sign and read -10 there.
INSTANTIATE_TEST_SUITE_P(
    Pointers, PositionReadoutTest,
    ::testing::Values(ReadoutCase{kMetric, 0, 280, {"50.00cm from tail.", "20.00cm wide."}},
                      ReadoutCase{kMetric, 4, 320, {"50.00cm from tail.", "20.00cm wide."}},
                      ReadoutCase{kMetric, 1, 280, {"50.00cm from tail.", "10.00cm above 0."}},
                      ReadoutCase{kMetric, 8, 320, {"50.00cm from tail.", "-10.00cm above 0."}},
                      ReadoutCase{kImperial, 0, 280, {"19.685in from tail.", "7.874in wide."}},
                      ReadoutCase{kImperial, 5, 280, {"19.685in from tail.", "3.937in above 0."}}));

TEST(ViewPointerTest, ShapeFollowsWhatIsUnderThePointer) {
  // The resize strip is the last 3 pixels of the height: 597 is inside and 596.5 is not. A true
  // first flag turns the strip off.
  EXPECT_EQ(plainMovePointer(false, false, 597, 600), PointerShape::ResizeBar);
  EXPECT_EQ(plainMovePointer(false, false, 596.5, 600), PointerShape::CrossHair);
  EXPECT_EQ(plainMovePointer(true, false, 599, 600), PointerShape::CrossHair);
  EXPECT_EQ(plainMovePointer(true, true, 100, 600), PointerShape::Handle);
  EXPECT_EQ(modifierMovePointer(true), PointerShape::Handle);
}

TEST(ViewPointerTest, ResizeStaysInsideTheWindow) {
  EXPECT_EQ(resizedViewHeight(450, 700), 450);
  EXPECT_EQ(resizedViewHeight(900, 700), 700);
  EXPECT_EQ(resizedViewHeight(-40, 700), kMinViewHeight);
}

}  // namespace
}  // namespace kor::designer
