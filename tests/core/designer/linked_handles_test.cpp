#include "core/designer/linked_handles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

struct LinkedCase {
  int handle;
  board::Integer flag, winger1, wingerCount;
  LinkedPair expected;
};

void PrintTo(const LinkedCase& c, std::ostream* os) {
  *os << "handle " << c.handle << " flag " << c.flag << " wingers " << c.winger1 << "/"
      << c.wingerCount;
}

class LinkedHandlesTest : public ::testing::TestWithParam<LinkedCase> {};

TEST_P(LinkedHandlesTest, FindsThePartner) {
  const LinkedCase& c = GetParam();
  EXPECT_EQ(LinkedHandles(c.handle, c.flag, c.winger1, c.wingerCount), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinkedHandlesTest,
    ::testing::Values(LinkedCase{1, -1, -1, 1, {2, 5}}, LinkedCase{1, -1, -1, 2, {2, 3}},
                      LinkedCase{2, -1, -1, 1, {1, 0}}, LinkedCase{2, -1, -1, 2, {1, 0}},
                      LinkedCase{3, 0, -1, 2, {4, 5}}, LinkedCase{4, 0, -1, 2, {3, 2}},
                      LinkedCase{1, 0, -1, 1, {}}, LinkedCase{3, -1, -1, 1, {}},
                      LinkedCase{2, -1, 0, 1, {}}, LinkedCase{7, -1, -1, 2, {}}));

// Handles 3 and 4 at winger 2's point: dragging 3 turns 4 to the other side.
TEST(ReaimLinkedHandleTest, KeepsBothHandlesOnOneLineThroughTheJoint) {
  board::BoardRecord b = testing::waveBoardWithWingers(2);
  const board::CurvePoint knot = b.BezierKnot[3];  // (25, 34.25): 17.125 from the centre line
  b.BezierHandle[4] = {knot.X + 3, knot.Y + 8};    // 5 cm from its knot: (3, 4) in half widths
  const double x = knot.X - 6;
  const double y = knot.Y / 2.0 - 2;

  ReaimLinkedHandle(b, 3, 4, x, y);

  const double hx = b.BezierHandle[4].X - knot.X;
  const double hy = (b.BezierHandle[4].Y - knot.Y) / 2.0;
  EXPECT_NEAR(std::hypot(hx, hy), 5, 1e-4);
  EXPECT_NEAR(hx * -2 - hy * -6, 0, 1e-4);  // parallel to the dragged arm
  EXPECT_GT(hx, 0);                         // on the other side of the joint

  // Dragged to the right, the linked handle goes left.
  ReaimLinkedHandle(b, 3, 4, knot.X + 4, knot.Y / 2.0 + 3);
  EXPECT_NEAR(b.BezierHandle[4].X - knot.X, -4, 1e-4);
  EXPECT_NEAR((b.BezierHandle[4].Y - knot.Y) / 2, -3, 1e-4);
}

TEST(ReaimLinkedHandleTest, LeavesHandlesOnTheirKnotsAlone) {
  board::BoardRecord b = testing::waveBoardWithWingers(2);
  const board::CurvePoint knot = b.BezierKnot[3];
  b.BezierHandle[4] = {knot.X, knot.Y + 8};  // straight above its knot
  const board::BoardRecord before = b;
  ReaimLinkedHandle(b, 3, 4, knot.X - 6, knot.Y / 2.0 - 2);
  EXPECT_EQ(b.BezierHandle[4], before.BezierHandle[4]);

  b.BezierHandle[4] = {knot.X + 3, knot.Y + 8};
  const board::CurvePoint placed = b.BezierHandle[4];
  ReaimLinkedHandle(b, 3, 4, knot.X, knot.Y / 2.0 - 2);  // the pointer straight below the joint
  EXPECT_EQ(b.BezierHandle[4], placed);
}

}  // namespace
}  // namespace kor::designer
