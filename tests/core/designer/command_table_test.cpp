// The designer's command table: every command is found by its key, the mode
// and segment buttons match the mode table and the segment keys, the menu
// layout is well formed with each command in one place, and the rules give
// the session's states.

#include "core/designer/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kor::designer {
namespace {

TEST(CommandTable, EveryCommandIsFoundByItsOwnKey) {
  std::set<std::string_view> keys;
  for (const CommandInfo& info : kCommands) {
    // The insert reports false for a key already present. Two commands sharing a key would leave
    // one of them out of reach of the lookup below.
    EXPECT_TRUE(keys.insert(info.key).second) << info.key;
    EXPECT_FALSE(info.caption.empty()) << info.key;
    EXPECT_EQ(commandByKey(info.key), info.id) << info.key;
  }
  EXPECT_EQ(commandByKey("Rail"), std::nullopt);  // a tool-bar key, not a command
  // This differs from the id RailDesigner only in its first letter, and the lookup must still find
  // nothing.
  EXPECT_EQ(commandByKey("railDesigner"), std::nullopt);
}

TEST(CommandTable, ModeAndSegmentButtonsFollowTheirTables) {
  for (const DesignMode mode : kDesignModes) {
    const std::optional<CommandId> button = modeCommand(mode);
    // A mode has a button exactly when its button key is not empty. Modes without one are skipped,
    // and the others must lead from mode to command and back to the same mode.
    ASSERT_EQ(button.has_value(), !designModeButtonKey(mode).empty()) << designModeName(mode);
    if (!button) continue;
    EXPECT_EQ(commandInfo(*button).key, designModeButtonKey(mode));
    EXPECT_EQ(commandInfo(*button).caption, designModeName(mode));
    EXPECT_EQ(commandMode(*button), mode);
  }
  for (int s = 0; s < kSegmentCount; ++s) {
    EXPECT_EQ(commandInfo(segmentCommand(s)).key, kSegmentKeys[static_cast<std::size_t>(s)]);
    EXPECT_EQ(commandSegment(segmentCommand(s)), s);
  }
  EXPECT_EQ(commandSegment(CommandId::PlanProp), std::nullopt);
  // DesignMode has a Viewer3D too, yet the command of that name belongs to no mode button.
  EXPECT_EQ(commandMode(CommandId::Viewer3D), std::nullopt);
}

TEST(CommandTable, MenusAreBalancedAndShowEachCommandOnce) {
  // Depth counts the menus open at each item. Menu, Command, Submenu, Command, End, End gives 1,
  // 1, 2, 2, 1, 0. A surplus End shows as a negative depth inside the loop, a missing one as a
  // depth above 0 after it.
  int depth = 0;
  std::set<CommandId> shown;
  for (const MenuItem& item : menuLayout()) {
    switch (item.kind) {
      case MenuItemKind::Menu:
        EXPECT_EQ(depth, 0) << item.title;
        ++depth;
        break;
      case MenuItemKind::Submenu:
        EXPECT_GE(depth, 1) << item.title;
        ++depth;
        break;
      case MenuItemKind::End:
        --depth;
        EXPECT_GE(depth, 0);
        break;
      case MenuItemKind::Command:
        EXPECT_GE(depth, 1);
        // The set spans all menus, so a command listed in two different menus fails as well.
        EXPECT_TRUE(shown.insert(item.command).second) << commandInfo(item.command).key;
        break;
      case MenuItemKind::Separator:
      case MenuItemKind::Slot:
        EXPECT_GE(depth, 1);
        break;
    }
  }
  EXPECT_EQ(depth, 0);
  // Each tool bar shows a command once, and only the designers under keys of
  // their own.
  for (const auto layout : {mainToolbarLayout(), flexiToolbarLayout()}) {
    // A new set for each bar lets a command stand in both bars, though only once in either.
    std::set<CommandId> buttons;
    for (const ToolbarItem& item : layout) {
      if (item.separator) continue;
      EXPECT_TRUE(buttons.insert(item.command).second) << commandInfo(item.command).key;
      if (!item.key.empty()) {
        // This needs the set filled by the menu walk above: a button with its own key must also be
        // reachable from a menu.
        EXPECT_TRUE(shown.contains(item.command)) << item.key;
      }
    }
  }
}

TEST(CommandTable, RulesReadTheSessionsStates) {
  // The two states are built by hand, without a session. The second starts as a copy of the first,
  // so Open has to be switched off again explicitly.
  CommandStates none;
  none.file.open = true;
  CommandStates viewer3D = none;
  viewer3D.file.open = false;
  viewer3D.file.save = true;
  viewer3D.boardMenus = viewer3D.boardCommands = true;
  // Only segment 3 is on, which is why PlanTailMid is enabled in the table below and PlanMidNose,
  // segment 4, is not.
  viewer3D.segments[3] = true;
  struct Case {
    CommandId id;
    bool withoutBoard;
    bool in3D;
  };
  // Exit is enabled in both states. Fittings stays disabled even with the board commands on, so
  // that flag alone does not enable it.
  const Case cases[] = {
      {CommandId::Open, true, false},         {CommandId::Save, false, true},
      {CommandId::ExportSTL, false, true},    {CommandId::Calculate, false, true},
      {CommandId::RailDesigner, false, true}, {CommandId::VDesigner, false, true},
      {CommandId::Fittings, false, false},    {CommandId::Exit, true, true},
      {CommandId::PlanTailMid, false, true},  {CommandId::PlanMidNose, false, false},
      {CommandId::Undo, false, false},        {CommandId::PreservePicture, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(commandEnabled(c.id, none), c.withoutBoard) << commandInfo(c.id).key;
    EXPECT_EQ(commandEnabled(c.id, viewer3D), c.in3D) << commandInfo(c.id).key;
  }
}

}  // namespace
}  // namespace kor::designer
