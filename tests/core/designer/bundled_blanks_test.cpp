// A shipped blank, opened and recalculated as the designer does, is the board
// that was shipped: nothing creeps and the designer never asks to save it.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/board/board_file.h"
#include "core/board/list_of_undos.h"
#include "core/designer/read_panels_into_board.h"
#include "core/designer/show_board_in_panels.h"
#include "core/shapelib/volume_library.h"

namespace kor::designer {
namespace {

TEST(BundledBlanksTest, RecalculatingAnOpenedBlankChangesNothing) {
  const std::filesystem::path folder = std::filesystem::path(KOR_SOURCE_DIR) / "data" / "blanks";
  int blanks = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".KVB") continue;
    ++blanks;
    SCOPED_TRACE(entry.path().filename().string());
    const auto loaded = board::LoadBoardFile(entry.path());
    ASSERT_TRUE(loaded.ok());
    for (const auto units : {units::DisplayUnits::Imperial, units::DisplayUnits::Metric}) {
      PanelOptions options;
      options.units = units;
      PanelValues values = ShowBoardInPanels(*loaded, options);
      ReadPanelsResult read = ReadPanelsIntoBoard(values, *loaded, options);
      ASSERT_TRUE(read.ok());
      shapelib::QuickVolume(read.board);
      EXPECT_EQ(read.board, *loaded);

      board::ListOfUndos history;
      history.SetInitialBoard(*loaded);
      history.Addin(*loaded);
      history.Addin(read.board);
      EXPECT_FALSE(history.SuggestSave(read.board));
    }
  }
  EXPECT_GE(blanks, 5);
}

}  // namespace
}  // namespace kor::designer
