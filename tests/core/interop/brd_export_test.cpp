// The .brd writer against our own reader: what another program reads from the
// file must be the board we have, within what a cutting service can see.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <string>

#include "core/board/board_file.h"
#include "core/interop/brd_export.h"
#include "core/interop/brd_measures.h"
#include "core/interop/brd_reader.h"
#include "core/interop/brd_writer.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::interop {
namespace {

board::BoardRecord bundledBlank(const std::string& name) {
  const auto loaded =
      board::LoadBoardFile(std::filesystem::path(KOR_SOURCE_DIR) / "data/blanks" / name);
  EXPECT_TRUE(loaded.ok()) << name;
  return loaded ? *loaded : board::BoardRecord{};
}

double widestWidth(const shapelib::BoardShape& shape) {
  double best = 0;
  for (double x = shape.stern(); x <= shape.foilLength(); x += 0.02) {
    best = std::max(best, 2.0 * shape.halfWidth(x));
  }
  return best;
}

class BundledBlankExport : public ::testing::TestWithParam<const char*> {};

TEST_P(BundledBlankExport, ReadsBackAsTheBoard) {
  board::BoardRecord record = bundledBlank(GetParam());
  const shapelib::BoardShape shape(record);
  const auto read = readBrd(writeBrd(brdFromBoard(record)));
  ASSERT_TRUE(read.ok()) << read.error().message;
  const BrdMeasures m = measureBrd(*read);
  EXPECT_NEAR(m.length, shape.foilLength() - shape.stern(), 0.05);
  EXPECT_NEAR(m.width, widestWidth(shape), 0.05);
  EXPECT_NEAR(m.thickness, shape.thickest().thickness, 0.05);
  const double volume = shapelib::QuickVolume(record);
  EXPECT_NEAR(m.volume, volume, volume * 0.001);
}

INSTANTIATE_TEST_SUITE_P(Blanks, BundledBlankExport,
                         ::testing::Values("Shortboard 6'0.KVB", "Longboard 9'0.KVB",
                                           "Fish 5'8.KVB", "Slalom 250.KVB", "Wave 235.KVB"));

}  // namespace
}  // namespace kor::interop
