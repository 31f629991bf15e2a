// The resize wizard's flow on a real session without a window: both paths
// through the pages and back, the buttons on the way, the messages that hold
// the user on a page, Finish as one undo point, and leaving without Finish
// changing nothing.

#include "core/designer/resize_wizard_flow.h"

#include <gtest/gtest.h>

#include <string>

#include "core/board/board_file.h"
#include "core/scaling/scaling_texts.h"
#include "core/shapelib/volume_library.h"
#include "tests/core/rails/scripted_prompts.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::designer {
namespace {

using scaling::ScaleDimension;

// The three navigation buttons in the order back, next, finish. The defaulted comparison lets one
// EXPECT_EQ check them together, so a button that wrongly comes on shows up as well as one that
// stays off.
struct Buttons3 {
  bool back, next, finish;
  bool operator==(const Buttons3&) const = default;
};

Buttons3 buttons(const ResizeWizardFlow& flow) {
  return {flow.backEnabled(), flow.nextEnabled(), flow.finishEnabled()};
}

// Opens a short board from a real file in a temporary folder, so each test starts with a session
// that has a current board and its first recalculation behind it.
class ResizeWizardFlowTest : public ::testing::Test {
 protected:
  // The session is given pointers to disk and prompts, which are built before it. Setup failures
  // are reported with EXPECT because the ASSERT macros return from the function, which a
  // constructor does not allow; recalculate() is a void method and may use them.
  ResizeWizardFlowTest() : session({&disk, &prompts, nullptr, "tester", "", "", "KOR98"}) {
    const std::string path = (folder / "short.KV5").string();
    EXPECT_TRUE(board::WriteBoardFile(path, kor::testing::shortboard()));
    EXPECT_TRUE(session.open(OpenSource::CommandLine, path).done);
    recalculate();
  }
  // What the shell does with a command's answer: the recalculation that
  // records the board in its history.
  void recalculate() {
    ASSERT_TRUE(session.beginRecalculation());
    session.endRecalculation(true);
  }
  // A reference to whichever board is current at the time of the call. Tests that compare before
  // and after must take a copy, and once a second file is opened this gives that second board.
  board::BoardRecord& board() { return *session.currentBoard(); }
  int entries() { return session.boards().current()->history.EntryCount(); }

  // The declaration order matters: members are destroyed in reverse, so the session goes first,
  // while the prompts, file access and folder it uses still exist.
  kor::testing::TempFolder folder;
  DiskBoardFiles disk;
  rails::testing::ScriptedPrompts prompts;
  DesignSession session;
};

TEST_F(ResizeWizardFlowTest, TheMeasurementPathTakesTheLengthFirstAndGoesBackTheWayItCame) {
  const board::BoardRecord before = board();
  ResizeWizardFlow flow(session, units::DisplayUnits::Imperial);
  EXPECT_EQ(flow.page(), ResizePage::ScaleType);
  EXPECT_EQ(buttons(flow), (Buttons3{false, false, false}));
  flow.chooseScaleType(ResizeScaleType::Measurements);
  EXPECT_EQ(buttons(flow), (Buttons3{false, true, false}));
  // next() returns a refusal when it holds the user on the page and nothing when it moves on, so
  // EXPECT_FALSE here means the step succeeded.
  EXPECT_FALSE(flow.next());
  EXPECT_EQ(flow.page(), ResizePage::Dimensions);
  EXPECT_EQ(buttons(flow), (Buttons3{true, false, false}));

  // Width ticked before Length: the length still comes first, on its method
  // page, as it has no point page.
  flow.setDimensionChecked(ScaleDimension::Width, true);
  flow.setDimensionChecked(ScaleDimension::Length, true);
  EXPECT_FALSE(flow.next());
  EXPECT_EQ(flow.selected(), (std::vector{ScaleDimension::Length, ScaleDimension::Width}));
  EXPECT_EQ(flow.page(), ResizePage::Method);
  ASSERT_NE(flow.shownInfo(), nullptr);
  EXPECT_EQ(flow.shownInfo()->dimension(), ScaleDimension::Length);
  EXPECT_EQ(flow.picture(), ScaleDimension::Length);
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
  EXPECT_EQ(flow.methodDescription().rfind("The current length", 0), 0u);
  EXPECT_EQ(buttons(flow), (Buttons3{true, false, false}));
  const ResizeMethodBoxes fresh = flow.methodBoxes();
  // -1 stands for no method chosen yet; both value boxes are then disabled although the percentage
  // box already holds its starting text.
  EXPECT_EQ(fresh.method, -1);
  EXPECT_EQ(fresh.texts[0], "100");
  EXPECT_EQ(fresh.enabled, (std::array{false, false}));
  // 7ft 2in is 86 in, or 86 x 2.54 = 218.44 cm, the board length expected after Finish. Next comes
  // on and Finish stays off because the width still has its pages to go.
  flow.chooseMethod(scaling::kMethodMeasurement, "7ft 2in");
  EXPECT_EQ(buttons(flow), (Buttons3{true, true, false}));

  // The width's point page: the bow has no width to scale from.
  EXPECT_FALSE(flow.next());
  EXPECT_EQ(flow.page(), ResizePage::Point);
  EXPECT_EQ(flow.shownInfo()->dimension(), ScaleDimension::Width);
  const auto options = flow.pointOptions();
  EXPECT_EQ(options[2].caption, "Mid");
  EXPECT_FALSE(options[4].enabled);
  EXPECT_FALSE(options[5].visible);
  // Choosing a disabled point is refused and leaves no point chosen, which is why Next remains off
  // on the following line.
  EXPECT_FALSE(flow.choosePoint(4));
  EXPECT_EQ(buttons(flow), (Buttons3{true, false, false}));
  EXPECT_TRUE(flow.choosePoint(2));
  EXPECT_EQ(flow.checkedPoint(), 2);
  EXPECT_FALSE(flow.next());
  // Width is the last selected dimension, so from this method page Next stays off and Finish takes
  // over once a method is chosen.
  EXPECT_TRUE(flow.lastEntry());
  EXPECT_NE(flow.methodDescription().find("mid point is"), std::string::npos);
  EXPECT_EQ(buttons(flow), (Buttons3{true, false, false}));
  flow.chooseMethod(scaling::kMethodPercentage, "100");
  // Choosing the method and typing its value are separate calls, as in the window: the first
  // passes the text the box holds at that moment, the second replaces it.
  flow.editValue(scaling::kMethodPercentage, "110");
  EXPECT_EQ(buttons(flow), (Buttons3{true, false, true}));

  // Back walks the same pages in reverse, keeping every choice.
  flow.back();
  EXPECT_EQ(flow.page(), ResizePage::Point);
  EXPECT_EQ(flow.checkedPoint(), 2);
  flow.back();
  EXPECT_EQ(flow.page(), ResizePage::Method);
  EXPECT_EQ(flow.shownInfo()->dimension(), ScaleDimension::Length);
  EXPECT_EQ(flow.methodBoxes().method, scaling::kMethodMeasurement);
  flow.back();
  EXPECT_EQ(flow.page(), ResizePage::Dimensions);
  EXPECT_EQ(flow.picture(), std::nullopt);
  flow.back();
  EXPECT_EQ(flow.page(), ResizePage::ScaleType);
  // Four steps cover the route again: dimensions, the length's method, the width's point, the
  // width's method. None may refuse, because every page still holds the choices made the first
  // time.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(flow.next());
  EXPECT_EQ(flow.page(), ResizePage::Method);
  EXPECT_EQ(flow.shownInfo()->dimension(), ScaleDimension::Width);
  EXPECT_EQ(flow.methodBoxes().texts[0], "110");

  // Nothing changed before Finish; Finish is one change and one undo point.
  EXPECT_EQ(board(), before);
  const int before_entries = entries();
  // apply() changes the board but the history entry comes with recalculate(), so the entries are
  // counted before the one and after the other.
  const Shown shown = flow.apply(session);
  ASSERT_TRUE(shown.done);
  EXPECT_TRUE(shown.has(kRefreshView));
  recalculate();
  EXPECT_EQ(entries(), before_entries + 1);
  EXPECT_NEAR(board().FoilPosition[5], 218.44f, 1e-3);
  // The 110 typed for the width is a percentage of the present value, so the width at the chosen
  // mid point grows by a factor of 1.1.
  EXPECT_NEAR(board().PlanWidth[2], 1.1f * before.PlanWidth[2], 1e-3);
  const std::string summary = flow.summary(session);
  EXPECT_NE(summary.find("Length: 6ft 0.0in -> 7ft 2.0in"), std::string::npos) << summary;
  // The summary lists only what was scaled; thickness was never ticked, so its line must be
  // missing.
  EXPECT_EQ(summary.find("Thickness: "), std::string::npos);
  ASSERT_TRUE(session.undo().done);
  EXPECT_EQ(board().PlanWidth[2], before.PlanWidth[2]);
}

// Values that cannot be applied hold the user on the method page, at Next
// and at Finish, in the system's words; typing alone says nothing.
TEST_F(ResizeWizardFlowTest, AValueThatCannotBeAppliedIsRefusedWhenTheUserMovesOn) {
  ResizeWizardFlow flow(session, units::DisplayUnits::Metric);
  flow.chooseScaleType(ResizeScaleType::Measurements);
  (void)flow.next();
  flow.setDimensionChecked(ScaleDimension::Thickness, true);
  flow.setDimensionChecked(ScaleDimension::Rocker, true);
  (void)flow.next();
  ASSERT_TRUE(flow.choosePoint(2));
  (void)flow.next();
  flow.chooseMethod(scaling::kMethodPercentage, "100");
  // One unreadable text, one zero and one negative number. Each must be refused with the page and
  // the dimension unchanged, so the user can correct the value in place.
  for (const char* typed : {"abc", "0", "-5"}) {
    SCOPED_TRACE(typed);
    flow.editValue(scaling::kMethodPercentage, typed);
    const auto refusal = flow.next();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message.title, scaling::kScalingWarningTitle);
    EXPECT_EQ(flow.page(), ResizePage::Method);
    EXPECT_EQ(flow.shownInfo()->dimension(), ScaleDimension::Thickness);
  }
  flow.editValue(scaling::kMethodPercentage, "90");
  EXPECT_FALSE(flow.next());
  // The rocker's mid is the zero-lift station: it cannot be chosen.
  EXPECT_FALSE(flow.pointOptions()[2].enabled);
  // The call must refuse the point by itself; it does not rely on the window having greyed it out.
  EXPECT_FALSE(flow.choosePoint(2));
  ASSERT_TRUE(flow.choosePoint(5));
  (void)flow.next();
  flow.chooseMethod(scaling::kMethodPercentage, "ab");
  // Finish is enabled once a method is chosen, even with an unreadable value. The text is judged
  // when Finish is asked for, through finishRefusal().
  ASSERT_TRUE(flow.finishEnabled());
  ASSERT_TRUE(flow.finishRefusal());
  EXPECT_EQ(flow.finishRefusal()->message.title, scaling::kScalingWarningTitle);
  const board::BoardRecord before = board();
  // apply() repeats the check, so a caller that skips finishRefusal() still cannot change the
  // board with a bad value.
  EXPECT_FALSE(flow.apply(session).done);
  EXPECT_EQ(board(), before);
  EXPECT_TRUE(prompts.asked.empty());  // the window shows the refusals, not the session
}

TEST_F(ResizeWizardFlowTest, TheVolumePathChecksItsNumbersAndFitsOnce) {
  ResizeWizardFlow flow(session, units::DisplayUnits::Metric);
  // The volume is measured on a copy, so nothing done to the argument can reach the session's
  // board.
  board::BoardRecord present = board();
  const double volume = shapelib::QuickVolume(present);
  flow.chooseScaleType(ResizeScaleType::Volume);
  EXPECT_NE(flow.volumeInstruction().find("The present volume of the board is "),
            std::string::npos);
  EXPECT_FALSE(flow.nextEnabled());  // Next waits for a volume
  EXPECT_EQ(flow.toleranceText(), "0.1");

  // One pair of typed texts with the message expected and the box the refusal must point at.
  struct Case {
    const char* volume;
    const char* tolerance;
    std::string_view message;
    ResizeBox box;
  };
  // The two volume cases keep a valid tolerance and the two tolerance cases a valid volume, so
  // each refusal has a single possible cause.
  for (const Case& c : {Case{"abc", "0.1", scaling::kVolumeAboveZero, ResizeBox::Volume},
                        Case{"-3", "0.1", scaling::kVolumeAboveZero, ResizeBox::Volume},
                        Case{"40", "0", scaling::kToleranceAboveZero, ResizeBox::Tolerance},
                        Case{"40", "", scaling::kToleranceAboveZero, ResizeBox::Tolerance}}) {
    SCOPED_TRACE(std::string(c.volume) + " / " + c.tolerance);
    flow.setVolumeText(c.volume);
    flow.setToleranceText(c.tolerance);
    // Next needs only some volume text to come on; whether it is a usable number is decided in
    // next().
    ASSERT_TRUE(flow.nextEnabled());
    const auto refusal = flow.next();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message.message, c.message);
    EXPECT_EQ(refusal->box, c.box);
    EXPECT_EQ(flow.page(), ResizePage::ScaleType);
  }

  // Rounding and adding 3 gives a target at least 2.5 above the present volume, far outside the
  // 0.01 tolerance, so the board cannot pass unchanged. A volume of 41.6 would give 45.
  const double target = std::round(volume) + 3;
  flow.setVolumeText(std::to_string(target));
  flow.setToleranceText("0.01");
  EXPECT_FALSE(flow.next());
  EXPECT_EQ(flow.page(), ResizePage::VolumeDimension);
  EXPECT_EQ(flow.pointQuestion(), kVolumeChoiceQuestion);
  EXPECT_EQ(flow.picture(), std::nullopt);
  const auto options = flow.pointOptions();
  EXPECT_EQ(options[0].caption, "Length");
  EXPECT_EQ(options[2].caption, "Thickness");
  EXPECT_FALSE(options[3].visible);
  EXPECT_EQ(buttons(flow), (Buttons3{true, false, false}));
  // This page reuses the point list with three entries. The fourth is hidden and must be refused
  // as a disabled one is.
  EXPECT_FALSE(flow.choosePoint(3));
  ASSERT_TRUE(flow.choosePoint(0));
  EXPECT_EQ(buttons(flow), (Buttons3{true, false, true}));

  const int before = entries();
  int reports = 0;
  // The callback receives the progress of the fit; the test asks only that it is called at all,
  // not how often.
  const Shown shown = flow.apply(session, [&](int, int) { ++reports; });
  ASSERT_TRUE(shown.done);
  EXPECT_GT(reports, 0);
  recalculate();
  EXPECT_EQ(entries(), before + 1);
  board::BoardRecord fitted = board();
  EXPECT_NEAR(shapelib::QuickVolume(fitted), target, 0.01);
  EXPECT_NE(flow.summary(session).find("litres"), std::string::npos);

  // Back from the volume choice returns to the scale type page.
  flow.back();
  EXPECT_EQ(flow.page(), ResizePage::ScaleType);
}

TEST_F(ResizeWizardFlowTest, AFailedFitOrAnotherCurrentBoardLeavesEverythingAsItWas) {
  const board::BoardRecord before = board();
  const int history = entries();
  ResizeWizardFlow flow(session, units::DisplayUnits::Metric);
  flow.chooseScaleType(ResizeScaleType::Volume);
  // A volume too far from the board's own to be reached by changing its length. It passes next(),
  // which checks only that the number is above zero, and fails in apply().
  flow.setVolumeText("5000");
  (void)flow.next();
  ASSERT_TRUE(flow.choosePoint(0));
  EXPECT_FALSE(flow.apply(session).done);
  ASSERT_EQ(prompts.asked.size(), 1u);  // the session says the fit failed
  EXPECT_NE(prompts.asked[0].text.find("less extreme"), std::string::npos);
  EXPECT_EQ(board(), before);
  EXPECT_EQ(entries(), history);

  // A second board opened over the wizard's: Finish does not reach it.
  const std::string other = (folder / "other.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(other, kor::testing::waveBoard()));
  ASSERT_TRUE(session.open(OpenSource::CommandLine, other).done);
  const board::BoardRecord wave = board();
  // 30 replaces the 5000 that failed above, so the refusal below does not rest on that volume.
  flow.setVolumeText("30");
  EXPECT_FALSE(flow.apply(session).done);
  EXPECT_EQ(board(), wave);
  // The first board is read from its slot, as board() now gives the second one.
  EXPECT_EQ(session.boards().slot(0).record, before);
}

}  // namespace
}  // namespace kor::designer
