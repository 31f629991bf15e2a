/*
 * Checks the V design values typed for a board, the slider that mirrors the angle, and the
 * measuring and scaling of a section. Typed texts become either a complete design or a message
 * about the broken rule. Values outside the usual range have their own outcomes: the slider
 * clamps, a section past the nose borrows a width, and a picture that is too small reports
 * failure.
 */
#include "core/rails/v_design.h"

#include <gtest/gtest.h>

#include "tests/support/test_boards.h"

namespace kor::rails {
namespace {

TEST(VDesign, AcceptChecks) {
  const auto board = kor::testing::shortboard();  // 182.88 cm
  struct Case {
    const char *angle, *start, *max, *end;
    const char* refusal;  // a piece of the message, or nothing when accepted
  };
  // Start and max may coincide, max and end may not. An angle of exactly 90 is already refused,
  // and 200 lies past the end of the 182.88 cm board.
  const Case cases[] = {
      {"6.5\u00b0", "60", "60", "120", nullptr},
      {"13.7", "60", "120", "120", "same position"},
      {"5", "60", "60", "60", "same position"},
      {"5", "90", "60", "120", "illegal order"},
      {"-1", "60", "80", "120", "less than zero"},
      {"90", "60", "80", "120", "90\u00b0 or more"},
      {"steep", "60", "80", "120", "error obtaining a value"},
      {"5", "60", "80", "x12", "error obtaining a value"},
      {"5", "-5", "80", "120", "must lie on the board"},
      {"5", "60", "80", "200", "must lie on the board"},
  };
  for (const Case& c : cases) {
    const auto v = checkVDesign({c.angle, c.start, c.max, c.end, 1}, board);
    if (!c.refusal) {
      ASSERT_TRUE(v.ok()) << c.angle << " " << v.error().message;
      continue;
    }
    ASSERT_FALSE(v.ok()) << c.angle << " " << c.start << " " << c.max << " " << c.end;
    EXPECT_NE(v.error().message.find(c.refusal), std::string::npos) << v.error().message;
  }
  const auto accepted = checkVDesign({"6.5\u00b0", "60", "60", "120", 1}, board);
  EXPECT_EQ(*accepted, (VDesign{6.5f, 60.0f, 60.0f, 120.0f, 1}));
  // No option chosen keeps the board's smoothing.
  EXPECT_EQ(checkVDesign({"5", "60", "60", "120", std::nullopt}, board)->smoothing,
            board.VSmoothing);
}

TEST(VDesign, SliderShowsTenthsAndClampsOnlyItself) {
  EXPECT_EQ(vAngleText(137 / 10.0), "13.7\u00b0");
  // 13.7f is stored slightly below 13.7, yet must give 137 and not 136.
  EXPECT_EQ(vSliderValue(13.7f), 137);
  EXPECT_EQ(vSliderValue(25.0), kVSliderMaximum);
  EXPECT_EQ(vSliderValue(-3.0), 0);
  // The angle box keeps the stored value the slider cannot show.
  EXPECT_EQ(vAngleText(25.0), "25.0\u00b0");
}

TEST(VDesign, SectionBeyondTheNoseGetsATemporaryWidth) {
  const shapelib::BoardShape shape(kor::testing::shortboard());
  const VSection beyond = vSectionAt(shape, shape.foilLength() + 20.0);
  // Half of the 20cm that the warning names.
  EXPECT_DOUBLE_EQ(beyond.halfWidth, 10.0);
  EXPECT_NE(beyond.widthWarning.find("a temporary width of 20cm"), std::string::npos);
  const VSection mid = vSectionAt(shape, 90.0);
  EXPECT_TRUE(mid.widthWarning.empty());
  EXPECT_TRUE(mid.thicknessWarning.empty());
  EXPECT_GT(mid.thickness, 0.0);
}

TEST(VDesign, ScalesShrinkUntilTheSectionFits) {
  const VScales s = fitVScales(25.0, 6.0, 100.0, 100.0, 400, 300, 30.0, 12.0);
  EXPECT_FALSE(s.failed);
  EXPECT_LT(25.0 * s.x + 25.0 + 30.0, 200.0);
  // Undoing one shrinking step of 0.9 must overflow again, so the scale is no smaller than needed.
  // The limit is x = 5.8, as 25 * 5.8 + 25 + 30 = 200, half the picture's width.
  EXPECT_GE(25.0 * s.x / 0.9 + 25.0 + 30.0, 200.0);
  // A label wider than half the picture can never fit.
  EXPECT_TRUE(fitVScales(25.0, 6.0, 1.0, 1.0, 40, 300, 30.0, 12.0).failed);
}

}  // namespace
}  // namespace kor::rails
