/*
 * Exercises the eval, volume, mesh and fair commands in-process through a shared fixture. The
 * fixture saves a known shortboard to a temporary folder, runs a command with captured streams and
 * parses its JSON. Figures are checked against the record's own fields or the shape library. Tests
 * that need an odd board alter a record and save it before running, since the commands see just
 * what is in the file.
 */
#include "tools/kor/geometry_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/volume_library.h"
#include "core/text/json_document.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/fair_command.h"

namespace kor::tool {
namespace {

class GeometryCommandsTest : public ::testing::Test {
 protected:
  // Keeps both the record and its saved file: the file feeds the commands and the record supplies
  // expected values. A change to m_record reaches a command only after it is written again.
  void SetUp() override {
    m_record = testing::shortboard();
    m_board = (m_folder / "board.KV5").string();
    ASSERT_TRUE(board::WriteBoardFile(m_board, m_record).ok());
  }

  // The command is a template parameter, so each of the tool's functions taking arguments and two
  // streams can be passed by name. Clearing both streams keeps an earlier run's text out of later
  // checks.
  template <class Command>
  int run(Command command, const std::vector<std::string>& args) {
    m_out.str({});
    m_err.str({});
    return command(args, m_out, m_err);
  }

  // The JSON printed, as an object.
  nlohmann::json printed() const {
    // Parses the latest run's stdout, so it has to be called before the next run() empties the
    // stream. Warnings go to stderr and do not disturb the JSON.
    const auto value = text::parseJsonDocument(m_out.str());
    EXPECT_TRUE(value.ok()) << m_out.str();
    return value.ok() ? *value : nlohmann::json{};
  }
  // Reads a number and records a failure naming the key when it is absent, null or of another
  // type. The NAN returned then also fails the caller's comparison, and the rest of the test still
  // runs.
  static double member(const nlohmann::json& object, const char* key) {
    const bool number = object.contains(key) && object[key].is_number();
    EXPECT_TRUE(number) << key;
    return number ? object[key].get<double>() : NAN;
  }

  testing::TempFolder m_folder;
  board::BoardRecord m_record;
  std::string m_board;
  std::ostringstream m_out, m_err;
};

TEST_F(GeometryCommandsTest, EvalGivesTheShapeAtAStation) {
  // The mid station: half the mid width, zero lift, the mid thickness.
  const std::string mid = std::to_string(m_record.FoilPosition[2]);
  ASSERT_EQ(run(runEvalCommand, {m_board, "--at", mid, "--json"}), kExitOk) << m_err.str();
  const nlohmann::json json = printed();
  EXPECT_NEAR(member(json, "x"), m_record.FoilPosition[2], 1e-4);
  // The 85.0 is the mid station written out by hand, so this check relies on the sample board
  // keeping FoilPosition[2] there.
  EXPECT_NEAR(member(json, "halfWidth"), shapelib::BoardShape(m_record).halfWidth(85.0), 1e-4);
  EXPECT_NEAR(member(json, "rocker"), 0.0, 1e-5);
  EXPECT_NEAR(member(json, "thickness"), m_record.FoilThickness[2], 1e-4);
  // Ties three printed figures together: the deck height less the rocker height at the same place
  // is the thickness.
  EXPECT_NEAR(member(json, "deck") - member(json, "rocker"), member(json, "thickness"), 1e-5);
  EXPECT_NEAR(member(json, "vAngle"), 0.0, 1e-6);  // the V ends at 70 cm

  // At the mid section rail's station the rail is that section's own.
  const double railStation = shapelib::BoardShape(m_record).railStations()[2];
  ASSERT_EQ(run(runEvalCommand, {m_board, "--at", std::to_string(railStation), "--json"}), kExitOk);
  const nlohmann::json atRail = printed();
  ASSERT_TRUE(atRail.contains("rail") && atRail["rail"].contains("A") &&
              atRail["rail"].contains("B"));
  const nlohmann::json& rail = atRail["rail"];
  // The four coefficients are counted first, so the loop cannot index past the end of a shorter
  // array.
  ASSERT_EQ(rail["A"].size(), 4u);
  ASSERT_EQ(rail["B"].size(), 4u);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(rail["A"][k].get<double>(), m_record.SectionRails[2].A[k], 1e-5);
    EXPECT_NEAR(rail["B"][k].get<double>(), m_record.SectionRails[2].B[k], 1e-5);
  }

  // In the tail the V shows in degrees.
  ASSERT_EQ(run(runEvalCommand, {m_board, "--at=20", "--json"}), kExitOk);
  EXPECT_NEAR(member(printed(), "vAngle"), m_record.VMaxAngle, 1e-4);

  ASSERT_EQ(run(runEvalCommand, {m_board, "--at", "85"}), kExitOk);
  EXPECT_NE(m_out.str().find("Thickness"), std::string::npos) << m_out.str();

  // The board's ends, as its length prints, are on the board.
  std::ostringstream bow;
  // The stream rounds to six significant digits, so the text can land just past the stored end:
  // 182.87996 would print as 182.88. The command has to accept such a position instead of calling
  // it outside the board.
  bow << static_cast<double>(m_record.FoilPosition[5]);
  ASSERT_EQ(run(runEvalCommand, {m_board, "--at", bow.str()}), kExitOk) << m_err.str();
  ASSERT_EQ(run(runEvalCommand, {m_board, "--at", "0"}), kExitOk) << m_err.str();
}

TEST_F(GeometryCommandsTest, VolumeGivesTheLibraryFigures) {
  ASSERT_EQ(run(runVolumeCommand, {m_board, "--json"}), kExitOk) << m_err.str();
  const nlohmann::json json = printed();
  EXPECT_NEAR(member(json, "quickVolume"), shapelib::QuickVolume(m_record), 1e-4);
  // The full volume and the quick one have to agree to 1e-3, so this links the second figure to
  // the library value checked just above.
  EXPECT_NEAR(member(json, "volume"), member(json, "quickVolume"), 1e-3);
  EXPECT_NEAR(member(json, "totalArea"), member(json, "deckArea") + member(json, "planingArea"),
              1e-5);
  // The bounds of 0.5 and 1.0 catch a unit slip: the same area in square centimetres would be
  // between 5,000 and 10,000.
  EXPECT_GT(member(json, "planingArea"), 0.5);  // m², not cm²
  EXPECT_LT(member(json, "planingArea"), 1.0);
  EXPECT_NEAR(member(json, "stringerVolume"), shapelib::StringVol(m_record), 1e-5);
  // Measured along its curve the rocker is longer than the straight board, though by less than 2
  // percent: a 180 cm board has to give between 180 and 183.6.
  EXPECT_GT(member(json, "rockerLength"), m_record.FoilPosition[5]);
  EXPECT_LT(member(json, "rockerLength"), 1.02 * m_record.FoilPosition[5]);
  EXPECT_TRUE(json["warnings"].is_array() && json["warnings"].empty());
  // Seven figures and the warnings list make eight members; a new member in the JSON means raising
  // this count.
  EXPECT_EQ(json.size(), 8u);
}

// What the engine had to repair is said on stderr and listed in the JSON.
TEST_F(GeometryCommandsTest, EngineWarningsAreShown) {
  board::BoardRecord folded = m_record;
  folded.VMaxAngle = 60.0f;
  const std::string file = (m_folder / "folded.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(file, folded).ok());
  // A repaired board still exits with success, so a script has to look at the warnings to notice
  // the repair.
  ASSERT_EQ(run(runVolumeCommand, {file, "--json"}), kExitOk);
  EXPECT_NE(m_err.str().find("kor: warning: " + file + ": The V lifts the rail"), std::string::npos)
      << m_err.str();
  const nlohmann::json json = printed();
  ASSERT_TRUE(json["warnings"].is_array());
  EXPECT_EQ(json["warnings"].size(), 1u);
}

// A typed angle that leaves no fair outline: kor fair says where the outline
// hollows and by how much, on stderr and in the JSON.
TEST_F(GeometryCommandsTest, FairSaysWhereACurveHollows) {
  board::BoardRecord square = m_record;
  square.PlanAngleVariable[board::kPlanBow] = board::kTrue;
  // Plan angles are stored in radians, so -85 degrees is converted to about -1.4835. VMaxAngle, by
  // contrast, is set in degrees.
  square.PlanAngle[board::kPlanBow] = static_cast<float>(-85 * 0.0174532925199433);
  const std::string file = (m_folder / "square.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(file, square).ok());
  ASSERT_EQ(run(runFairCommand, {file, "--json"}), kExitOk);
  const nlohmann::json json = printed();
  ASSERT_TRUE(json["warnings"].is_array());
  ASSERT_FALSE(json["warnings"].empty());
  // The first warning's text is kept and looked for again on stderr, which shows that both places
  // carry the same sentence.
  const std::string first = json["warnings"][0];
  EXPECT_EQ(first.rfind("The outline has a ", 0), 0u) << first;
  EXPECT_NE(first.find(" mm hollow at "), std::string::npos) << first;
  EXPECT_NE(m_err.str().find("kor: warning: " + file + ": " + first), std::string::npos)
      << m_err.str();
  // The hollow has to appear in the figures as well as in the sentence.
  EXPECT_GT(member(json["outline"], "concavity"), 0.005);
}

// kor fair gives the fairness figures of the three curves; the deck has no
// hull measure, and a flexi curve's join shows once there is one.
TEST_F(GeometryCommandsTest, FairGivesTheCurvesFigures) {
  ASSERT_EQ(run(runFairCommand, {m_board, "--json"}), kExitOk) << m_err.str();
  nlohmann::json json = printed();
  for (const char* curve : {"outline", "deck", "rocker"}) {
    ASSERT_TRUE(json.contains(curve)) << curve;
    EXPECT_GE(member(json[curve], "curvatureRatio"), 1.0) << curve;
    // With no flexi segment the join angle is null and not zero, so a reader can tell "no join"
    // from a join without a kink.
    EXPECT_TRUE(json[curve]["joinAngle"].is_null()) << curve;
  }
  EXPECT_TRUE(json["deck"]["concavity"].is_null());
  EXPECT_GE(member(json["rocker"], "concavity"), 0.0);
  EXPECT_TRUE(json["warnings"].empty());
  // What a batten shows: a radius near the stations, the turn at the ends of
  // the pieces, and the stern curve meeting the outline with its curvature.
  EXPECT_GT(member(json["rocker"], "tightestRadius"), 30.0);
  EXPECT_GE(member(json["outline"], "endTurn"), 0.0);
  EXPECT_LE(member(json["outline"], "joinRatio"), 1.05);
  EXPECT_TRUE(json["deck"]["joinRatio"].is_null());

  board::BoardRecord flexi = m_record;
  // One flexi segment in the rocker is enough to turn its joinAngle from null into a number;
  // member() fails on null, so the check below also proves that it is present.
  flexi.FlexiSegment[board::kSegRockerTailMid] = board::kTrue;
  const std::string file = (m_folder / "flexi.KV5").string();
  ASSERT_TRUE(board::WriteBoardFile(file, flexi).ok());
  ASSERT_EQ(run(runFairCommand, {file, "--json"}), kExitOk);
  json = printed();
  EXPECT_GE(member(json["rocker"], "joinAngle"), 0.0);

  ASSERT_EQ(run(runFairCommand, {m_board}), kExitOk);
  EXPECT_NE(m_out.str().find("Rocker"), std::string::npos) << m_out.str();
}

TEST_F(GeometryCommandsTest, MeshWritesTheStl) {
  const std::string out = (m_folder / "board.stl").string();
  ASSERT_EQ(run(runMeshCommand, {m_board, out, "--detail", "1"}), kExitOk) << m_err.str();
  const auto bytes = testing::readAll(out);
  // A binary STL opens with an 80-byte header and a 4-byte triangle count, so a file of 84 bytes
  // would hold no triangles.
  ASSERT_GT(bytes.size(), 84u);
  // The count is little-endian, lowest byte first.
  const std::uint32_t count = bytes[80] | bytes[81] << 8 | bytes[82] << 16 | bytes[83] << 24;
  // Each triangle takes 50 bytes: twelve 4-byte floats and a 2-byte attribute. A count of 1,000
  // would mean a file of 50,084 bytes, so a truncated file or a wrong count fails here.
  EXPECT_EQ(bytes.size(), 84u + 50u * count);
  EXPECT_NE(m_out.str().find(std::to_string(count) + " triangles"), std::string::npos);
  // The finest detail by default.
  ASSERT_EQ(run(runMeshCommand, {m_board, out}), kExitOk);
  // The second run overwrites the same path, but bytes still holds the detail 1 file, so the two
  // sizes can be compared.
  EXPECT_GT(testing::readAll(out).size(), 3 * bytes.size());
}

TEST_F(GeometryCommandsTest, BadArgumentsAndFilesGiveUsageOrAnError) {
  const std::string stl = (m_folder / "out.stl").string();
  // The rows separate two kinds of bad position: "ten" and "nan" are refused as usage errors,
  // while 500 and -1 are valid numbers that fail once they are compared with the board's length.
  const struct {
    // A plain function pointer lets one table mix several commands, which all have to keep this
    // signature.
    int (*command)(const std::vector<std::string>&, std::ostream&, std::ostream&);
    std::vector<std::string> args;
    int code;
    std::string message;
  } cases[] = {
      {runEvalCommand, {m_board}, kExitUsage, "usage: kor eval"},
      {runEvalCommand, {m_board, "--at", "ten"}, kExitUsage, "'ten' is not a position"},
      {runEvalCommand, {m_board, "--at", "nan"}, kExitUsage, "is not a position"},
      {runEvalCommand, {m_board, "--at", "500"}, kExitFailed, "outside the board"},
      {runEvalCommand, {m_board, "--at", "-1"}, kExitFailed, "outside the board"},
      {runEvalCommand, {"none.KV5", "--at", "5"}, kExitFailed, "File Not Found"},
      {runVolumeCommand, {}, kExitUsage, "usage: kor volume"},
      {runVolumeCommand, {m_board, "--frobnicate"}, kExitUsage, "usage: kor volume"},
      {runMeshCommand, {m_board}, kExitUsage, "usage: kor mesh"},
      {runMeshCommand, {m_board, stl, "--detail", "2"}, kExitUsage, "1, 3 or 5"},
      {runMeshCommand,
       {m_board, (m_folder / "no" / "out.stl").string()},
       kExitFailed,
       "That path doesn't exist."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.command, c.args), c.code) << c.message;
    EXPECT_NE(m_err.str().find(c.message), std::string::npos) << m_err.str();
  }
  // Neither the refused detail value nor the missing output folder may leave an STL file behind.
  EXPECT_EQ(m_folder.names(), std::set<std::string>{"board.KV5"});
}

TEST_F(GeometryCommandsTest, ABoardFailingItsChecksIsEvaluatedWithAWarning) {
  // The negative thickness is saved over the fixture's own board file. The write is expected to
  // succeed, so the failed check surfaces when the command runs.
  m_record.FoilThickness[3] = -2.0f;
  ASSERT_TRUE(board::WriteBoardFile(m_board, m_record).ok());
  ASSERT_EQ(run(runVolumeCommand, {m_board, "--json"}), kExitOk);
  EXPECT_NE(m_err.str().find("foil thicknesses are less than 0"), std::string::npos) << m_err.str();
  // The volume need not match any set value here; it just has to be a finite number and not NAN or
  // infinity.
  EXPECT_TRUE(std::isfinite(member(printed(), "quickVolume")));
}

}  // namespace
}  // namespace kor::tool
