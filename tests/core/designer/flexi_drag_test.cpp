#include "core/designer/flexi_drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>

#include "core/shapelib/curve_control.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using board::BoardRecord;

// Six pixels to a drawing unit both ways, so a pointer three pixels beside a handle is half a unit
// off.
constexpr ViewScale kPlanView{6, 6, 5, -300, false};
constexpr ViewScale kFoilView{6, 6, 5, -500, false};
constexpr int kPlanMode = 0;
constexpr int kFoilMode = 1;

// The stern-to-tail curve is a flexi curve: with one winger handle 1 is the
// double handle of the smooth joint at winger 1.
BoardRecord sternFlexi(int wingers) {
  // The winger board is asked for only with one or more wingers; zero takes the plain board.
  // Switching on FlexiSegment[0] is what the tables rely on for handle 0 to be free without
  // wingers and handle 1 to be double with one.
  BoardRecord b = wingers == 0 ? testing::waveBoard() : testing::waveBoardWithWingers(wingers);
  b.FlexiSegment[0] = board::kTrue;
  return b;
}

// Points 0 to 11 belong to the plan shape and hold full widths, so their Y is halved to a distance
// from the centre line; from 12 on Y is a height and stays. Handle 9 stored at 32 is drawn at 16,
// handle 21 stored at 17.5 is drawn at 17.5.
HandlePoint drawn(const board::CurvePoint& p, int index) {
  return {p.X, index < 12 ? p.Y / 2.0 : p.Y};
}

const ViewScale& viewOf(int mode) { return mode == kPlanMode ? kPlanView : kFoilView; }

// View pixel of a point in drawing units.
std::pair<double, double> pixelOf(HandlePoint p, const ViewScale& s) {
  return {pixelX(p.x, s), pixelY(p.y, s)};
}

// The table uses kind 0 for a free handle, 1 for a constrained one and 2 for a double one. The
// pair gives the linked handle first and then the other end of its segment: {2, 5} for handle 1
// means that handle 2 turns with it and the curve from 2 to 5 changes too. An empty pair stands
// for a handle without a partner.
struct PressCase {
  const char* name;
  // A builder instead of a finished board, so each test makes its own copy when it runs and cannot
  // disturb another case.
  std::function<BoardRecord()> board;
  int mode;
  int group;  // the selected segment's first point
  int handle;
  int kind;
  LinkedPair pair;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failure would show the
// bytes of the struct instead of the case name.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class FlexiPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(FlexiPressTest, PicksTheHandleItsKindAndDrawsItsCurvesDashed) {
  const PressCase& c = GetParam();
  const BoardRecord b = c.board();
  const ViewScale& view = viewOf(c.mode);
  const auto h = static_cast<std::size_t>(c.handle);
  // A little off the handle, within the search radius.
  auto [px, py] = pixelOf(drawn(b.BezierHandle[h], c.handle), view);
  // Three pixels right and two up are about 0.6 drawing units at this scale, near enough to count
  // as a hit.
  px += 3;
  py -= 2;
  EXPECT_EQ(searchFlexiHandle(b, c.group, px, py, view, c.mode), c.handle);

  FlexiDrag drag;
  // The result is empty when no handle is hit, so it must be asserted before it is read below.
  const auto draws = drag.press(b, c.group, px, py, view, c.mode, true);
  ASSERT_TRUE(draws);
  EXPECT_TRUE(drag.dragging());
  EXPECT_EQ(drag.pickedHandle(), c.handle);
  EXPECT_EQ(drag.handleKind(), c.kind);
  EXPECT_EQ(drag.linkedPair(), c.pair);
  // A press only traces the curves in dashes; the line from knot to handle first appears with a
  // move, hence no controls yet.
  EXPECT_EQ(draws->penStyle, canvas::PenStyle::Dash);
  EXPECT_TRUE(draws->controls.empty());

  // The selected segment, and for a double handle the linked one with its
  // lower point first, as the board holds them.
  std::vector<std::pair<int, int>> segments{{drag.segmentEnds()[0], drag.segmentEnds()[1]}};
  if (c.pair.handle >= 0) {
    // The pair may come in falling order, the drawing does not: {1, 0} is expected as the segment
    // from 0 to 1, {3, 2} as the one from 2 to 3.
    segments.emplace_back(std::min(c.pair.handle, c.pair.partner),
                          std::max(c.pair.handle, c.pair.partner));
  }
  // Asserted, not just expected, because the loop indexes the drawn segments by the size of the
  // expected list.
  ASSERT_EQ(draws->segments.size(), segments.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const auto [first, last] = segments[i];
    const auto f = static_cast<std::size_t>(first), l = static_cast<std::size_t>(last);
    const SegmentDraw& s = draws->segments[i];
    // Compared exactly, since a press moves nothing: the points have to be the board's own, apart
    // from the halving of plan widths.
    EXPECT_EQ(s.startKnot, drawn(b.BezierKnot[f], first));
    EXPECT_EQ(s.endKnot, drawn(b.BezierKnot[l], last));
    EXPECT_EQ(s.startHandle, drawn(b.BezierHandle[f], first));
    EXPECT_EQ(s.endHandle, drawn(b.BezierHandle[l], last));
    // Ten times finer than the 0.1 expected while the handle is being moved.
    EXPECT_EQ(s.step, 0.01);
    // Plan curves appear on both sides of the centre line, foil curves just once.
    EXPECT_EQ(s.mirror, c.mode == kPlanMode);
    EXPECT_TRUE(s.antialias);
  }
}

// The cases cover a handle at either end of its segment: handle 8 opens segment 8, while handle 1
// closes the segment that starts at 0. With one winger the segment from point 2 runs on to 5,
// skipping 3 and 4; with two wingers it stops at 3.
INSTANTIATE_TEST_SUITE_P(
    Table, FlexiPressTest,
    ::testing::Values(
        PressCase{
            "constrained mid handle", [] { return testing::waveBoard(); }, kPlanMode, 8, 8, 1, {}},
        PressCase{"free stern handle without wingers",
                  [] { return sternFlexi(0); },
                  kPlanMode,
                  0,
                  0,
                  0,
                  {}},
        PressCase{
            "double winger 1 handle", [] { return sternFlexi(1); }, kPlanMode, 0, 1, 2, {2, 5}},
        PressCase{"double handle turning the stern curve",
                  [] { return sternFlexi(1); },
                  kPlanMode,
                  2,
                  2,
                  2,
                  {1, 0}},
        PressCase{"double winger 2 handle",
                  [] { return testing::waveBoardWithWingers(2); },
                  kPlanMode,
                  4,
                  4,
                  2,
                  {3, 2}},
        PressCase{"free rocker stern handle",
                  [] { return testing::waveBoard(); },
                  kFoilMode,
                  22,
                  22,
                  0,
                  {}}));

TEST(FlexiSearchTest, FindsPlanHandlesOnEitherHalfAndNothingElsewhere) {
  const BoardRecord b = testing::waveBoard();
  // Handle 9 is the far end of segment 8, so one and the same pointer finds it with group 8
  // selected and yields -1 with group 6 or no group: the search looks just at the selected
  // segment.
  const HandlePoint h9 = drawn(b.BezierHandle[9], 9);
  // The mirrored pointer has a negative height and still finds the handle, as the plan shows both
  // halves. Eight units aside are 48 pixels, beyond the search radius.
  struct Case {
    const char* name;
    int group;
    HandlePoint pointer;  // drawing units
    int expected;
  } cases[] = {
      {"on the handle", 8, h9, 9},
      {"on its mirror image", 8, {h9.x, -h9.y}, 9},
      {"8 cm beside it", 8, {h9.x + 8, h9.y}, -1},
      {"no segment selected", -1, h9, -1},
      {"another segment", 6, h9, -1},
  };
  for (const Case& c : cases) {
    const auto [px, py] = pixelOf(c.pointer, kPlanView);
    EXPECT_EQ(searchFlexiHandle(b, c.group, px, py, kPlanView, kPlanMode), c.expected) << c.name;
  }
}

// Two moves are needed because they erase different things: the first removes the curve as the
// board held it, the second the curve that the first one drew.
struct MoveCase {
  const char* name;
  std::function<BoardRecord()> board;
  int mode;
  int group;
  int handle;
  HandlePoint first, second;  // pointer positions of two moves, drawing units
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class FlexiMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(FlexiMoveTest, ErasesWhereLastDrawnAndDrawsAtTheNewPlace) {
  const MoveCase& c = GetParam();
  BoardRecord b = c.board();
  // A copy from before the drag, since a move may write into b and the old places are still needed
  // for comparison.
  const BoardRecord before = b;
  const ViewScale& view = viewOf(c.mode);
  const auto h = static_cast<std::size_t>(c.handle);
  const HandlePoint start = drawn(b.BezierHandle[h], c.handle);
  FlexiDrag drag;
  const auto [px0, py0] = pixelOf(start, view);
  ASSERT_TRUE(drag.press(b, c.group, px0, py0, view, c.mode, false));
  // Kind and pair are known only once press has picked a handle, so both are read after it.
  const bool constrained = drag.handleKind() == shapelib::kHandleConstrained;
  const bool twoSegments = drag.linkedPair().handle >= 0;

  // Where the handle should be: a constrained one slid along its line.
  const auto expectedAt = [&](HandlePoint pointer) {
    if (!constrained) return pointer;
    // Slides a copy, so that working out the expected place leaves the dragged board alone. Only
    // the pointer's x goes in and the height follows from the line: for {180, 30} the 30 plays no
    // part.
    BoardRecord slid = b;
    shapelib::fixed_bez(static_cast<float>(pointer.x), c.handle, slid);
    return drawn(slid.BezierHandle[h], c.handle);
  };

  FlexiDraws previous;
  // Nothing has been moved yet, so the first erase has to hit the handle's original place.
  HandlePoint last = start;
  for (const HandlePoint pointer : {c.first, c.second}) {
    // Taken before the move, because the lambda reads b by reference and the move writes a
    // constrained handle into it.
    const HandlePoint at = expectedAt(pointer);
    const auto [px, py] = pixelOf(pointer, view);
    const FlexiDraws draws = drag.move(b, px, py);
    EXPECT_EQ(draws.penStyle, canvas::PenStyle::Solid);
    // Segments come in pairs of erase and draw: 0 and 1 for the selected curve, 2 and 3 for the
    // linked one of a double handle.
    ASSERT_EQ(draws.segments.size(), twoSegments ? 4u : 2u);
    const SegmentDraw& erase = draws.segments[0];
    const SegmentDraw& draw = draws.segments[1];
    // The dragged handle can be either end of its segment: handle 0 is the start of segment 0,
    // handle 9 the end of segment 8.
    const bool startHandle = drag.segmentEnds()[0] == c.handle;
    const HandlePoint erased = startHandle ? erase.startHandle : erase.endHandle;
    const HandlePoint placed = startHandle ? draw.startHandle : draw.endHandle;
    EXPECT_NEAR(erased.x, last.x, 1e-4);
    EXPECT_NEAR(erased.y, last.y, 1e-4);
    EXPECT_NEAR(placed.x, at.x, 1e-4);
    EXPECT_NEAR(placed.y, at.y, 1e-4);
    EXPECT_EQ(draw.step, 0.1);
    EXPECT_FALSE(draw.antialias);
    ASSERT_TRUE(drag.lastDrawn(c.handle));
    EXPECT_NEAR(drag.lastDrawn(c.handle)->x, at.x, 1e-4);
    if (twoSegments) {
      // The linked segment is erased where it was last drawn: first as the
      // board held it, then as the previous move turned it.
      if (previous.segments.empty()) {
        const int linked = drag.linkedPair().handle;
        const SegmentDraw& linkedErase = draws.segments[2];
        // Read from the copy, as the move has already turned the linked handle in b.
        const HandlePoint original =
            drawn(before.BezierHandle[static_cast<std::size_t>(linked)], linked);
        // Either end will do, because the linked handle closes its segment for one double handle
        // and opens it for another.
        EXPECT_TRUE(linkedErase.startHandle == original || linkedErase.endHandle == original);
      } else {
        // Index 3 was the linked curve drawn by the last move, index 2 is the one erased now; if
        // they differed, a trace would stay on the screen.
        EXPECT_EQ(draws.segments[2], previous.segments[3]);
      }
    }

    // The control goes from the knot to the handle; the previous one is drawn
    // again first to erase it.
    ASSERT_EQ(draws.controls.size(), previous.controls.empty() ? 1u : 2u);
    if (!previous.controls.empty()) {
      EXPECT_EQ(draws.controls[0], previous.controls.back());
    }
    // The new control stands last, behind the one repeated for erasing, so back() finds it after
    // the first move and after the second.
    const ControlDraw& control = draws.controls.back();
    EXPECT_EQ(control.isDouble, twoSegments);
    // Scaled and rounded to whole pixels, with the height negated because it grows downwards
    // there: {6, 12} at six pixels a unit gives 36 and -72.
    EXPECT_EQ(control.handle[0], std::lround(at.x * view.xScale));
    EXPECT_EQ(control.handle[1], std::lround(-at.y * view.yScale));

    // Only a constrained handle is written into the board while it moves.
    const double factor = c.handle < 12 ? 2.0 : 1.0;
    // The factor undoes the halving of drawn(): a plan handle shown at 16 has to stand in the
    // board as 32.
    if (constrained) {
      EXPECT_NEAR(b.BezierHandle[h].Y, at.y * factor, 1e-3);
    } else {
      EXPECT_EQ(b.BezierHandle[h], before.BezierHandle[h]);
    }
    previous = draws;
    last = at;
  }
}

// The constrained case points well off the handle's line on purpose, at heights 30 and 5, to show
// that only x steers it.
INSTANTIATE_TEST_SUITE_P(
    Table, FlexiMoveTest,
    ::testing::Values(
        MoveCase{
            "free stern handle", [] { return sternFlexi(0); }, kPlanMode, 0, 0, {6, 12}, {9, 13.5}},
        MoveCase{"constrained nose handle",
                 [] { return testing::waveBoard(); },
                 kPlanMode,
                 8,
                 9,
                 {180, 30},
                 {170, 5}},
        MoveCase{"double winger handle",
                 [] { return sternFlexi(1); },
                 kPlanMode,
                 0,
                 1,
                 {15, 14},
                 {16, 16.5}},
        MoveCase{"free deck bow handle",
                 [] { return testing::waveBoard(); },
                 kFoilMode,
                 20,
                 21,
                 {235, 16},
                 {230, 18}}));

TEST(FlexiDoubleHandleTest, ThePartnerStaysOnTheLineThroughTheJoint) {
  const HandlePoint targets[] = {{15, 14}, {16, 17}, {24, 17}, {22, 13.5}};
  for (const HandlePoint target : targets) {
    // A fresh board for each target, so the arm is measured from the original partner and not from
    // one turned by the previous target.
    BoardRecord b = sternFlexi(1);
    const HandlePoint joint = drawn(b.BezierKnot[1], 1);
    const HandlePoint partner = drawn(b.BezierHandle[2], 2);
    // The partner's distance from the joint, measured in drawing units; turning must not change
    // it. In board units the doubled width would distort the length.
    const double arm = std::hypot(partner.x - joint.x, partner.y - joint.y);
    FlexiDrag drag;
    const auto [px0, py0] = pixelOf(drawn(b.BezierHandle[1], 1), kPlanView);
    ASSERT_TRUE(drag.press(b, 0, px0, py0, kPlanView, kPlanMode, false));
    const auto [px, py] = pixelOf(target, kPlanView);
    // The drawing orders are dropped here; what counts is the partner that the move writes into
    // the board.
    drag.move(b, px, py);

    const HandlePoint moved = drawn(b.BezierHandle[2], 2);
    const double ax = target.x - joint.x, ay = target.y - joint.y;
    const double bx = moved.x - joint.x, by = moved.y - joint.y;
    EXPECT_NEAR(std::hypot(bx, by), arm, 1e-3) << target.x << "," << target.y;
    // The cross product vanishes when both arms lie on one line, but it does so on either side of
    // the joint. The dot product below tells the sides apart: (3, 4) against (-3, -4) gives 0 and
    // -25, against (3, 4) it gives 0 and +25.
    EXPECT_NEAR(ax * by - ay * bx, 0, 1e-3) << target.x << "," << target.y;
    EXPECT_LT(ax * bx + ay * by, 0) << target.x << "," << target.y;  // the other side
    // The dragged handle itself waits for the release.
    EXPECT_EQ(b.BezierHandle[1], sternFlexi(1).BezierHandle[1]);
  }
}

TEST(FlexiReleaseTest, WritesThePointerPlaceIntoTheBoard) {
  struct Case {
    const char* name;
    int mode, group, handle;
    HandlePoint pointer;        // drawing units; plan heights may be below the centre line
    board::CurvePoint written;  // the board's handle afterwards
  } cases[] = {
      {"plan handle: twice the distance", kPlanMode, 0, 0, {12, 13}, {12, 26}},
      {"plan handle below the centre line", kPlanMode, 0, 0, {12, -13}, {12, 26}},
      {"foil handle: the height", kFoilMode, 20, 21, {236, 17.5}, {236, 17.5}},
  };
  for (const Case& c : cases) {
    // Free handles: the stern's in plan, the rocker's in foil.
    BoardRecord b = c.mode == kPlanMode ? sternFlexi(0) : testing::waveBoard();
    const ViewScale& view = viewOf(c.mode);
    const auto h = static_cast<std::size_t>(c.handle);
    FlexiDrag drag;
    const auto [px0, py0] = pixelOf(drawn(b.BezierHandle[h], c.handle), view);
    ASSERT_TRUE(drag.press(b, c.group, px0, py0, view, c.mode, false)) << c.name;
    const auto [px, py] = pixelOf(c.pointer, view);
    drag.move(b, px, py);
    EXPECT_TRUE(drag.release(b, px, py)) << c.name;
    EXPECT_NEAR(b.BezierHandle[h].X, c.written.X, 1e-3) << c.name;
    EXPECT_NEAR(b.BezierHandle[h].Y, c.written.Y, 1e-3) << c.name;
    EXPECT_FALSE(drag.dragging());
    EXPECT_EQ(drag.pickedHandle(), c.handle);  // kept after the release

    // A second release, or one after a press beside every handle, changes
    // nothing.
    const BoardRecord released = b;
    EXPECT_FALSE(drag.release(b, px + 50, py));
    EXPECT_FALSE(drag.press(b, c.group, px0 + 200, py0, view, c.mode, false));
    EXPECT_FALSE(drag.release(b, px + 50, py));
    EXPECT_EQ(b, released);
  }
}

// A constrained handle is dropped on its line at the pointer's x, where the
// drag drew it: a press where it is drawn takes it again.
TEST(FlexiReleaseTest, AConstrainedHandleLandsOnItsLineWhereItIsDrawn) {
  BoardRecord b = testing::waveBoard();
  const ViewScale& view = kPlanView;
  FlexiDrag drag;
  const auto [px0, py0] = pixelOf(drawn(b.BezierHandle[8], 8), view);
  ASSERT_TRUE(drag.press(b, 8, px0, py0, view, kPlanMode, false));
  ASSERT_EQ(drag.handleKind(), shapelib::kHandleConstrained);
  // The pointer ends well off the line: 60 pixels above the place on it.
  const double x = b.BezierHandle[8].X + 6;
  BoardRecord onLine = b;
  shapelib::fixed_bez(static_cast<float>(x), 8, onLine);
  const auto [px, onLinePy] = pixelOf(drawn(onLine.BezierHandle[8], 8), view);
  drag.move(b, px, onLinePy - 60);
  ASSERT_TRUE(drag.release(b, px, onLinePy - 60));
  EXPECT_EQ(b.BezierHandle[8], onLine.BezierHandle[8]);
  EXPECT_EQ(searchFlexiHandle(b, 8, px, onLinePy, view, kPlanMode), 8);
}

// The direction a constrained handle slides in on the view is the line from
// its knot through every place fixed_bez gives it; free and double handles
// have none.
TEST(FlexiSlideDirectionTest, FollowsTheConstraintLineOnTheView) {
  for (const ViewScale& view : {kPlanView, ViewScale{6, 2, 5, -300, false}}) {
    BoardRecord b = testing::waveBoard();
    const auto direction = handleSlideDirection(b, 8, view);
    ASSERT_TRUE(direction);
    BoardRecord moved = b;
    shapelib::fixed_bez(b.BezierKnot[8].X + 10, 8, moved);
    const auto [kx, ky] = pixelOf(drawn(b.BezierKnot[8], 8), view);
    const auto [hx, hy] = pixelOf(drawn(moved.BezierHandle[8], 8), view);
    EXPECT_NEAR(*direction, std::atan2(ky - hy, hx - kx) * 180 / std::numbers::pi, 1e-3);
  }
  BoardRecord stern = sternFlexi(1);
  EXPECT_FALSE(handleSlideDirection(stern, 0, kPlanView)) << "free";
  EXPECT_FALSE(handleSlideDirection(stern, 1, kPlanView)) << "double";
}

}  // namespace
}  // namespace kor::designer
