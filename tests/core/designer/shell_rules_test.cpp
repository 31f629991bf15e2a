// The designer shell's plain rules: the modes' table, view height, enabled
// states, flexi-curve resets, the scale entries and tool-bar layouts.

#include "core/designer/shell_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/designer/design_mode.h"
#include "core/designer/toolbar_layout.h"

namespace kor::designer {
namespace {

using board::BoardRecord;

// Builds a board on which every segment is flexible, with -1 as the true value. Knot i is {i, 1 +
// i} and handle i is {100 + i, 200 + i}, so no handle starts on its knot, and one found there
// later must have been moved.
BoardRecord flexiBoard(board::Integer hasWingers, board::Integer wingerCount) {
  BoardRecord record;
  record.FlexiSegment.fill(-1);
  record.HasWingers = hasWingers;
  record.WingerCount = wingerCount;
  for (int i = 0; i < 32; ++i) {
    record.BezierKnot[static_cast<std::size_t>(i)] = {static_cast<float>(i), 1.0f + i};
    record.BezierHandle[static_cast<std::size_t>(i)] = {100.0f + i, 200.0f + i};
  }
  return record;
}

TEST(DesignModes, TableNamesTheModesAndWhatTheyShow) {
  struct Case {
    DesignMode mode;
    std::string_view name;
    std::string_view key;
    bool foilPanels;
    bool window;
  };
  const Case cases[] = {
      {DesignMode::PlanShape, "Plan Shape", "Plan", false, false},
      {DesignMode::FoilShape, "Foil Shape", "Foil", true, false},
      {DesignMode::Viewer3D, "3D Viewer", "", false, true},
      {DesignMode::ShapeAnalysis, "Shape Analysis", "Shape", false, true},
      {DesignMode::PlanFlatAreas, "Plan + Flat Areas", "PlanBevels", true, false},
      {DesignMode::FoilRailsV, "Foil + Rails + V", "FoilBevels", true, false},
      {DesignMode::DeckLineOnly, "Deck Line Only", "DeckOnly", true, false},
      {DesignMode::RockerLineOnly, "Rocker Line Only", "RockerOnly", true, false},
      {DesignMode::ExpandedFoil, "Expanded Foil View", "Expand", true, false},
  };
  for (const Case& c : cases) {
    const int mode = modeNumber(c.mode);
    EXPECT_EQ(designModeName(mode), c.name);
    EXPECT_EQ(designModeButtonKey(mode), c.key) << c.name;
    EXPECT_EQ(showsFoilPanels(mode), c.foilPanels) << c.name;
    EXPECT_EQ(isWindowMode(mode), c.window) << c.name;
    const ModeLayout& layout = modeLayout(c.mode);
    // A mode with the view has the main tool bar and no other; the windows
    // replace both.
    EXPECT_EQ(layout.mainToolbar, layout.view) << c.name;
    EXPECT_EQ(layout.shapeToolbar || layout.toolbar3D, !layout.view) << c.name;
  }
  // Numbers outside the table give an empty name or key instead of failing.
  EXPECT_EQ(designModeName(9), "");
  EXPECT_EQ(designModeButtonKey(-1), "");
  EXPECT_EQ(modeLayout(DesignMode::Viewer3D).watchWindow, PanelShow::Hidden);
  EXPECT_EQ(modeLayout(DesignMode::ShapeAnalysis).watchWindow, PanelShow::Minimised);
  EXPECT_EQ(modeLayout(DesignMode::PlanShape).planPanels, PanelShow::Normal);
}

TEST(ShellRules, ViewHeightIsRaisedToAMultipleOf30) {
  // The scaled height loses its fraction and is then raised to the next multiple of 30: 3001.15
  // becomes 3001 and goes up to 101 x 30 = 3030.
  EXPECT_EQ(standardViewHeight(6880), 3030);  // 0.436... x 6880 = 3001.15
  EXPECT_EQ(standardViewHeight(6877), 3000);  // exactly 3000 after the whole part
  EXPECT_EQ(standardViewHeight(0), 0);
}

TEST(ShellRules, FileCommandsFollowBoardsAndMode) {
  // The first flag is on with 9 boards and off with 10, so ten is the limit. With no board it is
  // the one flag left on. In the two window modes the third flag stays on alone, however many
  // boards there are below the limit.
  EXPECT_EQ(fileCommandState(0, kPlanShape), (FileCommandState{true, false, false, false}));
  EXPECT_EQ(fileCommandState(9, kFoilShape), (FileCommandState{true, true, true, true}));
  EXPECT_EQ(fileCommandState(10, kPlanShape), (FileCommandState{false, true, true, true}));
  EXPECT_EQ(fileCommandState(3, kViewer3D), (FileCommandState{false, false, true, false}));
  EXPECT_EQ(fileCommandState(3, kShapeAnalysis), (FileCommandState{false, false, true, false}));
}

TEST(ShellRules, SegmentButtonsFollowModeFlexiAndWingers) {
  struct Case {
    const char* name;
    int segment;
    int mode;
    int wingerCount;
    bool enabled;
  };
  // A button needs a mode that draws its curve, a flexible segment and, for the winger segments,
  // enough wingers. Segment 2 is off with one winger and on with two, in the same mode.
  const Case cases[] = {
      {"plan tail-mid in plan", 3, kPlanShape, 2, true},
      {"plan tail-mid in flat areas", 3, kPlanFlatAreas, 2, true},
      {"plan tail-mid in foil", 3, kFoilShape, 2, false},
      {"deck in deck only", 8, kDeckLineOnly, 2, true},
      {"rocker in deck only", 12, kDeckLineOnly, 2, false},
      {"rocker in rocker only", 12, kRockerLineOnly, 2, true},
      {"deck in expanded", 6, kExpandedFoil, 2, true},
      {"winger 2 with one winger", 2, kPlanShape, 1, false},
      {"winger 1 with one winger", 1, kPlanShape, 1, true},
      {"winger 2 with two wingers", 2, kPlanShape, 2, true},
      {"nothing in 3D", 3, kViewer3D, 2, false},
  };
  for (const Case& c : cases) {
    const BoardRecord record = flexiBoard(-1, static_cast<board::Integer>(c.wingerCount));
    EXPECT_EQ(segmentButtonEnabled(c.segment, c.mode, record), c.enabled) << c.name;
    // The same case is tried with the segment no longer flexible, which must turn the button off
    // even where the mode would allow it.
    BoardRecord notFlexi = record;
    notFlexi.FlexiSegment[static_cast<std::size_t>(c.segment)] = 0;
    EXPECT_FALSE(segmentButtonEnabled(c.segment, c.mode, notFlexi)) << c.name;
  }
}

TEST(ShellRules, ResetPutsTheSegmentsHandlesOnItsKnots) {
  struct Case {
    const char* name;
    int segment;
    int hasWingers;
    int wingerCount;
    // The two handles that should move, at the ends of the segment. Both are -1 where the segment
    // does not exist, and then nothing on the board's handles may change.
    int first;
    int second;
  };
  // The wingers decide where a segment ends. Segment 1 runs from 2 to 5 with one winger, but with
  // two it stops at 3, where the second winger begins. A board marked as having wingers with a
  // count of 0 is refused.
  const Case cases[] = {
      {"stern-tail without wingers", 0, 0, 0, 0, 5},
      {"stern to winger 1", 0, -1, 1, 0, 1},
      {"winger 1 to tail", 1, -1, 1, 2, 5},
      {"two wingers", 1, -1, 2, 2, 3},
      {"undefined wingers", 0, -1, 0, -1, -1},
      {"winger 1 segment without wingers", 1, 0, 0, -1, -1},
      {"rocker nose-bow", 15, 0, 0, 30, 31},
  };
  for (const Case& c : cases) {
    BoardRecord record = flexiBoard(static_cast<board::Integer>(c.hasWingers),
                                    static_cast<board::Integer>(c.wingerCount));
    const BoardRecord before = record;
    const bool reset = resetFlexiSegment(record, c.segment);
    EXPECT_EQ(reset, c.first >= 0) << c.name;
    for (int i = 0; i < 32; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const bool moved = i == c.first || i == c.second;
      EXPECT_EQ(record.BezierHandle[k] == before.BezierKnot[k], moved) << c.name << " " << i;
      // Being off its knot is not enough for the other handles; they must be exactly as before the
      // reset.
      if (!moved) {
        EXPECT_TRUE(record.BezierHandle[k] == before.BezierHandle[k]) << c.name;
      }
    }
  }
}

TEST(ShellRules, PlanLengthIsRecalculatedComingBackFromAnyFoilMode) {
  for (int previous = 0; previous < kDesignModeCount; ++previous) {
    // Foil Shape counts as a foil mode, and so do all modes from kPlanFlatAreas on. The plan
    // itself and the two window modes do not.
    const bool fromFoil = previous == kFoilShape || previous >= kPlanFlatAreas;
    EXPECT_EQ(recalculatesPlanLength(kPlanShape, previous, false, true), fromFoil) << previous;
    // Coming from a foil mode is not sufficient: the third argument must be false and the fourth
    // true, and changing to Foil Shape does not recalculate.
    EXPECT_FALSE(recalculatesPlanLength(kPlanShape, previous, true, true));
    EXPECT_FALSE(recalculatesPlanLength(kPlanShape, previous, false, false));
    EXPECT_FALSE(recalculatesPlanLength(kFoilShape, previous, false, true));
  }
  // Plan Shape is not the sole target; going from a foil mode to the 3D viewer recalculates as
  // well.
  EXPECT_TRUE(recalculatesPlanLength(kViewer3D, kDeckLineOnly, false, true));
}

TEST(ShellRules, UserScaleEntries) {
  // A foot is 30.48 cm and the result is rounded to the nearest whole centimetre: 5ft is 152.4 and
  // gives 152, 8ft is 243.84 and gives 244.
  EXPECT_EQ(userScaleEntryText(5), "5ft or 152cm");
  EXPECT_EQ(userScaleEntryText(8), "8ft or 244cm");
  EXPECT_EQ(userScaleEntryText(13), "13ft or 396cm");
}

TEST(ToolbarLayout, KeepsKnownButtonsOnce) {
  const std::vector<std::string> known = {"Open", "Close", "Save", "Calculate"};
  using Items = std::vector<std::string>;
  EXPECT_EQ(parseToolbarLayout("Save,|,Open", known), (Items{"Save", "|", "Open"}));
  // The unknown Gone and the second Save are dropped. Separators are tidied as well: none is kept
  // at either end, and a run of them becomes one.
  EXPECT_EQ(parseToolbarLayout("|,Save,Gone,|,|,Save,Open,|", known), (Items{"Save", "|", "Open"}));
  EXPECT_EQ(parseToolbarLayout("", known), Items{});
  // With the unknown button gone the separator has nothing to separate, so the layout is empty.
  EXPECT_EQ(parseToolbarLayout("Gone,|", known), Items{});
  EXPECT_EQ(formatToolbarLayout({"Open", "|", "Calculate"}), "Open,|,Calculate");
}

}  // namespace
}  // namespace kor::designer
