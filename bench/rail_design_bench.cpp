// The rail designer's drawings in the core, into a recording canvas that is
// reused: what one slider move costs (the rail from the sliders, the board
// compiled again, the section with its plan view and the flow chart), and
// the library list's hundred previews.
#include <benchmark/benchmark.h>

#include "core/canvas/recording_canvas.h"
#include "core/rails/rail_pictures.h"
#include "core/rails/rail_sliders.h"
#include "core/shapelib/board_shape.h"
#include "tests/support/test_boards.h"

namespace {

namespace rails = kor::rails;
using kor::canvas::RecordingCanvas;

void BM_SliderMoveRedraw(benchmark::State& state) {
  auto record = kor::testing::shortboard();
  const auto sections = rails::railSections(kor::shapelib::BoardShape(record));
  RecordingCanvas section(520, 260), flow(520, 260);
  rails::RailSliders sliders = rails::slidersFromRail(record.SectionRails[2]);
  int n = 0;
  for (auto _ : state) {
    sliders[rails::kDeckFlat] = 300 + (n++ % 2) * 100;
    rails::keepSliderOrder(sliders, rails::kDeckFlat);
    record.SectionRails[2] = rails::railFromSliders(sliders);
    const kor::shapelib::BoardShape shape(record);
    section.reset();
    const auto frame = rails::fitRailFrame(sections[2].width, sections[2].thickness,
                                           rails::RailView::Whole, 520, 260);
    rails::drawRailSection(section, sections[2], record.SectionRails[2], frame, "Mid",
                           kor::units::DisplayUnits::Metric, true);
    rails::drawSmallPlan(section, shape, sections[2].position);
    flow.reset();
    rails::drawFlowChart(flow, shape, rails::kDeckFlat);
    benchmark::DoNotOptimize(flow.figures().data());
  }
}
BENCHMARK(BM_SliderMoveRedraw)->Unit(benchmark::kMicrosecond);

void BM_HundredPreviews(benchmark::State& state) {
  const auto record = kor::testing::shortboard();
  const auto sections = rails::railSections(kor::shapelib::BoardShape(record));
  RecordingCanvas canvas(72, 28);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      canvas.reset();
      rails::drawRailPreview(canvas, sections[2], record.SectionRails[i % 5], true);
    }
    benchmark::DoNotOptimize(canvas.figures().data());
  }
}
BENCHMARK(BM_HundredPreviews)->Unit(benchmark::kMicrosecond);

}  // namespace
