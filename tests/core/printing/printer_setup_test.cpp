/*
 * Checks that printer settings come back from a settings store as they were saved, and that a
 * missing or unusable value is replaced by the default for that kind of printout. The tests fill a
 * MemorySettingsStore, through savePrinterSetup or key by key with store.set, then read it with
 * loadPrinterSetup. The section name given to the load picks both the stored keys and the
 * defaults. Two further tests need no store.
 */
#include "core/printing/printer_setup.h"

#include <gtest/gtest.h>

#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"

namespace kor::printing {
namespace {

constexpr auto kApp = settings::kDesignerApplication;

TEST(PrinterSetup, NothingSavedGivesTheKindsDefaults) {
  settings::MemorySettingsStore store;
  const PrinterSetup third = loadPrinterSetup(store, kThirdTemplate);
  EXPECT_EQ(third.deviceName, "");
  EXPECT_EQ(third.orientation, kLandscape);
  EXPECT_EQ(third.paperSource, 8);
  EXPECT_EQ(third.paperSize, 39);
  EXPECT_EQ(third.quality, -2);
  EXPECT_EQ(third.colour, kMonochrome);
  EXPECT_TRUE(third.showDialog);
  const PrinterSetup details = loadPrinterSetup(store, kFullDetails);
  EXPECT_EQ(details.orientation, kPortrait);
  EXPECT_EQ(details.paperSize, 9);
  EXPECT_EQ(details.colour, kColour);
}

TEST(PrinterSetup, StoredValuesOutOfRangeFallBackToTheKindsDefault) {
  settings::MemorySettingsStore store;
  const std::pair<const char*, const char*> bad[] = {
      {"Orientation", "3"}, {"Paper Source", "12"}, {"Paper Size", "42"},
      {"Resolution", "-5"}, {"Colour Mode", "two"}, {"Show Dialog", "maybe"}};
  // The six bad values go into one section before the single load, so each has to fall back by
  // itself: one that slipped through would make the whole setup differ from the defaults.
  for (const auto& [key, value] : bad) ASSERT_TRUE(store.set(kApp, kThirdTemplate, key, value));
  PrinterSetup expected = defaultPrinterSetup(kThirdTemplate);
  EXPECT_EQ(loadPrinterSetup(store, kThirdTemplate), expected);
}

TEST(PrinterSetup, SavedSettingsReadBackIncludingTheOddCodes) {
  settings::MemorySettingsStore store;
  PrinterSetup setup = defaultPrinterSetup(kOrder);
  setup.deviceName = "Workshop Laser";
  setup.paperSize = kUserDefinedPaper;
  setup.paperSource = 14;
  setup.showDialog = false;
  ASSERT_TRUE(savePrinterSetup(store, setup));
  EXPECT_EQ(store.get(kApp, kOrder, "Paper Size", ""), "256");
  EXPECT_EQ(store.get(kApp, kOrder, "Show Dialog", ""), "False");
  EXPECT_EQ(loadPrinterSetup(store, kOrder), setup);
  // "Show Dialog" is read as its True/False words, in any letter case.
  ASSERT_TRUE(store.set(kApp, kOrder, "Show Dialog", "true"));
  EXPECT_TRUE(loadPrinterSetup(store, kOrder).showDialog);
}

TEST(PrinterSetup, OnlyTheTemplatesMenusPrintoutsReadTheShowDialogSetting) {
  for (std::string_view section : kPrintoutSections) {
    EXPECT_EQ(readsShowDialog(section), section != kPrint3D && section != kPrintShape) << section;
  }
}

// A page chosen in a dialog maps back to its listed code, either way round.
TEST(PrinterSetup, PaperMeasuresMapBackToTheirCode) {
  EXPECT_EQ(paperSizeCode(210, 297), 9);
  // The sides are swapped and off by 0.4 and 0.2 mm, so the match needs a tolerance as well as
  // either order.
  EXPECT_EQ(paperSizeCode(297.4, 210.2), 9);
  EXPECT_EQ(paperSizeCode(14.875 * 25.4, 11 * 25.4), 39);
  EXPECT_EQ(paperSizeCode(215.9, 279.4), 1);
  // 0 means that no listed size fits.
  EXPECT_EQ(paperSizeCode(100, 100), 0);
}

}  // namespace
}  // namespace kor::printing
