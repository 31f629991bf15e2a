// kor resize in-process: a volume reached within the tolerance asked for, a
// dimension scaled to a typed measurement, and bad input that writes nothing.
#include "tools/kor/resize_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "core/board/board_file.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"
#include "tools/kor/board_commands.h"

namespace kor::tool {
namespace {

// Gives each test its own folder with a shortboard to read and a path for the result, which does
// not exist until a run succeeds.
class ResizeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_in = (m_folder / "board.KV5").string();
    m_out = (m_folder / "resized.KV5").string();
    ASSERT_TRUE(board::WriteBoardFile(m_in, testing::shortboard()).ok());
  }
  // Puts the two file names before the options and empties both streams, so the text read
  // afterwards belongs to the latest run.
  int run(std::vector<std::string> options) {
    std::vector<std::string> args{m_in, m_out};
    args.insert(args.end(), options.begin(), options.end());
    m_stdout.str({});
    m_stderr.str({});
    return runResizeCommand(args, m_stdout, m_stderr);
  }
  // Loads the result from disk, so the checks cover what was saved. A failed load is recorded and
  // an empty record returned, which lets the caller carry on without dereferencing an error.
  board::BoardRecord written() {
    auto record = board::LoadBoardFile(m_out);
    EXPECT_TRUE(record.ok());
    return record.ok() ? *record : board::BoardRecord{};
  }

  testing::TempFolder m_folder;
  std::string m_in, m_out;
  std::ostringstream m_stdout, m_stderr;
};

TEST_F(ResizeCommandTest, FitsAVolumeWithinTheToleranceAskedFor) {
  board::BoardRecord original = testing::shortboard();
  // The target is set from the board's own volume, so the test does not depend on the shortboard's
  // exact figures. Printing it with to_string keeps six decimals, far finer than the tolerance of
  // 0.01.
  const double target = shapelib::QuickVolume(original) + 3;
  ASSERT_EQ(run({"--volume", std::to_string(target), "--by", "thickness", "--tolerance", "0.01"}),
            kExitOk)
      << m_stderr.str();
  board::BoardRecord resized = written();
  EXPECT_NEAR(shapelib::QuickVolume(resized), target, 0.01);
  // Fitting by thickness must leave the plan alone, so the widths are compared exactly.
  EXPECT_EQ(resized.PlanWidth, original.PlanWidth);
  EXPECT_NE(m_stdout.str().find("thickness"), std::string::npos) << m_stdout.str();
}

TEST_F(ResizeCommandTest, ScalesToATypedMeasurement) {
  ASSERT_EQ(run({"--length", "7ft 2in"}), kExitOk) << m_stderr.str();
  // 7 ft 2 in is 86 inches, and 86 times 2.54 is 218.44 cm.
  EXPECT_NEAR(written().FoilPosition[board::kFoilBow], 218.44, 1e-3);
  // The message says which length was set and what the other is now.
  EXPECT_NE(m_stdout.str().find("the foil length set: foil length 2.18m (7ft 2.0in), plan length"),
            std::string::npos)
      << m_stdout.str();
  // The message also points to the option that sets the other length.
  EXPECT_NE(m_stdout.str().find("--plan-length"), std::string::npos);
  // The plan length is the length the board lists as.
  ASSERT_EQ(run({"--plan-length", "7ft 2in"}), kExitOk) << m_stderr.str();
  // This run starts again from the untouched input and overwrites the first result. Station 4 is
  // the last plan station, so its position is the plan length.
  EXPECT_NEAR(written().PlanPosition[4], 218.44, 1e-3);
  EXPECT_NE(m_stdout.str().find("the plan length set"), std::string::npos) << m_stdout.str();
}

TEST_F(ResizeCommandTest, BadInputIsExplainedAndWritesNothing) {
  struct Case {
    std::vector<std::string> options;
    int code;
    const char* message;
  };
  // Words that cannot be read or combined give kExitUsage, while a volume of 0 and a length past
  // the limit are read but refused with kExitFailed. The thickness is joined with = so that its
  // minus sign stays part of the value.
  const Case cases[] = {
      {{}, kExitUsage, "say what to change"},
      {{"--width", "wide"}, kExitUsage, "cannot be read"},
      {{"--rocker", "0"}, kExitUsage, "above 0"},
      {{"--thickness=-10"}, kExitUsage, "above 0"},
      {{"--volume", "0"}, kExitFailed, "above 0"},
      {{"--volume", "lots"}, kExitUsage, "not a number of litres"},
      {{"--volume", "30", "--by", "rocker"}, kExitUsage, "usage: kor resize"},
      {{"--width", "110", "--length", "110"}, kExitUsage, "usage: kor resize"},
      {{"--length", "7ft", "--plan-length", "7ft"}, kExitUsage, "usage: kor resize"},
      {{"--plan-length", "long"}, kExitUsage, "cannot be read"},
      {{"--length", "600"}, kExitFailed, "10m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.options));
    EXPECT_EQ(run(c.options), c.code);
    // The rows share one output path, so a file left by one row would fail the later ones too; the
    // trace names the options of the row at fault.
    EXPECT_FALSE(std::filesystem::exists(m_out));
    EXPECT_NE(m_stderr.str().find(c.message), std::string::npos) << m_stderr.str();
  }
}

// Calls the command directly because run() would put the two file names in front of --help.
TEST_F(ResizeCommandTest, HelpListsTheOptions) {
  std::ostringstream out, err;
  EXPECT_EQ(runResizeCommand({"--help"}, out, err), kExitOk);
  for (const char* option : {"--volume", "--by", "--tolerance", "--rocker"}) {
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace kor::tool
