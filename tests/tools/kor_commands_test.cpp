/*
 * Runs the info and convert commands on files made byte by byte, and checks the printed board, the
 * converted file and the refusal of input that is no board. Good records are encoded to their file
 * form and written by the same helper as damaged ones, so a test controls exactly what is on disk.
 * Both commands go through run(), which empties the captured streams, so each check must follow
 * its own call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "tests/support/temp_folder.h"
#include "tools/kor/board_commands.h"

namespace kor::tool {
namespace {

namespace fs = std::filesystem;
using board::BoardRecord;

constexpr const char* kNotABoard = "This is not a K.O.R. version 4.0 or 5.0 File!";

// Starts from a zeroed record and fills in only what these tests read, leaving lifts and
// thicknesses at 0. The quotes in the name exercise JSON escaping, and AnglesConverted is set so
// that a conversion has no angles to change.
BoardRecord smallBoard() {
  BoardRecord r = board::zeroedRecord();
  board::setText(r.VersionSignature, board::kSignatureV41);
  board::setText(r.BoardName, "Test \"Board\"");
  board::setDesignerName(r, "Tester");
  r.AnglesConverted = board::kTrue;
  r.PlanPosition = {0, 30, 90, 150, 180};
  r.PlanWidth = {10, 36, 50, 30, 0};
  r.FoilPosition = {0, 30, 80, 120, 150, 180};
  return r;
}

class KorCommandsTest : public ::testing::Test {
 protected:
  fs::path writeBytes(const std::string& name, const std::string& bytes) {
    const fs::path path = m_dir / name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a command opens it. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path writeBoard(const std::string& name, const BoardRecord& record) {
    const board::FileForm form = board::encodeFileForm(record);
    return writeBytes(name, std::string(form.begin(), form.end()));
  }

  static std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  int info(const std::vector<std::string>& args) { return run(runInfoCommand, args); }
  int convert(const std::vector<std::string>& args) { return run(runConvertCommand, args); }

  template <class Command>
  int run(Command command, const std::vector<std::string>& args) {
    m_out.str({});
    m_err.str({});
    return command(args, m_out, m_err);
  }

  kor::testing::TempFolder m_folder;
  // Refers to the path held by m_folder, which must stay declared above it because members are
  // initialised in order of declaration.
  const fs::path& m_dir = m_folder.path();
  std::ostringstream m_out;
  std::ostringstream m_err;
};

TEST_F(KorCommandsTest, InfoShowsTheBoardAsTextOrAsJson) {
  const fs::path path = writeBoard("board.KV5", smallBoard());
  ASSERT_EQ(info({path.string()}), kExitOk) << m_err.str();
  EXPECT_NE(m_out.str().find("Test \"Board\""), std::string::npos) << m_out.str();
  EXPECT_NE(m_out.str().find("Tester"), std::string::npos);

  ASSERT_EQ(info({"--json", path.string()}), kExitOk) << m_err.str();
  EXPECT_EQ(m_out.str().front(), '{');
  EXPECT_NE(m_out.str().find("\"BoardName\": \"Test \\\"Board\\\"\""), std::string::npos);
  // The test board sets five widths, but the JSON lists all eleven slots of the array, the unused
  // six as 0.
  EXPECT_NE(m_out.str().find("\"PlanWidth\": [10, 36, 50, 30, 0, 0, 0, 0, 0, 0, 0]"),
            std::string::npos);
}

TEST_F(KorCommandsTest, InfoReadsAVersion40File) {
  // A version 4.0 record: 1402 bytes, the name at 0, the signature at 1380.
  std::string v40(1402, '\0');
  // The nine letters and 21 spaces fill exactly the 30 bytes they replace, so the signature's
  // offset and the total of 1402 bytes stay right.
  v40.replace(0, 30, "Old Board" + std::string(21, ' '));
  v40.replace(1380, 18, std::string(board::kSignatureV40));
  const fs::path path = writeBytes("old.KV4", v40);
  ASSERT_EQ(info({path.string(), "--json"}), kExitOk) << m_err.str();
  // The record is brought to the current form as it is read, so the old file shows the 4.1
  // signature. The name comes out without its padding.
  EXPECT_NE(m_out.str().find("\"VersionSignature\": \"K.O.R. Version 4.1\""), std::string::npos);
  EXPECT_NE(m_out.str().find("\"BoardName\": \"Old Board\""), std::string::npos);
}

TEST_F(KorCommandsTest, ConvertWritesTheCurrentLayoutWithAnglesConverted) {
  BoardRecord slopes = smallBoard();
  // With this flag off, the three angle arrays hold slopes, which convert must turn into radians:
  // 0.5 becomes about 0.4636, -1 about -0.7854 and 0.25 about 0.2450.
  slopes.AnglesConverted = board::kFalse;
  slopes.DeckAngle[0] = 0.5f;
  slopes.KickAngle[1] = -1.0f;
  slopes.PlanAngle[1] = 0.25f;
  const fs::path in = writeBoard("slopes.KV5", slopes);
  const fs::path out = m_dir / "converted.KV5";

  ASSERT_EQ(convert({in.string(), out.string()}), kExitOk) << m_err.str();
  const std::string bytes = readBytes(out);
  // Must stop the test on a wrong size, since the copy below would otherwise run past the end of
  // the fixed-size form or leave part of it unset.
  ASSERT_EQ(bytes.size(), board::kFileFormSize);
  board::FileForm form;
  std::copy(bytes.begin(), bytes.end(), form.begin());
  const BoardRecord converted = board::decodeFileForm(form);
  EXPECT_EQ(converted.AnglesConverted, board::kTrue);
  EXPECT_FLOAT_EQ(converted.DeckAngle[0], std::atan(0.5f));
  EXPECT_FLOAT_EQ(converted.KickAngle[1], std::atan(-1.0f));
  EXPECT_FLOAT_EQ(converted.PlanAngle[1], std::atan(0.25f));
  EXPECT_EQ(converted.BoardName, slopes.BoardName);
  EXPECT_EQ(converted.PlanWidth, slopes.PlanWidth);
}

TEST_F(KorCommandsTest, ConvertLeavesConvertedAnglesAlone) {
  BoardRecord angles = smallBoard();
  angles.DeckAngle[0] = 0.5f;
  const fs::path in = writeBoard("angles.KV5", angles);
  const fs::path out = m_dir / "same.KV5";
  ASSERT_EQ(convert({in.string(), out.string()}), kExitOk) << m_err.str();
  // A second conversion would turn 0.5 into 0.4636, so equal bytes show that the angle, like
  // everything else in the file, was left alone.
  EXPECT_EQ(readBytes(out), readBytes(in));
}

struct BadInput {
  const char* name;
  std::string bytes;
  const char* message;
};

TEST_F(KorCommandsTest, BadInputFailsWithTheSystemsMessage) {
  // The truncated case keeps 1000 bytes of a good file, fewer than even the 1402 of a version 4.0
  // record. The foreign one is 3000 bytes long but has no signature.
  const board::FileForm good = board::encodeFileForm(smallBoard());
  const std::string truncated(good.begin(), good.begin() + 1000);
  const std::vector<BadInput> cases = {
      {"empty.KV5", "", kNotABoard},
      {"truncated.KV5", truncated, kNotABoard},
      {"foreign.KV5", std::string(3000, 'x'), kNotABoard},
  };
  for (const auto& c : cases) {
    const fs::path path = writeBytes(c.name, c.bytes);
    EXPECT_EQ(info({path.string()}), kExitFailed) << c.name;
    EXPECT_NE(m_err.str().find(c.message), std::string::npos) << c.name << ": " << m_err.str();
    EXPECT_EQ(convert({path.string(), (m_dir / "out.KV5").string()}), kExitFailed) << c.name;
    EXPECT_NE(m_err.str().find(c.message), std::string::npos) << c.name << ": " << m_err.str();
    // Checked inside the loop because each case names the same target, and a file left by one
    // would hide which input caused it.
    EXPECT_FALSE(fs::exists(m_dir / "out.KV5")) << c.name;
  }

  EXPECT_EQ(info({(m_dir / "missing.KV5").string()}), kExitFailed);
  EXPECT_NE(m_err.str().find("File Not Found"), std::string::npos) << m_err.str();
  EXPECT_FALSE(fs::exists(m_dir / "missing.KV5")) << "reading must not create the file";

  EXPECT_EQ(info({m_dir.string()}), kExitFailed) << "a folder is no board";
  EXPECT_NE(m_err.str().find("Can't open your file for that type of access."), std::string::npos)
      << m_err.str();
}

TEST_F(KorCommandsTest, ConvertReportsAnUnwritableTarget) {
  const fs::path in = writeBoard("board.KV5", smallBoard());
  // Two levels of the target's folder don't exist, and convert must fail instead of creating them.
  // Only the presence of a message is checked, not its wording.
  EXPECT_EQ(convert({in.string(), (m_dir / "no" / "such" / "folder.KV5").string()}), kExitFailed);
  EXPECT_FALSE(m_err.str().empty());
}

}  // namespace
}  // namespace kor::tool
