// Drives `kor web` in-process: the command's source is compiled into this test
// so that runWebCommand runs on real files without starting a process.
#include "tools/kor/web_command.cpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/board/board_file.h"

namespace kor::tool {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Answers the command accepts: the ranges rise from first to second value and a level is chosen.
// The first test parses this same text to work out the bytes it expects.
constexpr const char* kDetails = R"({
  "units": "imperial", "company": "Quill Surf", "email": "shop@example.com",
  "telephone": "123", "fax": "", "conditions": "Waves", "strongPoint": "Jumping",
  "volume": "85", "weight": "14", "price": "900",
  "riderWeight": ["150", "200"], "waveHeight": ["2", "10"], "finSize": ["9", "12"],
  "wind": ["3", "6"], "sail": ["45", "70"], "boardType": 2, "levels": [false, true, false]
})";

// Gives each test an empty folder holding a valid board file and valid details. A test then spoils
// or replaces one of them and calls run(). m_board remains in memory as the source for expected
// values, so a test that changes it must call writeBoard() again.
class WebCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::path(KOR_BINARY_DIR) / "web_command_test";
    // Clears what a run that ended before TearDown may have left, so an output file found later
    // was written by the test itself.
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    board::setText(m_board.VersionSignature, board::kSignatureV41);
    board::setText(m_board.BoardName, "Wave 85");
    board::setDesignerName(m_board, "A. Shaper");
    // Marks the angles as already being angles, so the 0.25 below is not converted as a slope.
    m_board.AnglesConverted = board::kTrue;
    m_board.PlanPosition = {0, 30, 120, 200, 240};
    m_board.PlanWidth = {10, 35, 55, 30, 0};
    m_board.DeckAngle[0] = 0.25f;
    writeBoard(m_board);
    writeText(m_dir / "details.json", kDetails);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
  // the test that called it.
  void writeBoard(const board::BoardRecord& record) {
    ASSERT_TRUE(board::WriteBoardFile(boardPath(), record).ok());
  }
  static void writeText(const std::filesystem::path& p, std::string_view text) {
    // Binary mode keeps the bytes as given on every platform. The stream closes at the end of the
    // statement, so the command sees the whole text.
    std::ofstream(p, std::ios::binary) << text;
  }
  // A file that cannot be opened gives an empty vector, which then fails the caller's comparison
  // or makes its at() throw.
  static Bytes readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path boardPath() const { return m_dir / "wave.kv5"; }
  std::filesystem::path outPath() const { return m_dir / "wave.kvi"; }

  int run(const std::vector<std::string>& args) {
    // Empties both streams first, so each check sees the output of the latest call only, even when
    // a test calls run() in a loop.
    m_out.str({});
    m_err.str({});
    return runWebCommand(args, m_out, m_err);
  }
  int runDefault() {
    return run({boardPath(), outPath(), "--details", (m_dir / "details.json").string()});
  }

  std::filesystem::path m_dir;
  board::BoardRecord m_board;
  std::ostringstream m_out;
  std::ostringstream m_err;
};

TEST_F(WebCommandTest, WritesTheWebFileOfABoardFile) {
  ASSERT_EQ(runDefault(), 0) << m_err.str();
  EXPECT_EQ(m_err.str(), "");
  const auto details = converter::parseWebSaleDetails(kDetails);
  ASSERT_TRUE(details.ok());
  const Bytes written = readAll(outPath());
  // The command should add nothing to what the encoder returns for the same record and details.
  EXPECT_EQ(written, converter::encodeWebFile(m_board, *details));
  // Looks at the bytes without the encoder's help: after the 18 signature bytes comes the length,
  // 7, and then the seven letters of the name.
  EXPECT_EQ(std::string(written.begin() + 18, written.begin() + 26), "\x07Wave 85");
}

TEST_F(WebCommandTest, ConvertsTheSlopesOfAnOldRecord) {
  m_board.AnglesConverted = board::kFalse;
  m_board.DeckAngle[0] = 1.0f;  // a slope of 1 is an angle of 45 degrees
  writeBoard(m_board);
  ASSERT_EQ(runDefault(), 0) << m_err.str();
  const Bytes written = readAll(outPath());
  // Signature 18, "Wave 85" 8, "Quill Surf" 11, "A. Shaper" 10: geometry at 47;
  // DeckAngle[0] is 136 bytes into it.
  std::uint32_t bits = 0;
  // The float is stored lowest byte first. The loop starts at the top byte, 47 + 136 + 3 = 186,
  // and shifts down to 183. at() throws if the file is too short.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | written.at(47 + 136 + i);
  EXPECT_FLOAT_EQ(std::bit_cast<float>(bits), static_cast<float>(std::atan(1.0)));
}

struct FailureCase {
  const char* what;
  std::string details;  // empty: the good details
  bool notABoard;
  bool missingFolder;
  int exitCode;
  const char* message;  // a line of the error output
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class WebCommandFailureTest : public WebCommandTest,
                              public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebCommandFailureTest, PrintsTheMessageAndWritesNothing) {
  const auto& c = GetParam();
  if (!c.details.empty()) writeText(m_dir / "details.json", c.details);
  if (c.notABoard) writeText(boardPath(), std::string(3000, 'x'));
  const auto out = c.missingFolder ? m_dir / "missing" / "wave.kvi" : outPath();
  EXPECT_EQ(run({boardPath(), out, "--details", (m_dir / "details.json").string()}), c.exitCode);
  // The added newline ties the message to the end of a line, while other lines may stand before or
  // after it.
  EXPECT_NE(m_err.str().find(std::string(c.message) + "\n"), std::string::npos) << m_err.str();
  EXPECT_FALSE(std::filesystem::exists(outPath()));
}

// Each case spoils one thing and leaves the rest valid, so its message can only come from that
// check. These failures exit with 1, whereas wrong arguments exit with 2. The wind case falls from
// 5 to 4, and the level case leaves "levels" out altogether.
INSTANTIATE_TEST_SUITE_P(
    Cases, WebCommandFailureTest,
    ::testing::Values(FailureCase{"wind range",
                                  R"({"units": "metric", "wind": ["5", "4"], "boardType": 2,
                        "levels": [true, false, false]})",
                                  false, false, 1, "Your wind range is invalid."},
                      FailureCase{"no level", R"({"units": "metric", "boardType": 1})", false,
                                  false, 1, "Please select a level"},
                      FailureCase{"not a board", "", true, false, 1,
                                  "This is not a K.O.R. version 4.0 or 5.0 File!"},
                      FailureCase{"bad details", R"({"units": "metric", "colour": "red"})", false,
                                  false, 1, R"("colour" is not a known key.)"},
                      FailureCase{"missing output folder", "", false, true, 1,
                                  "That path doesn't exist."}));

// All the texts are left out here, and the command still finishes with 0 instead of refusing them.
TEST_F(WebCommandTest, EmptyTextsAreAnsweredYes) {
  writeText(m_dir / "details.json",
            R"({"units": "metric", "boardType": 1, "levels": [true, false, false]})");
  ASSERT_EQ(runDefault(), 0) << m_err.str();
  const Bytes written = readAll(outPath());
  // Index 26 follows the 18 signature bytes and the 8 bytes of "Wave 85" with its length. An empty
  // text consists of its length byte alone.
  EXPECT_EQ(written.at(26), 0);  // the company name: a single zero byte
}

// The board and details files are valid, so the refusal rests on the arguments alone: too few, an
// option without its value, one too many, or an unknown option. The usage line must be the entire
// error output.
TEST_F(WebCommandTest, BadUsage) {
  const std::string details = (m_dir / "details.json").string();
  const std::vector<std::vector<std::string>> cases = {
      {},
      {boardPath(), outPath()},
      {boardPath(), "--details", details},
      {boardPath(), outPath(), "--details"},
      {boardPath(), outPath(), "--details", details, "x"},
      {boardPath(), outPath(), "--details", details, "--force"},
  };
  for (const auto& args : cases) {
    EXPECT_EQ(run(args), 2);
    EXPECT_EQ(m_err.str(), "usage: kor web FILE OUT.kvi --details DETAILS.json\n");
  }
  EXPECT_FALSE(std::filesystem::exists(outPath()));
}

}  // namespace
}  // namespace kor::tool
