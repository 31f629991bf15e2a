// The verbs that read one board, run over folders of boards: one result per
// board, a bad file reported without stopping the rest, files written into
// an output folder under the boards' own names.
#include "tools/kor/batch_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/board/board_file.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/export_command.h"
#include "tools/kor/geometry_commands.h"
#include "tools/kor/specs_command.h"

namespace kor::tool {
namespace {

namespace fs = std::filesystem;

// The code is optional because runBatch gives none when it leaves the arguments to the verb
// itself. A test that expects an exit code therefore also fails when no batch ran.
struct BatchRun {
  std::optional<int> code;
  std::string out, err;
};

// Passes the verb's name and its function separately, as runBatch takes them, and collects both
// streams as text, so a test can tell results on out from complaints on err.
BatchRun batch(std::string_view verb, VerbFunction run, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  BatchRun result;
  result.code = runBatch(verb, run, args, out, err, false);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// The newline that ends the last row adds no empty string, so the size is the number of rows:
// "a\nb\n" gives 2. A blank line in the middle would count.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

// A folder of the five blanks, a file that is not a board, a note that is not
// a board file at all, and a subfolder with one more board.
class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // folders.
    m_root = fs::temp_directory_path() /
             ("kor_batch_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left, since copy_file fails
    // when its target exists.
    fs::remove_all(m_root);
    fs::create_directories(m_root / "boards" / "older");
    // Copies whatever the blanks folder holds, so the row counts in the tests below change when a
    // blank is added or removed.
    for (const auto& entry : fs::directory_iterator(KOR_SOURCE_DIR "/data/blanks")) {
      fs::copy_file(entry.path(), m_root / "boards" / entry.path().filename());
    }
    // A copy of a bundled blank under a name no blank has, so finding "Twin" in a result proves
    // that the subfolder was read.
    fs::copy_file(KOR_SOURCE_DIR "/data/blanks/Fish 5'8.KVB", m_root / "boards/older/Twin.KV5");
    std::ofstream(m_root / "boards/broken.KV5") << "not a board";
    std::ofstream(m_root / "boards/notes.txt") << "not a board file";
  }
  void TearDown() override { fs::remove_all(m_root); }
  std::string path(const std::string& name) const { return (m_root / name).string(); }

  fs::path m_root;
};

TEST_F(BatchTest, SpecsOfAFolderAsCsvGiveOneRowPerBoardAndReportTheBadFile) {
  const BatchRun run = batch("specs", runSpecsCommand, {path("boards"), "--format", "csv"});
  // The broken board alone makes the run fail; the rows of the good boards are still expected
  // below. Stopping here on a mismatch also protects the indexing of rows.
  ASSERT_EQ(run.code, kExitFailed);
  EXPECT_NE(run.err.find("broken.KV5"), std::string::npos) << run.err;
  const auto rows = lines(run.out);
  ASSERT_EQ(rows.size(), 6u) << run.out;  // the heading and the five blanks
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(rows[0].rfind("file,volume,", 0), 0u) << rows[0];
  EXPECT_NE(rows[0].find("stations[0].width"), std::string::npos);
  EXPECT_EQ(run.out.find("Twin"), std::string::npos) << "a subfolder without --recursive";

  // Each row holds the figures of the board's own datasheet.
  std::ostringstream out, err;
  ASSERT_EQ(runSpecsCommand({path("boards/Shortboard 6'0.KVB"), "--json"}, out, err), kExitOk);
  const auto sheet = nlohmann::json::parse(out.str())[0];
  // Row 0 is the heading, so this is the third board. The test relies on a fixed order with
  // exactly two boards before the shortboard.
  const std::string row = rows[3];
  // The volume is compared as printed text, so the CSV must show the same digits as the JSON, and
  // the path must stand unquoted despite its space and apostrophe.
  EXPECT_EQ(row.rfind(path("boards/Shortboard 6'0.KVB") + "," + sheet["volume"].dump() + ",", 0),
            0u)
      << row;
}

TEST_F(BatchTest, RecursiveJsonLinesHoldEveryBoardWithItsFileFirst) {
  const BatchRun run =
      batch("volume", runVolumeCommand, {path("boards"), "--recursive", "--format", "json"});
  ASSERT_EQ(run.code, kExitFailed);
  const auto all = lines(run.out);
  // Five blanks and the twin, with no heading line in this format.
  ASSERT_EQ(all.size(), 6u) << run.out;
  bool twin = false;
  for (const std::string& line : all) {
    // The ordered type keeps the keys as written; the plain json type would sort them, and the
    // check for the first key would prove nothing.
    const auto object = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(object.begin().key(), "file");
    EXPECT_GT(object["volume"].get<double>(), 20.0);
    twin |= object["file"] == path("boards/older/Twin.KV5");
  }
  EXPECT_TRUE(twin);
}

TEST_F(BatchTest, GoodBoardsAloneExitZero) {
  const BatchRun run = batch(
      "eval", runEvalCommand,
      {path("boards/Fish 5'8.KVB"), path("boards/Wave 235.KVB"), "--at", "90", "--format", "csv"});
  EXPECT_EQ(run.code, kExitOk) << run.err;
  // The heading and one row for each of the two boards.
  EXPECT_EQ(lines(run.out).size(), 3u) << run.out;
}

TEST_F(BatchTest, ConvertWritesEachBoardUnderItsNameAndSubfolder) {
  const BatchRun run = batch("convert", runConvertCommand,
                             {path("boards"), "--recursive", "--out-dir", path("out")});
  ASSERT_EQ(run.code, kExitFailed) << "the broken board fails";
  // The last name lies in a subfolder, which must reappear under the output folder.
  for (const std::string name : {"Fish 5'8.KVB", "Longboard 9'0.KVB", "older/Twin.KV5"}) {
    const auto written = board::LoadBoardFile(m_root / "out" / name);
    const auto original = board::LoadBoardFile(m_root / "boards" / name);
    ASSERT_TRUE(written) << name;
    // Compares the loaded records, not the bytes of the files.
    EXPECT_EQ(*written, *original) << name;
  }
  EXPECT_FALSE(fs::exists(m_root / "out/broken.KV5"));
}

TEST_F(BatchTest, ExportNamesTheFormatsAndKeepsSharedNamesApart) {
  // Two boards of one folder with one name and two extensions.
  fs::copy_file(m_root / "boards/Fish 5'8.KVB", m_root / "boards/Fish 5'8.KV5");
  const BatchRun run = batch("export", runExportCommand,
                             {path("boards"), "--vrml", "--detail", "5", "--out-dir", path("out")});
  ASSERT_EQ(run.code, kExitFailed);
  // Boards that share a stem keep their extension in the output name, as both would otherwise be
  // "Fish 5'8.wrl"; the wave board has its stem to itself and drops it.
  EXPECT_TRUE(fs::exists(m_root / "out/Fish 5'8.KVB.wrl"));
  EXPECT_TRUE(fs::exists(m_root / "out/Fish 5'8.KV5.wrl"));
  EXPECT_TRUE(fs::exists(m_root / "out/Wave 235.wrl"));
}

// No exit code means that runBatch declined. Several boards alone do not make a batch: specs with
// two files and no --format is still left to the verb.
TEST_F(BatchTest, OneBoardFormsAreLeftToTheVerb) {
  const std::string board = path("boards/Fish 5'8.KVB");
  const struct {
    std::string_view verb;
    VerbFunction run;
    std::vector<std::string> args;
  } cases[] = {
      {"info", runInfoCommand, {board}},
      {"info", runInfoCommand, {board, "--json"}},
      {"convert", runConvertCommand, {board, path("copy.KV5")}},
      {"export", runExportCommand, {board, "--vrml", path("board.wrl"), "--detail", "3"}},
      {"eval", runEvalCommand, {board, "--at", "90"}},
      {"specs", runSpecsCommand, {board, path("boards/Wave 235.KVB")}},
      {"volume", runVolumeCommand, {board, "--help"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(batch(c.verb, c.run, c.args).code, std::nullopt) << c.verb << " " << c.args.back();
  }
}

TEST_F(BatchTest, WrongBatchWordsAreUsageErrors) {
  const struct {
    std::string_view verb;
    VerbFunction run;
    std::vector<std::string> args;
    // A piece of the expected complaint, enough to show that the run was refused for the intended
    // reason.
    std::string message;
  } cases[] = {
      {"convert", runConvertCommand, {path("boards")}, "--out-dir"},
      {"specs", runSpecsCommand, {path("boards"), "--format", "xml"}, "text, csv or json"},
      {"export", runExportCommand, {path("boards"), "--out-dir", path("out")}, "formats"},
      {"mesh",
       runMeshCommand,
       {path("boards"), "--out-dir", path("o"), "--format", "csv"},
       "--format"},
  };
  for (const auto& c : cases) {
    const BatchRun run = batch(c.verb, c.run, c.args);
    // The folder holds a broken board, so a batch that went ahead would end in kExitFailed; the
    // usage code tells a refusal of the words from that.
    EXPECT_EQ(run.code, kExitUsage) << c.verb;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace kor::tool
