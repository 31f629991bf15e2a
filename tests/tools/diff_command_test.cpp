// kor diff of a board against a copy with its nose lift raised 5 mm: +5 mm
// at the nose station, nothing at the other stations, and the rocker's
// largest distance at the nose.
#include "tools/kor/diff_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/board/board_file.h"
#include "tools/kor/board_commands.h"

namespace kor::tool {
namespace {

namespace fs = std::filesystem;

// Each test starts with two files that differ in a single field, a.KV5 as loaded and b.KV5 with
// the raised nose.
class DiffCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of each test's own: ctest runs the tests side by side.
    m_folder = fs::temp_directory_path() /
               ("kor_diff_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_folder);
    const auto blank = board::LoadBoardFile(KOR_SOURCE_DIR "/data/blanks/Shortboard 6'0.KVB");
    ASSERT_TRUE(blank);
    m_original = blank.value();
    board::BoardRecord raised = m_original;
    // Lifts are held in centimetres, so 0.5 is the 5 mm raise. Index 4 is the station reported as
    // "lift.nose".
    raised.FoilLift[4] += 0.5f;
    ASSERT_TRUE(board::WriteBoardFile(m_folder / "a.KV5", m_original));
    ASSERT_TRUE(board::WriteBoardFile(m_folder / "b.KV5", raised));
  }
  void TearDown() override { fs::remove_all(m_folder); }

  int run(const std::vector<std::string>& args) {
    // Both streams are emptied first, so a check after a run sees that run's output alone.
    m_out.str({});
    m_err.str({});
    return runDiffCommand(args, m_out, m_err);
  }
  std::string path(const char* name) const { return (m_folder / name).string(); }

  fs::path m_folder;
  board::BoardRecord m_original;
  std::ostringstream m_out, m_err;
};

TEST_F(DiffCommandTest, RaisedNoseIsTheOnlyStationThatDiffers) {
  ASSERT_EQ(run({path("a.KV5"), path("b.KV5"), "--json"}), kExitOk) << m_err.str();
  const auto report = nlohmann::json::parse(m_out.str());
  EXPECT_EQ(report["align"], "tail");
  for (const auto& row : report["figures"]) {
    const std::string key = row["key"];
    // rfind with position 0 returns 0 when the key starts with the prefix and npos otherwise.
    // "lift.nose" gives 0 in the third test and is checked; a key with none of the three prefixes
    // gives npos each time and is skipped.
    if (key.rfind("width.", 0) && key.rfind("thickness.", 0) && key.rfind("lift.", 0)) continue;
    EXPECT_NEAR(row["difference"].get<double>(), key == "lift.nose" ? 0.5 : 0.0, 1e-5) << key;
  }
  // Without this flag, a report lacking a rocker row would pass the loop with nothing checked.
  bool rocker = false;
  for (const auto& row : report["distances"]) {
    if (row["key"] != "rocker") continue;
    rocker = true;
    EXPECT_NEAR(row["largest"].get<double>(), 0.5, 0.05);
    // The largest gap has to fall between the stations on either side of the raised one, indexes 3
    // and 5, since the curve's peak difference need not sit exactly on station 4.
    EXPECT_GT(row["position"].get<double>(), m_original.FoilPosition[3]);
    EXPECT_LE(row["position"].get<double>(), m_original.FoilPosition[5]);
  }
  EXPECT_TRUE(rocker);

  // The second run leaves out --json to check the table for people, where the raise appears with
  // its sign and two decimals.
  ASSERT_EQ(run({path("a.KV5"), path("b.KV5")}), kExitOk);
  EXPECT_NE(m_out.str().find("Rocker lift at Nose (cm)"), std::string::npos);
  EXPECT_NE(m_out.str().find("+0.50"), std::string::npos) << m_out.str();
}

TEST_F(DiffCommandTest, BadWordsAndFilesAreReported) {
  EXPECT_EQ(run({path("a.KV5"), path("b.KV5"), "--align", "middle"}), kExitUsage);
  EXPECT_NE(m_err.str().find("tail, nose or widest"), std::string::npos);
  // A well-formed command line with an unreadable file gives kExitFailed, while a wrong word or a
  // missing argument gives kExitUsage.
  EXPECT_EQ(run({path("a.KV5"), path("missing.KV5")}), kExitFailed);
  EXPECT_NE(m_err.str().find("missing.KV5"), std::string::npos);
  EXPECT_EQ(run({path("a.KV5")}), kExitUsage);
}

}  // namespace
}  // namespace kor::tool
