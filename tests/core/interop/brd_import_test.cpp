// Importing our own .brd files must give back the board: the fit has to find
// the stations, angles, flexi curves, rails and V again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/board/board_file.h"
#include "core/interop/brd_export.h"
#include "core/interop/brd_import.h"
#include "core/interop/brd_measures.h"
#include "core/interop/brd_reader.h"
#include "core/interop/brd_writer.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/volume_library.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_boards.h"

namespace kor::interop {
namespace {

using shapelib::BoardShape;

double distanceToPolyline(Point2 p, const std::vector<Point2>& line) {
  double best = 1e300;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const double dx = line[i + 1].x - line[i].x, dy = line[i + 1].y - line[i].y;
    const double len2 = dx * dx + dy * dy;
    const double t =
        len2 > 0 ? std::clamp(((p.x - line[i].x) * dx + (p.y - line[i].y) * dy) / len2, 0.0, 1.0)
                 : 0.0;
    best = std::min(best, std::hypot(p.x - line[i].x - t * dx, p.y - line[i].y - t * dy));
  }
  return best;
}

// The largest distance between two boards: the outline, deck and rocker
// heights along the board and the cross-sections every 2 cm.
double largestDifference(const BoardShape& a, const BoardShape& b) {
  double worst = 0;
  for (double x = a.stern(); x <= a.foilLength(); x += 0.25) {
    worst = std::max({worst, std::abs(a.halfWidth(x) - b.halfWidth(x)),
                      std::abs(a.deck(x) - b.deck(x)), std::abs(a.rocker(x) - b.rocker(x))});
  }
  std::vector<Point2> pa(400), pb(400);
  for (double x = a.stern() + 1.0; x < a.foilLength() - 1.0; x += 2.0) {
    a.section(x).outline(pa);
    b.section(x).outline(pb);
    for (const Point2 p : pa) worst = std::max(worst, distanceToPolyline(p, pb));
    for (const Point2 p : pb) worst = std::max(worst, distanceToPolyline(p, pa));
  }
  return worst;
}

void expectImportedAsItWas(board::BoardRecord original, const std::string& name) {
  const auto read = readBrd(writeBrd(brdFromBoard(original)));
  ASSERT_TRUE(read.ok());
  const auto imported = importBrd(*read);
  ASSERT_TRUE(imported.ok()) << imported.error().message;
  const BoardShape a(original), b(imported->record);
  EXPECT_TRUE(b.status().ok()) << name;
  EXPECT_LT(largestDifference(a, b), 0.1) << name;  // 1 mm
  const BrdFitReport& report = imported->report;
  for (const double d : {report.outline, report.rocker, report.deck}) EXPECT_LT(d, 0.1) << name;
  for (const double d : report.sections) EXPECT_LT(d, 0.1) << name;
  const double volume = shapelib::QuickVolume(original);
  EXPECT_NEAR(report.fileVolume, volume, volume * 0.001) << name;
  EXPECT_NEAR(report.boardVolume, volume, volume * 0.001) << name;
  EXPECT_EQ(board::getText(imported->record.BoardName), board::getText(original.BoardName));
  // Wingers come back where there were wingers, and only there.
  EXPECT_EQ(board::wingersInUse(imported->record), board::wingersInUse(original)) << name;
}

class BundledBlankImport : public ::testing::TestWithParam<const char*> {};

TEST_P(BundledBlankImport, GivesBackTheBoard) {
  const auto loaded =
      board::LoadBoardFile(std::filesystem::path(KOR_SOURCE_DIR) / "data/blanks" / GetParam());
  ASSERT_TRUE(loaded.ok());
  expectImportedAsItWas(*loaded, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Blanks, BundledBlankImport,
                         ::testing::Values("Shortboard 6'0.KVB", "Longboard 9'0.KVB",
                                           "Fish 5'8.KVB", "Slalom 250.KVB", "Wave 235.KVB"));

// A board in 3D scale mode, and one whose flexi curves no standard piece
// follows: the import makes those segments flexi and fits their handles.
TEST(BrdImport, FollowsFlexiCurvesAndTypedAngles) {
  expectImportedAsItWas(testing::shortboard(), "shortboard");
  board::BoardRecord wave = testing::waveBoard();
  expectImportedAsItWas(wave, "wave");
  const auto imported = importBrd(*readBrd(writeBrd(brdFromBoard(wave))));
  ASSERT_TRUE(imported.ok());
  EXPECT_FALSE(imported->report.flexiSegments.empty());
  EXPECT_NE(imported->report.text().find("Flexi curves: "), std::string::npos);
}

// Boards with wingers: the winger points are where the tail curve gives way
// to a winger curve (smoothly at winger 1, with a corner at winger 2), and
// the tail, where the last winger curve arrives at an angle, is a corner.
// The import finds the points again and fits the winger curves.
TEST(BrdImport, FindsTheWingers) {
  for (const int count : {1, 2}) {
    const board::BoardRecord original = testing::waveBoardWithWingers(count);
    const std::string name = "wingers " + std::to_string(count);
    expectImportedAsItWas(original, name);
    const auto imported = importBrd(*readBrd(writeBrd(brdFromBoard(original))));
    ASSERT_TRUE(imported.ok());
    const board::BoardRecord& r = imported->record;
    EXPECT_NEAR(r.BezierKnot[board::kWinger1Point].X, 20.0, 0.01) << name;
    EXPECT_NEAR(r.PlanPosition[board::kPlanTail], original.PlanPosition[board::kPlanTail], 0.01)
        << name;
    if (count == 2) {
      EXPECT_NEAR(r.BezierKnot[board::kWinger2Point].X, 25.0, 0.01);
    }
    ASSERT_EQ(imported->report.wingers.size(), static_cast<std::size_t>(count)) << name;
    EXPECT_NE(
        imported->report.text().find(count == 1 ? "Winger at 20.00 cm" : "Wingers at 20.00 cm"),
        std::string::npos)
        << imported->report.text();
  }
}

BrdKnot knot(double x, double y, double px, double py, double nx, double ny) {
  return {{x, y}, {px, py}, {nx, ny}, true};
}

// A file of another writer: few knots, no knot at our stations, sections of
// three knots that are not of our five-piece form. The rails are found by the
// least-squares search, and the report says how close the board came.
TEST(BrdImport, FitsAFileOfAnotherWriter) {
  BrdDocument d;
  d.outline = {knot(0, 0, 0, 0, 0, 5), knot(0, 16, 0, 11, 25, 21), knot(95, 27, 55, 27, 135, 27),
               knot(190, 0, 175, 14, 190, 0)};
  d.bottom = {knot(0, 4, 0, 4, 30, 1), knot(80, 0, 50, 0, 120, 0), knot(190, 11, 165, 3, 190, 11)};
  d.deck = {knot(0, 4, 0, 4, 0, 5), knot(0, 6, 0, 6, 30, 9.5), knot(85, 10.5, 50, 10.5, 130, 10.5),
            knot(190, 12, 170, 12.5, 190, 12)};
  d.sections.push_back({0, {knot(0, 0, 0, 0, 0, 0)}});
  for (double x = 5; x < 190; x += 20) {
    d.sections.push_back(
        {x, {knot(0, 0, 0, 0, 15, 0), knot(25, 2.5, 25, 0.8, 25, 4.5), knot(0, 6, 14, 6, 0, 6)}});
  }
  d.sections.push_back({190, {knot(0, 0, 0, 0, 0, 0)}});
  const auto read = readBrd(writeBrd(d));
  ASSERT_TRUE(read.ok());
  const auto imported = importBrd(*read);
  ASSERT_TRUE(imported.ok()) << imported.error().message;
  const BrdFitReport& report = imported->report;
  EXPECT_TRUE(BoardShape(imported->record).status().ok());
  for (const double distance : {report.outline, report.rocker, report.deck}) {
    EXPECT_LT(distance, 0.05);
  }
  for (const double distance : report.sections) EXPECT_LT(distance, 0.05);
  EXPECT_NEAR(report.boardVolume, report.fileVolume, report.fileVolume * 0.005);
  EXPECT_NEAR(report.fileVolume, brdVolume(*read), 1e-9);
  EXPECT_EQ(imported->record.VMaxAngle, 0.0f);
}

// Stepped outlines of another writer: each step a knot whose two handles
// turn the curve by several degrees. The import puts a winger at each step
// ahead of the tail and follows the outline within half a millimetre.
TEST(BrdImport, FindsWingersInAnotherWritersOutline) {
  struct Case {
    const char* name;
    BrdCurve outline;
    std::size_t wingers;
  };
  const BrdKnot stern = knot(0, 0, 0, 0, 0, 5), tip = knot(0, 14, 0, 10, 6, 14.5);
  const BrdKnot wide = knot(95, 27, 55, 27, 135, 27), nose = knot(190, 0, 175, 14, 190, 0);
  const Case cases[] = {
      {"one step, smooth tail",
       {stern, tip, knot(18, 15.5, 13, 15, 20, 16.5), knot(30, 20, 26, 18.5, 50, 22.5), wide, nose},
       1},
      {"one step and a corner at the tail",
       {stern, tip, knot(18, 15.5, 13, 15, 20, 16.5), knot(30, 20, 26, 18.5, 50, 21), wide, nose},
       1},
      {"two steps",
       {stern, tip, knot(14, 15.2, 11, 15, 16, 16.2), knot(22, 17.5, 20, 17.1, 24, 18.9),
        knot(32, 20.5, 28, 19.8, 50, 22.5), wide, nose},
       2},
  };
  for (const Case& c : cases) {
    BrdDocument d;
    d.outline = c.outline;
    d.bottom = {knot(0, 4, 0, 4, 30, 1), knot(80, 0, 50, 0, 120, 0),
                knot(190, 11, 165, 3, 190, 11)};
    d.deck = {knot(0, 4, 0, 4, 0, 5), knot(0, 6, 0, 6, 30, 9.5),
              knot(85, 10.5, 50, 10.5, 130, 10.5), knot(190, 12, 170, 12.5, 190, 12)};
    const auto imported = importBrd(*readBrd(writeBrd(d)));
    ASSERT_TRUE(imported.ok()) << c.name;
    EXPECT_TRUE(BoardShape(imported->record).status().ok()) << c.name;
    EXPECT_EQ(imported->report.wingers.size(), c.wingers) << c.name;
    EXPECT_LT(imported->report.outline, 0.05) << c.name;
  }
}

// Two-knot curves whose outline leaves the tail and meets the nose square
// to the stringer, and no sections: the flexi ends follow the round tips
// (short handles on steep tangents), no angle is so steep the engine must
// cap it, and the rails are the standard ones.
TEST(BrdImport, FollowsRoundTipsFromAMinimalFile) {
  const auto read = readBrd(
      "p32 : (\n(cp [0,0,0,0,0,30] false false)\n(cp [200,0,200,30,200,0] false false)\n)\n"
      "p33 : (\n(cp [0,2,0,2,60,0] false false)\n(cp [200,6,150,0,200,6] false false)\n)\n"
      "p34 : (\n(cp [0,2,0,2,0,4] false false)\n(cp [0,4,0,4,60,8] false false)\n"
      "(cp [200,8,150,8,200,8] false false)\n(cp [200,6,200,6,200,6] false false)\n)\n");
  ASSERT_TRUE(read.ok());
  const auto imported = importBrd(*read);
  ASSERT_TRUE(imported.ok()) << imported.error().message;
  const BoardShape shape(imported->record);
  EXPECT_TRUE(shape.status().ok());
  // A round tip bends tighter than 30 cm next to its station, which the
  // curve warnings say apart; nothing else is capped or repaired.
  EXPECT_EQ(shape.warnings() & ~shapelib::kCurveUnfair, 0);
  for (const shapelib::CurveFault& f : shape.curveFaults()) {
    EXPECT_EQ(f.kind, shapelib::CurveFault::Kind::TightRadius) << f.curve << " at " << f.x;
  }
  EXPECT_LT(imported->report.outline, 0.05);
  EXPECT_LT(imported->report.rocker, 0.05);
  EXPECT_LT(imported->report.deck, 0.05);
  EXPECT_EQ(imported->report.fileVolume, 0.0);
  EXPECT_GT(imported->report.boardVolume, 30.0);
  ASSERT_FALSE(imported->report.notes.empty());
  EXPECT_NE(imported->report.notes.back().find("no cross-sections"), std::string::npos);
}

TEST(BrdImport, CarriesTheNamesCommentsAndFins) {
  board::BoardRecord original = testing::shortboard();
  board::setText(original.BoardName, "Step-up 6'4");
  board::setDesignerName(original, "Renée");
  board::setText(original.CommentText, "Glassed 6+4\r\nFCS");
  original.Thrusters = {11.4f, 1.3f, 2.5f, 28.0f, 14.0f, 0.05f, 0.1f, board::kTrue, 0};
  original.FinBox = {25.0f, 1.5f, 3.0f, 8.0f, 0.1f, board::kTrue, 0};
  const auto imported = importBrd(*readBrd(writeBrd(brdFromBoard(original))));
  ASSERT_TRUE(imported.ok());
  const board::BoardRecord& r = imported->record;
  EXPECT_EQ(board::getText(r.BoardName), "Step-up 6'4");
  EXPECT_EQ(board::designerName(r), "Renée");
  EXPECT_EQ(board::getText(r.CommentText), "Glassed 6+4\r\nFCS");
  EXPECT_TRUE(board::isSet(r.Thrusters.InUse));
  EXPECT_NEAR(r.Thrusters.FromTail, 28.0, 1e-4);
  EXPECT_NEAR(r.Thrusters.FromStringer, 14.0, 1e-4);
  EXPECT_NEAR(r.Thrusters.BoxLength, 11.4, 1e-4);
  EXPECT_NEAR(r.Thrusters.ToeInAngle, 0.05, 1e-5);
  EXPECT_TRUE(board::isSet(r.FinBox.InUse));
  EXPECT_NEAR(r.FinBox.FromTail, 8.0, 1e-4);
  EXPECT_NEAR(r.FinBox.BoxLength, 25.0, 1e-4);

  // The board has no splay angle: a file's splay is named, not kept.
  BrdDocument splayed = *readBrd(writeBrd(brdFromBoard(original)));
  (*splayed.fins)[8] = 4.0;
  const auto upright = importBrd(splayed);
  ASSERT_TRUE(upright.ok());
  EXPECT_NE(upright->report.text().find("splay angle (4.00) is not kept"), std::string::npos);
}

TEST(BrdImport, RefusesFilesThatAreNoBoard) {
  testing::TempFolder folder;
  const auto write = [&](const char* name, const std::string& text) {
    testing::writeAll(folder / name,
                      std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  };
  write("tiny.brd",
        "p32 : (\n(cp [0,0,0,0,0,0] false false)\n(cp [4,1,3,1,4,1] false false)\n)\n"
        "p33 : (\n(cp [0,0,0,0,0,0] false false)\n(cp [4,0,3,0,4,0] false false)\n)\n"
        "p34 : (\n(cp [0,1,0,1,0,1] false false)\n(cp [4,1,3,1,4,1] false false)\n)\n");
  write("picture.brd", std::string("\x89PNG\r\n\x1a\n", 8));
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"none.brd", "File Not Found"},
      {"picture.brd", "This is not a readable .brd board file"},
      {"tiny.brd", "its length, 4.00 cm, is not a board's"},
  };
  for (const auto& c : cases) {
    const auto imported = importBrdFile(folder / c.file);
    ASSERT_FALSE(imported.ok()) << c.file;
    EXPECT_NE(imported.error().message.find(c.message), std::string::npos)
        << imported.error().message;
  }
}

}  // namespace
}  // namespace kor::interop
