#include "core/shapelib/moving_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/shapelib/board_shape.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

struct NamedBoard {
  std::string name;
  board::BoardRecord record;
};

// Every input that moves along the board: a 3D board with blended rails, a
// 2D scale board with a flexi nose (plan positions along the rocker line),
// and a deep V on linear ramps.
std::vector<NamedBoard> movingBoards() {
  NamedBoard vee{"linear V", testing::shortboard()};
  vee.record.VMaxAngle = 14.0f;
  vee.record.VSmoothing = 0;
  return {{"shortboard", testing::shortboard()}, {"wave, 2D scale", testing::waveBoard()}, vee};
}

TEST(MovingSection, ItsSectionIsTheBoardsSectionAndItsRatesTheSectionsChange) {
  for (const auto& [name, record] : movingBoards()) {
    const BoardShape shape(record);
    const auto breaks = shape.breakpoints();
    for (int i = 1; i < 40; ++i) {
      const double x = shape.stern() + (shape.foilLength() - shape.stern()) * i / 40.0;
      constexpr double h = 5e-3;
      // Rates hold between breakpoints; the difference must not straddle one.
      const bool nearBreak = std::any_of(breaks.begin(), breaks.end(),
                                         [&](double b) { return std::abs(b - x) < 2 * h; });
      if (nearBreak) continue;
      SCOPED_TRACE(name + " at " + std::to_string(x));
      const MovingSection moving = shape.movingSection(x);
      const HalfSection exact = shape.section(x), section = moving.section();
      const HalfSection before = shape.section(x - h), after = shape.section(x + h);
      for (int p = 0; p < HalfSection::kPieceCount; ++p) {
        const CubicBezier& piece = section.piece(p);
        const CubicBezier rate = moving.rate(p);
        EXPECT_EQ(piece.p0, exact.piece(p).p0);
        EXPECT_EQ(piece.p2, exact.piece(p).p2);
        for (const double t : {0.0, 0.4, 1.0}) {
          const Point2 a = before.piece(p).point(t), b = after.piece(p).point(t);
          const Point2 r = rate.point(t);
          // The rail fractions are floats: their steps limit the difference.
          EXPECT_NEAR(r.x, (b.x - a.x) / (2 * h), 2e-3) << "piece " << p << " t " << t;
          EXPECT_NEAR(r.y, (b.y - a.y) / (2 * h), 2e-3) << "piece " << p << " t " << t;
        }
      }
    }
  }
}

TEST(MovingSection, SweepsTheOutlinesLengthWhereNothingMovesAndNothingWithoutWidth) {
  const board::RailShape round{{0.3f, 0.7f, 0.6f, 0.8f}, {0.8f, 0.9f, 0.3f, 0.1f}};
  SectionInputs<Rated> in;
  in.halfWidth = 25.0;
  in.thickness = 6.0;
  in.vAngleRadians = 0.05;
  in.base = 3.0;
  for (int i = 0; i < 4; ++i) {
    in.rail[i] = round.A[i];
    in.rail[4 + i] = round.B[i];
  }
  const HalfSection still(25.0, 6.0, 0.05, round, 3.0);
  const MovingSection::Surface surface = MovingSection(in).surface();
  EXPECT_NEAR(surface.deck, still.deckLength(), 1e-9);
  EXPECT_NEAR(surface.bottom, still.bottomLength(), 1e-9);
  // The same section rising along the board is on a slope: more surface.
  in.base = {3.0, 0.2};
  EXPECT_GT(MovingSection(in).surface().bottom, still.bottomLength());
  in.halfWidth = {0.0, 1.0};
  const MovingSection::Surface none = MovingSection(in).surface();
  EXPECT_EQ(none.deck, 0.0);
  EXPECT_EQ(none.bottom, 0.0);
}

}  // namespace
}  // namespace kor::shapelib
