// The rail designer window on a real main window, as the user meets it:
// a slider moved (the board's rail written, the section or the flow chart
// drawn and painted), and the window opened on a library of a hundred rails
// (the list filled with a preview for each). Run under xvfb-run:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/rail_designer_qtbench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSlider>
#include <QTemporaryDir>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/rails/frm_rail_design.h"
#include "apps/designer/rails/rail_library_list.h"
#include "apps/designer/rails/rail_picture.h"
#include "apps/designer/shell/main_window.h"
#include "core/rails/rail_library_file.h"
#include "core/rails/rail_sliders.h"
#include "core/settings/ini_settings_store.h"

namespace {

using kor::designer::Frm_RailDesign;

struct Designer {
  QTemporaryDir dir;
  kor::settings::IniSettingsStore store{dir.path().toStdString() + "/config"};
  kor::qt::ScriptedPrompter prompter;
  std::unique_ptr<kor::designer::Mf> window;

  Designer() {
    // A library of a hundred rails, the one the designer opens.
    kor::rails::RailLibrary library;
    library.setDesc("hundred");
    for (int i = 0; i < 100; ++i) {
      kor::board::RailShape shape;
      const float f = static_cast<float>(i) / 200.0f;
      shape.A = {0.2f + f, 0.4f + f, 0.3f + f / 2, 0.5f + f / 2};
      shape.B = {0.7f + f / 2, 0.8f + f / 2, 0.2f, 0.1f};
      (void)library.addRail(shape, "Rail " + std::to_string(i), {});
    }
    const QString folder = dir.filePath("user/Rail Libraries");
    QDir().mkpath(folder);
    (void)kor::rails::writeRailLibraryFile(QDir(folder).filePath("hundred.lib").toStdString(),
                                           library);
    (void)store.set(kor::settings::kDesignerApplication, "Recent Files", "Rail Library", "hundred");

    kor::designer::DesignerContext context;
    context.store = &store;
    context.prompter = &prompter;
    context.endProgram = [] {};
    context.openUrl = [](const QUrl&) { return true; };
    context.userName = "bench";
    context.programFolder = dir.path();
    context.userDataFolder = dir.filePath("user");
    window = std::make_unique<kor::designer::Mf>(std::move(context));
    window->LoadMainWindow(QString(KOR_SOURCE_DIR) + "/data/blanks/Shortboard 6'0.KVB");
    QApplication::processEvents();
  }
};

// Argument: the view (0 the whole section, 3 the flow chart).
void BM_RailSliderMove(benchmark::State& state) {
  Designer d;
  Frm_RailDesign rail(*d.window);
  rail.show();
  rail.setCurrentSection(2);
  rail.setView(static_cast<Frm_RailDesign::View>(state.range(0)));
  QApplication::processEvents();
  QSlider* slider = rail.slider(kor::rails::kRailTuck);
  int n = 0;
  for (auto _ : state) {
    slider->setValue(600 + (n++ % 2) * 50);
    QApplication::processEvents();  // painted on the screen before the next move
  }
  state.counters["picture_w"] = rail.picture()->width();
  state.counters["picture_h"] = rail.picture()->height();
  if (!d.prompter.asked.empty()) state.SkipWithError("a box was shown");
}
BENCHMARK(BM_RailSliderMove)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_OpenWithHundredRails(benchmark::State& state) {
  Designer d;
  int listed = 0;
  for (auto _ : state) {
    Frm_RailDesign rail(*d.window);
    rail.show();
    QApplication::processEvents();
    listed = rail.libraryList()->count();
    state.PauseTiming();
    rail.hide();
    state.ResumeTiming();
  }
  if (listed != 100) state.SkipWithError("the library did not open with its hundred rails");
}
BENCHMARK(BM_OpenWithHundredRails)->Unit(benchmark::kMillisecond);

}  // namespace
