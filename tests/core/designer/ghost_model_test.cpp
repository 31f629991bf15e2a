#include "core/designer/ghost_model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/view3d/sample_board.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

struct Span {
  float from, to;
};

Span lengthwise(const view3d::BoardModel& model) {
  const auto [low, high] = std::minmax_element(
      model.vertices.begin(), model.vertices.end(),
      [](const view3d::OpenGLVertex& a, const view3d::OpenGLVertex& b) { return a.z < b.z; });
  return {low->z, high->z};
}

// A board 10% shorter laid over the current one: at the tail their tail ends
// meet, at the nose their nose ends, in the current model's coordinates.
TEST(GhostModelTest, TheComparedModelLiesWhereTheAlignmentLaysIt) {
  const auto current = testing::waveBoard();
  auto shorter = current;
  for (auto& p : shorter.FoilPosition) p *= 0.9f;
  for (auto& p : shorter.PlanPosition) p *= 0.9f;
  const auto tables = view3d::SampleBoard3D(current, 1);
  ASSERT_TRUE(tables.ok());
  const Span own = lengthwise(view3d::buildBoardModel(*tables));

  CompareGhost ghost;
  ghost.board = shorter;
  const auto atTail = ghostModel(current, *tables, ghost, 1);
  ASSERT_TRUE(atTail.has_value());
  EXPECT_NEAR(lengthwise(*atTail).from, own.from, 1e-3);
  EXPECT_LT(lengthwise(*atTail).to, own.to - 10);

  ghost.align = analysis::CompareAlign::Nose;
  const auto atNose = ghostModel(current, *tables, ghost, 1);
  ASSERT_TRUE(atNose.has_value());
  // The last stations are sampled just short of each nose, a little apart.
  EXPECT_NEAR(lengthwise(*atNose).to, own.to, 0.25);
  EXPECT_GT(lengthwise(*atNose).from, own.from + 10);

  EXPECT_FALSE(ghostModel(current, *tables, CompareGhost{}, 1));
}

}  // namespace
}  // namespace kor::designer
