#include "core/interop/dxf_board_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/board/board_file.h"
#include "core/shapelib/board_shape.h"
#include "tests/support/test_boards.h"

namespace kor::interop {
namespace {

std::vector<std::string> layerNames(const DxfDrawing& d) {
  std::vector<std::string> names;
  for (const auto& layer : d.layers) names.push_back(layer.name);
  return names;
}

const DrawingPolyline* onLayer(const DxfDrawing& d, const std::string& layer) {
  for (const auto& line : d.polylines) {
    if (line.layer == layer) return &line;
  }
  return nullptr;
}

std::vector<std::filesystem::path> bundledBlanks() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KOR_SOURCE_DIR "/data/blanks")) {
    if (entry.path().extension() == ".KVB") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every bundled blank: the cut drawing's layers, its closed contours, and an
// outline as long and as wide as the board, in millimetres.
TEST(BoardCutDrawing, BundledBlanksAtFullSizeInMillimetres) {
  const auto blanks = bundledBlanks();
  ASSERT_EQ(blanks.size(), 5u);
  for (const auto& file : blanks) {
    SCOPED_TRACE(file.filename().string());
    const auto record = board::LoadBoardFile(file);
    ASSERT_TRUE(record);
    const DxfDrawing d = boardCutDrawing(*record);
    EXPECT_EQ(layerNames(d),
              (std::vector<std::string>{"OUTLINE", "PROFILE", "SECTION_1", "SECTION_2", "SECTION_3",
                                        "SECTION_4", "SECTION_5", "FINS"}));
    for (const auto& line : d.polylines) {
      EXPECT_TRUE(line.closed) << line.layer;
      EXPECT_GE(line.points.size(), 4u) << line.layer;
    }
    const auto outline = d.bounds(kOutlineLayer);
    ASSERT_TRUE(outline);
    const auto& r = *record;
    EXPECT_NEAR(outline->minX, 0.0, 1e-9);
    EXPECT_NEAR(outline->width(), (r.PlanPosition[4] - r.PlanPosition[0]) * 10.0, 1e-3);
    // The mid station is the widest point; both halves drawn.
    EXPECT_NEAR(outline->height(), r.PlanWidth[2] * 10.0, 0.01);
    EXPECT_NEAR(outline->minY, -outline->maxY, 1e-9);

    // The profile is as long as the foil, above the outline; the sections
    // lie in a row below it, each as wide as the board at its rail station.
    const shapelib::BoardShape shape(r);
    const auto profile = d.bounds(kProfileLayer);
    ASSERT_TRUE(profile);
    EXPECT_NEAR(profile->width(), (shape.foilLength() - shape.stern()) * 10.0, 1e-3);
    EXPECT_GT(profile->minY, outline->maxY);
    double previousRight = -1e9;
    for (int n = 1; n <= 5; ++n) {
      const auto section = d.bounds(sectionLayer(n));
      ASSERT_TRUE(section) << n;
      const double x = shape.railStations()[static_cast<std::size_t>(n - 1)];
      EXPECT_NEAR(section->width(), 2 * shape.halfWidth(x) * 10.0, 0.01) << n;
      EXPECT_NEAR(section->height(), shape.thickness(x) * 10.0, 0.5) << n;
      EXPECT_LT(section->maxY, outline->minY) << n;
      EXPECT_GT(section->minX, previousRight) << n;
      previousRight = section->maxX;
    }
  }
}

TEST(BoardCutDrawing, FittingsInUseAreRectanglesOnTheFinsLayer) {
  board::BoardRecord r = testing::shortboard();
  r.FinBox = {};
  r.Thrusters = {};
  r.DeckBox = {};
  EXPECT_EQ(onLayer(boardCutDrawing(r), kFinsLayer), nullptr);

  r.FinBox = {25.0f, 1.0f, 3.0f, 8.0f, 0.1f, board::kTrue, 0};
  r.Thrusters = {11.0f, 1.0f, 3.0f, 28.0f, 15.0f, 0.0f, 0.1f, board::kTrue, 0};
  const DxfDrawing d = boardCutDrawing(r);
  std::vector<DrawingBounds> boxes;
  for (const auto& line : d.polylines) {
    if (line.layer != kFinsLayer) continue;
    EXPECT_TRUE(line.closed);
    EXPECT_EQ(line.points.size(), 4u);
    DxfDrawing one;
    one.polylines = {line};
    boxes.push_back(*one.bounds());
  }
  ASSERT_EQ(boxes.size(), 3u);
  // The fin box on the stringer from 80 to 330 mm; the thrusters mirrored,
  // 150 mm off the stringer, from 280 mm.
  EXPECT_NEAR(boxes[0].minX, 80.0, 1e-6);
  EXPECT_NEAR(boxes[0].maxX, 330.0, 1e-6);
  EXPECT_NEAR(boxes[0].minY, -5.0, 1e-6);
  EXPECT_NEAR(boxes[1].minX, 280.0, 1e-6);
  EXPECT_NEAR((boxes[1].minY + boxes[1].maxY) / 2, 150.0, 1e-6);
  EXPECT_NEAR((boxes[2].minY + boxes[2].maxY) / 2, -150.0, 1e-6);
}

TEST(BoardTemplateDrawing, HalfOutlineClosedOnTheStringerWithMarksAndTexts) {
  const board::BoardRecord r = testing::shortboard();
  const DxfDrawing d = boardTemplateDrawing(r);
  EXPECT_EQ(layerNames(d),
            (std::vector<std::string>{"OUTLINE", "PROFILE", "STRINGER", "STATIONS", "TEXT"}));
  const DrawingPolyline* outline = onLayer(d, kOutlineLayer);
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->closed);
  const auto box = d.bounds(kOutlineLayer);
  EXPECT_NEAR(box->minY, 0.0, 1e-9);
  EXPECT_NEAR(box->width(), (r.PlanPosition[4] - r.PlanPosition[0]) * 10.0, 1e-3);
  EXPECT_NEAR(box->height(), r.PlanWidth[2] * 5.0, 0.01);
  // Closed along the stringer: it starts at the stern's half width, ends on
  // the stringer line back at the stern.
  EXPECT_NEAR(outline->points.back().x, 0.0, 1e-9);
  EXPECT_NEAR(outline->points.back().y, 0.0, 1e-9);
  ASSERT_TRUE(onLayer(d, kProfileLayer));
  EXPECT_TRUE(onLayer(d, kProfileLayer)->closed);

  // Only texts on TEXT, nothing else there; a tick crosses the outline at
  // each of tail, mid and nose, at the station's half width.
  std::set<std::string> textLayers;
  for (const auto& t : d.texts) textLayers.insert(t.layer);
  EXPECT_EQ(textLayers, std::set<std::string>{kTextLayer});
  EXPECT_EQ(onLayer(d, kTextLayer), nullptr);
  for (int k = 1; k <= 3; ++k) {
    const double x = (r.PlanPosition[k] - r.PlanPosition[0]) * 10.0;
    const double w = r.PlanWidth[k] * 5.0;
    const bool ticked = std::any_of(d.lines.begin(), d.lines.end(), [&](const DrawingLine& l) {
      return l.layer == kStationsLayer && std::abs(l.from.x - x) < 1e-6 &&
             std::min(l.from.y, l.to.y) < w && std::max(l.from.y, l.to.y) > w;
    });
    EXPECT_TRUE(ticked) << "station " << k;
  }
  const bool named = std::any_of(d.texts.begin(), d.texts.end(), [](const DrawingText& t) {
    return t.text.find("plan template 1:1") != std::string::npos;
  });
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace kor::interop
