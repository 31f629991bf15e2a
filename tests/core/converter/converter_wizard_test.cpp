/*
 * Checks the converter wizard's helper functions: file base names, captions taken from a board
 * record, the unit setting and the moves between pages.
 */
#include "core/converter/converter_wizard.h"

#include <gtest/gtest.h>

#include "core/settings/memory_settings_store.h"

namespace kor::converter {
namespace {

TEST(ConverterWizardTest, BaseNameEndsAtTheFirstDot) {
  const std::pair<const char*, const char*> cases[] = {
      {"/boards/Shortboard 6'0.KVB", "Shortboard 6'0"},
      {"/boards/gun.v2.kv5", "gun"},
      {"/boards/no extension", "no extension"},
  };
  for (const auto& [path, base] : cases) EXPECT_EQ(webFileBaseName(path), base) << path;
}

TEST(ConverterWizardTest, CaptionsTrimTheBoardsTexts) {
  board::BoardRecord b;
  board::setText(b.BoardName, "  Test Gun");
  board::setDesignerName(b, " A. Shaper");
  b.DesignerName[20] = 'x';  // past the NUL: not part of the name
  EXPECT_EQ(convertingCaption(b), "Converting Test Gun");
  EXPECT_EQ(designerLine(b), "Designer: A. Shaper");
}

// Val reads the leading number and ignores the rest, so "0 cm" is 0 and means metric, while the
// default "1" means imperial.
TEST(ConverterWizardTest, TheDesignersUnitsAreReadWithVal) {
  settings::MemorySettingsStore store;
  EXPECT_EQ(designerUnitSystem(store), UnitSystem::Imperial);  // default "1"
  ASSERT_TRUE(store.set("K.O.R. Designer '98'", "Options", "Units", "0 cm"));
  EXPECT_EQ(designerUnitSystem(store), UnitSystem::Metric);
}

// Without a new board the wizard returns to the introduction unless one is already loaded.
// Stepping back from page 0 stays at 0, and Next on the board page waits for a board type.
TEST(ConverterWizardTest, CancelWithoutABoardGoesBackToTheIntroduction) {
  EXPECT_EQ(pageWithoutNewBoard(false), kIntroductionPage);
  EXPECT_EQ(pageWithoutNewBoard(true), kBoardPage);
  EXPECT_EQ(stepPage(0, -1), 0);
  EXPECT_EQ(stepPage(kLevelPage, +1), kConvertStep);
  EXPECT_FALSE(nextEnabled(kBoardPage, kNoBoardType));
  EXPECT_TRUE(nextEnabled(kBoardPage, kOtherBoard));
}

}  // namespace
}  // namespace kor::converter
