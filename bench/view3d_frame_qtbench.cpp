// One frame of the 3D view at 1600 x 1000 (Mesa llvmpipe under Xvfb): the
// display lists replayed under the camera, read back with the frame; and the
// antialias pass at its levels. Run under xvfb-run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "apps/designer/view3d/opengl_window.h"
#include "core/view3d/board_model.h"
#include "core/view3d/sample_board.h"
#include "tests/support/test_boards.h"

namespace {

using namespace kor;
using designer::OpenGLWindow;
using designer::View3DMode;

// The GL format must be chosen before the benchmark main makes the
// application.
const bool kCompatibility = [] {
  OpenGLWindow::useCompatibilityProfile();
  return true;
}();

OpenGLWindow& window() {
  static OpenGLWindow* view = [] {
    auto* w = new OpenGLWindow;
    w->resize(1600, 1000);
    w->show();
    // Until the window is on the screen.
    QElapsedTimer waited;
    waited.start();
    while (!w->isValid() && waited.elapsed() < 5000) QApplication::processEvents();
    const auto tables = view3d::SampleBoard3D(testing::shortboard(), 5);
    (void)w->setModel(view3d::buildBoardModel(*tables), {}, {});
    w->lights().push_back(view3d::standardLight(0));
    w->lights().push_back(view3d::standardLight(1));
    w->material() = view3d::standardMaterial();
    w->camera().SideView();
    (void)w->grabFramebuffer();  // compiles the lists
    return w;
  }();
  return *view;
}

// Each mode as its tool-bar button shows it: the solid picture (red lines on
// a white board) is drawn unlit, the others lit.
void frames(benchmark::State& state, View3DMode mode, bool lit) {
  OpenGLWindow& view = window();
  view.setAntiAlias(false);
  view.setViewMode(mode);
  view.setLighting(lit);
  for (auto _ : state) benchmark::DoNotOptimize(view.grabFramebuffer().constBits());
  view.setLighting(true);
}

void BM_Frame(benchmark::State& state) {
  const auto mode = static_cast<View3DMode>(state.range(0));
  frames(state, mode, mode != View3DMode::Solid);
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(2)->Arg(3)->ArgName("mode")->Unit(benchmark::kMillisecond);

// The solid picture with the Lights button pressed: every line vertex is lit,
// which costs llvmpipe about as much again.
void BM_SolidFrameLit(benchmark::State& state) { frames(state, View3DMode::Solid, true); }
BENCHMARK(BM_SolidFrameLit)->Unit(benchmark::kMillisecond);

void BM_AntialiasPass(benchmark::State& state) {
  OpenGLWindow& view = window();
  view.setViewMode(View3DMode::Rendered);
  view.setAntiAliasLevel(static_cast<int>(state.range(0)));
  view.setAntiAlias(true);
  for (auto _ : state) benchmark::DoNotOptimize(view.grabFramebuffer().constBits());
  view.setAntiAlias(false);
}
BENCHMARK(BM_AntialiasPass)->Arg(1)->Arg(5)->ArgName("level")->Unit(benchmark::kMillisecond);

}  // namespace
