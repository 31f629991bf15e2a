// The four places that show a board's measures at a position — the
// designer's Measure and watch window, the file manager's Measure Board and
// kor eval — give the same figures for the same board and position, in both
// scale modes.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "core/designer/measure_board.h"
#include "core/designer/watch_points.h"
#include "core/manager/board_file.h"
#include "core/manager/dimension_scan.h"
#include "core/shapelib/board_measures.h"
#include "core/text/json_document.h"
#include "tests/support/temp_folder.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/geometry_commands.h"

namespace kor::tool {
namespace {

namespace fs = std::filesystem;

// The report line that starts with `label`, up to its line end.
std::string reportLine(const std::string& report, const std::string& label) {
  // A prefix shared by two labels would match whichever comes first in the report, so each label
  // passed in ends with its "=" sign.
  const auto at = report.find(label);
  // A missing label comes back as text that names it, so a check against a figure fails with a
  // readable message instead of substr throwing.
  if (at == std::string::npos) return "(no " + label + ")";
  // Either line-end character stops the search, so CR LF and plain LF reports read alike. On a
  // last line with no line end, end is npos and the count passed to substr still runs to the end
  // of the text.
  const auto end = report.find_first_of("\r\n", at);
  return report.substr(at, end - at);
}

// Formats an expected figure with the units library's metric short-length form, so a report line
// is compared as printed text, rounding included.
std::string metric(double cm) {
  return units::FormatLength(units::DisplayUnits::Metric, units::LengthKind::Short, cm);
}

// One test parameter: a file under data/blanks and the scale mode to force on it, whatever mode
// the file itself holds.
struct Blank {
  const char* file;
  bool scaleMode3D;
};

// Each case saves its blank to one temporary board file, which the designer's loader, the
// manager's loader and kor eval then read separately. Any difference in the figures therefore
// comes from the loading or measuring path and not from the input.
class BoardMeasuresAgreeTest : public ::testing::TestWithParam<Blank> {
 protected:
  void SetUp() override {
    auto blank = board::LoadBoardFile(fs::path(KOR_SOURCE_DIR) / "data/blanks" / GetParam().file);
    ASSERT_TRUE(blank.ok()) << blank.error().message;
    // The mode has to be set before the board is written, because the test and kor eval see just
    // the saved file.
    blank->ScaleMode3D = GetParam().scaleMode3D ? board::kTrue : board::kFalse;
    m_path = m_folder / "board.KV5";
    ASSERT_TRUE(board::WriteBoardFile(m_path, *blank).ok());
  }

  // Runs the command in-process and parses what it printed. gtest's ASSERT macros need a function
  // returning void, so failures here are recorded with EXPECT and an empty value is returned in
  // place of the JSON.
  nlohmann::json eval(double x) {
    std::ostringstream out, err;
    std::ostringstream at;
    // Nine significant digits replace the stream's default of six. The whole centimetres used here
    // still print bare, 10.0 as "10".
    at.precision(9);
    at << x;
    EXPECT_EQ(runEvalCommand({m_path.string(), "--at", at.str(), "--json"}, out, err), kExitOk)
        << err.str();
    const auto value = text::parseJsonDocument(out.str());
    EXPECT_TRUE(value.ok()) << out.str();
    return value.ok() ? *value : nlohmann::json{};
  }

  testing::TempFolder m_folder;
  fs::path m_path;
};

TEST_P(BoardMeasuresAgreeTest, DesignerManagerAndEvalGiveTheSameFiguresAtTheSamePlace) {
  // The designer's board and the manager's, each loaded its own way.
  auto designerBoard = board::LoadBoardFile(m_path);
  ASSERT_TRUE(designerBoard.ok());
  const auto managerFile = manager::LoadBoard(m_path);
  ASSERT_TRUE(managerFile.ok()) << managerFile.error().message;
  // MeasureBoard and watchValues share this one probe, which is built from the designer's copy of
  // the board.
  const designer::BoardProbe probe = designer::shapeLibraryProbe(*designerBoard);
  // The reference figures come from the manager's copy through shapelib, so the designer's results
  // are checked against a board loaded by the other route.
  const shapelib::BoardShape shape(managerFile->board);
  const double length = shape.foilLength();

  // Near each end, where the outline runs furthest from its plan positions in
  // 2D scale mode, and at whole centimetres in between.
  for (const double x :
       {10.0, 30.0, std::round(length / 2), std::round(length - 30), std::round(length - 10)}) {
    SCOPED_TRACE(x);
    const shapelib::BoardMeasures m = shapelib::measuresAt(shape, x);
    // The positions are whole numbers by construction, so the cast drops nothing: 30.0 becomes the
    // typed answer "30cm". A fractional position added to the list would be measured at a
    // different place from x.
    const std::string answer = std::to_string(static_cast<int>(x)) + "cm";

    const auto measured = designer::MeasureBoard(answer, *designerBoard, "board.KV5",
                                                 units::DisplayUnits::Metric, probe);
    ASSERT_TRUE(measured.report.has_value());
    const auto scanned = manager::scanBoard(answer, *managerFile, units::DisplayUnits::Metric);
    ASSERT_TRUE(scanned.report.has_value()) << scanned.error->message;
    // The false flag keeps the position counted from the same end as x; the test at the end of
    // this file passes true to count from the bow.
    const designer::WatchValues watched = designer::watchValues(
        designer::WatchPoint{static_cast<float>(x), false}, *designerBoard, probe);
    // The watch figures are optional values, so their presence is established before they are
    // dereferenced below.
    ASSERT_TRUE(watched.width && watched.thickness && watched.lift);
    const nlohmann::json evaluated = eval(x);

    EXPECT_EQ(reportLine(*measured.report, "Width="), "Width=" + metric(m.width));
    EXPECT_EQ(reportLine(*scanned.report, "Width="), "Width=" + metric(m.width));
    EXPECT_EQ(reportLine(*measured.report, "Thickness="), "Thickness=" + metric(m.thickness));
    EXPECT_EQ(reportLine(*scanned.report, "Thickness="), "Thickness=" + metric(m.thickness));
    // The two reports capitalise this label differently, "Rocker Lift=" and "Rocker lift=", so
    // each expected line is spelled to match its own report.
    EXPECT_EQ(reportLine(*measured.report, "Rocker Lift="), "Rocker Lift=" + metric(m.rocker));
    EXPECT_EQ(reportLine(*scanned.report, "Rocker lift="), "Rocker lift=" + metric(m.rocker));
    EXPECT_EQ(reportLine(*measured.report, "Vee lift at rail tuck="),
              reportLine(*scanned.report, "Vee lift at rail tuck="));
    // The labels differ in capitals, so the first 18 characters, the length of "Plan Shape
    // Height=", are cut off and just the figures are compared.
    EXPECT_EQ(reportLine(*measured.report, "Plan Shape Height=").substr(18),
              reportLine(*scanned.report, "Plan shape height=").substr(18));

    // These are numbers and not printed text, so a tolerance of 1e-4 can reveal a difference that
    // rounding in the reports would hide.
    EXPECT_NEAR(*watched.width, m.width, 1e-4);
    EXPECT_NEAR(*watched.thickness, m.thickness, 1e-4);
    EXPECT_NEAR(*watched.lift, m.rocker, 1e-4);

    // NAN stands in for a key absent from the JSON object. No comparison with NAN succeeds, so a
    // figure left out of the output fails its check.
    EXPECT_NEAR(evaluated.value("width", NAN), m.width, 1e-4);
    EXPECT_NEAR(evaluated.value("halfWidth", NAN), m.halfWidth, 1e-4);
    EXPECT_NEAR(evaluated.value("thickness", NAN), m.thickness, 1e-4);
    EXPECT_NEAR(evaluated.value("rocker", NAN), m.rocker, 1e-4);
    EXPECT_NEAR(evaluated.value("veeLift", NAN), m.veeLift, 1e-4);
    EXPECT_NEAR(evaluated.value("planShapeHeight", NAN), m.planShapeHeight, 1e-4);
  }
}

// Five blanks in two modes give ten cases.
INSTANTIATE_TEST_SUITE_P(
    Blanks, BoardMeasuresAgreeTest,
    ::testing::Values(Blank{"Shortboard 6'0.KVB", false}, Blank{"Shortboard 6'0.KVB", true},
                      Blank{"Longboard 9'0.KVB", false}, Blank{"Longboard 9'0.KVB", true},
                      Blank{"Fish 5'8.KVB", false}, Blank{"Fish 5'8.KVB", true},
                      Blank{"Slalom 250.KVB", false}, Blank{"Slalom 250.KVB", true},
                      Blank{"Wave 235.KVB", false}, Blank{"Wave 235.KVB", true}),
    [](const ::testing::TestParamInfo<Blank>& param) {
      // gtest needs unique test names made of letters, digits and underscores, so the name stops
      // at the first space: "Shortboard 6'0.KVB" in 2D becomes "Shortboard2D". A second blank with
      // the same first word would clash.
      const std::string file = param.param.file;
      return file.substr(0, file.find(' ')) + (param.param.scaleMode3D ? "3D" : "2D");
    });

// The Shortboard in its own 2D scale mode, 30 cm from the bow: the watch
// window shows the width kor eval gives there, not the outline's at the plan
// position of the same number.
TEST(BoardMeasuresAgreeTest, ShortboardWatchWidthThirtyCentimetresFromTheBow) {
  auto board = board::LoadBoardFile(fs::path(KOR_SOURCE_DIR) / "data/blanks/Shortboard 6'0.KVB");
  ASSERT_TRUE(board.ok());
  // This test uses the blank's stored mode without forcing one, so it first confirms that the file
  // is still in 2D.
  ASSERT_EQ(board->ScaleMode3D, board::kFalse);
  const designer::WatchPoint point{30, true};
  const designer::WatchValues values =
      designer::watchValues(point, *board, designer::shapeLibraryProbe(*board));
  const designer::WatchRow row = designer::watchRow(point, values, units::DisplayUnits::Imperial);
  // The two expected widths lie 0.140 in apart, 11.540 against 11.680, so taking the figure from
  // the plan outline would be caught.
  EXPECT_EQ(row.width, "11.540in");
  const shapelib::BoardShape shape(*board);
  // values.position is the place the watch point resolved to, and the half width there is doubled
  // to compare with a full width.
  EXPECT_EQ(units::FormatLength(units::DisplayUnits::Imperial, units::LengthKind::Short,
                                2 * shape.planHalfWidth(values.position)),
            "11.680in");
}

}  // namespace
}  // namespace kor::tool
