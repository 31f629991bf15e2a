// Boards the checks would refuse must still compile to finite numbers, with a
// clear message, and the engine must give the same numbers every time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "core/shapelib/board_integrals.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/rocker_scan.h"
#include "core/shapelib/shape_library.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/test_boards.h"

namespace kor::shapelib {
namespace {

// One way to spoil a sound board. The apply function edits a fresh copy of the shortboard, so a
// case states only the fields it breaks, and the name becomes part of the test's name.
struct Fault {
  std::string name;
  std::function<void(board::BoardRecord&)> apply;
  std::string message;  // start of the expected message; empty when none
};
// googletest finds this overload by argument lookup and prints the case's name. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

// Puts all stations of both views at 0, so every distance between neighbours is 0 and any division
// by a piece's length is put to the test. The message expected for this case is the foil one,
// although the plan positions are flattened too.
void zeroLength(board::BoardRecord& r) {
  r.PlanPosition.fill(0.0f);
  r.FoilPosition.fill(0.0f);
}

class BadBoard : public ::testing::TestWithParam<Fault> {};

// Compiles the spoiled record first and asks for its status afterwards: a refused board must still
// answer every query below with a finite number.
TEST_P(BadBoard, GivesFiniteNumbersAndSaysWhatIsWrong) {
  auto record = testing::shortboard();
  GetParam().apply(record);
  const BoardShape shape(record);
  const auto status = shape.status();
  if (GetParam().message.empty()) {
    EXPECT_TRUE(status.ok());
  } else {
    ASSERT_FALSE(status.ok());
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // message may vary without failing the case.
    EXPECT_EQ(status.error().message.rfind(GetParam().message, 0), 0u) << status.error().message;
  }
  // Starts 5 cm before 0 and runs on to 200, past the shortboard's 182.88 cm, so queries beyond
  // both ends are held to the same rule as those on the board.
  for (double x = -5.0; x <= 200.0; x += 0.7) {
    EXPECT_TRUE(std::isfinite(shape.halfWidth(x))) << x;
    EXPECT_TRUE(std::isfinite(shape.deck(x))) << x;
    EXPECT_TRUE(std::isfinite(shape.rocker(x))) << x;
    EXPECT_TRUE(std::isfinite(shape.planSlope(x))) << x;
    EXPECT_TRUE(std::isfinite(shape.sectionArea(x))) << x;
    EXPECT_GE(shape.halfWidth(x), 0.0);
    EXPECT_GE(shape.thickness(x), 0.0);
  }
  EXPECT_TRUE(std::isfinite(QuickVolume(record)));
  EXPECT_TRUE(std::isfinite(StringVol(record)));
  EXPECT_TRUE(std::isfinite(record.TailCurveFactor));
  const SurfaceAreas areas = surfaceAreas(shape, 0.0, 200.0);
  EXPECT_TRUE(std::isfinite(areas.total));
  const float scanned = ScanRocker(record, 2.0f, board::kTrue, 0.3f);
  EXPECT_TRUE(std::isfinite(scanned));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The last argument names each instance after its Fault, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadBoard,
    ::testing::Values(Fault{"RoundnessZero", [](auto& r) { r.TailRoundness = 0.0f; },
                            "Your tail roundness is less than or equal to 0"},
                      Fault{"RoundnessNegative", [](auto& r) { r.TailRoundness = -2.0f; },
                            "Your tail roundness is less than or equal to 0"},
                      Fault{"RoundnessTiny", [](auto& r) { r.TailRoundness = 1e-30f; }, ""},
                      Fault{"ZeroLength", zeroLength, "Some or all of your foil shape points"},
                      Fault{"MidBehindTail", [](auto& r) { r.PlanPosition[2] = 20.0f; },
                            "Some or all of your plan shape points are in the wrong order"},
                      Fault{"FoilStationsReversed",
                            [](auto& r) {
                              // The end iterator is one past index 5, so entries 0 to 5 swap
                              // places, 0 with 5, 1 with 4 and 2 with 3.
                              std::reverse(r.FoilPosition.begin(), r.FoilPosition.begin() + 6);
                            },
                            "Some or all of your foil shape points are in the wrong order"},
                      Fault{"TailWidthZero", [](auto& r) { r.PlanWidth[1] = 0.0f; },
                            "Some or all of your plan shape widths"},
                      Fault{"NegativeThickness", [](auto& r) { r.FoilThickness[3] = -4.0f; },
                            "Some or all of your foil thicknesses are less than 0"},
                      Fault{"NegativeLift", [](auto& r) { r.FoilLift[4] = -3.0f; },
                            "Some or all of your rocker lifts are less than 0"},
                      Fault{"NotANumber",
                            [](auto& r) {
                              r.PlanWidth[2] = kNaN;
                              r.FoilLift[5] = std::numeric_limits<float>::infinity();
                              r.BezierHandle[8].X = kNaN;
                              r.FlexiSegment[board::kSegMidNose] = board::kTrue;
                              r.SectionRails[2].A[1] = kNaN;
                              r.VMaxAngle = kNaN;
                            },
                            "Some or all of your board dimensions or angles are not numbers"},
                      Fault{"HugeNumbers",
                            [](auto& r) {
                              // Finite, but close to the largest float, about 3.4e38: doubling it
                              // in float arithmetic already gives infinity. The case checks that
                              // large finite input does not turn into infinite output.
                              r.PlanPosition[4] = 3e38f;
                              r.FoilThickness[2] = 1e30f;
                              r.PlanAngle[4] = 1e9f;
                              r.PlanAngleVariable[4] = board::kTrue;
                            },
                            "Some or all of your board dimensions are greater than 10m"},
                      Fault{"HandlesBeyondTheirSegment",
                            [](auto& r) {
                              r.FlexiSegment[board::kSegTailMid] = board::kTrue;
                              // The X values run backwards, 150 and then 10. The status must still
                              // be ok here, so only the finite and non-negative checks below bear
                              // on this case.
                              r.BezierHandle[6] = {150.0f, 60.0f};
                              r.BezierHandle[7] = {10.0f, 0.0f};
                            },
                            ""}),
    [](const auto& p) { return p.param.name; });

// What compiling had to do to a board is a warning the callers show.
TEST(ShapeWarnings, SayWhatWasRepaired) {
  struct Case {
    const char* name;
    std::function<void(board::BoardRecord&)> apply;
    // Warning bits the board must raise, compared for equality, so an extra bit fails the case as
    // a missing one does. 0 stands for no repair.
    std::uint8_t expected;
  };
  const Case cases[] = {
      {"sound board", [](board::BoardRecord&) {}, 0},
      {"15 m long", [](board::BoardRecord& r) { r.PlanPosition[4] = r.FoilPosition[5] = 1500.0f; },
       kValueCapped},
      {"thickness not a number",
       [](board::BoardRecord& r) { r.FoilThickness[3] = std::numeric_limits<float>::quiet_NaN(); },
       kValueCapped},
      {"mid behind the tail", [](board::BoardRecord& r) { r.PlanPosition[2] = 20.0f; },
       kStationsRepaired},
      {"V steep enough to fold the rail", [](board::BoardRecord& r) { r.VMaxAngle = 60.0f; },
       kRailCollapsed},
      {"stern with no thickness", [](board::BoardRecord& r) { r.FoilThickness[0] = 0.0f; },
       kZeroAreaEnd},
  };
  for (const Case& c : cases) {
    board::BoardRecord r = testing::shortboard();
    c.apply(r);
    const BoardShape shape(r);
    // A repaired record's curves may also be unfair, which is said apart.
    const std::size_t unfair = shape.curveFaults().size();
    EXPECT_EQ(shape.warnings() & ~kCurveUnfair, c.expected) << c.name;
    // Each curve fault adds one message and the repair adds one. With two faults and one repair, 3
    // - 2 leaves the 1 expected.
    EXPECT_EQ(shape.warningMessages().size() - unfair, c.expected ? 1u : 0u) << c.name;
    // The mask and the subtraction above would hide an unfair curve, so boards that needed no
    // repair are checked for it here.
    if (!c.expected) {
      EXPECT_EQ(unfair, 0u) << c.name;
    }
  }
}

// The thickest point is found along the board, not read at the mid station.
TEST(Thickest, IsTheLargestThicknessAlongTheBoard) {
  const BoardShape shape(testing::shortboard());
  const BoardShape::Thickest t = shape.thickest();
  for (double x = shape.stern(); x <= shape.foilLength(); x += 0.1) {
    EXPECT_LE(shape.thickness(x), t.thickness + 1e-9) << x;
  }
  // The loop shows only that no sample is thicker. This ties the reported thickness to the
  // reported place, so a value that is merely too large fails.
  EXPECT_NEAR(shape.thickness(t.x), t.thickness, 1e-12);
}

TEST(ScanStep, ZeroOrLessIsAnError) {
  auto record = testing::shortboard();
  const BoardShape shape(record);
  // NaN is listed because it compares false with everything: a test written as step <= 0 would let
  // it through.
  for (const double step : {0.0, -0.3, static_cast<double>(kNaN)}) {
    const auto scan = scanRocker(shape, 2.0, true, step);
    ASSERT_FALSE(scan.ok());
    EXPECT_EQ(scan.error().message, "The scan step must be greater than 0");
    // The float version has no room for an error message and answers -1 instead.
    EXPECT_EQ(ScanRocker(record, 2.0f, board::kTrue, static_cast<float>(step)), -1.0f);
  }
  // A very fine step over the board still ends.
  const auto fine = scanRocker(shape, 20.0, true, 1e-12);
  // Steps of 1e-12 cm over about 183 cm would be some 1.8e14, far too many to walk. A lift that is
  // never reached is still a successful scan, reported through found.
  ASSERT_TRUE(fine.ok());
  EXPECT_FALSE(fine->found);
}

TEST(Determinism, SameRecordSameNumbers) {
  auto a = testing::shortboard();
  auto b = testing::shortboard();
  const float first = QuickVolume(a);
  for (int i = 0; i < 3; ++i) {
    b.PlanWidth[2] += 1.0f;  // compile another board in between
    QuickVolume(b);
    // Compared exactly, not within a tolerance, so anything carried over from the other board
    // shows even in the last bit. That board grows 1 cm wider each round, so no two rounds compile
    // the same one in between.
    EXPECT_EQ(QuickVolume(a), first);
  }
  const BoardShape s1(a), s2(a);
  for (double x = 0.0; x < 183.0; x += 1.3) {
    EXPECT_EQ(s1.sectionArea(x), s2.sectionArea(x));
    EXPECT_EQ(s1.halfWidth(x), s2.halfWidth(x));
  }
}

}  // namespace
}  // namespace kor::shapelib
