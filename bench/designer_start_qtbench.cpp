// Start of the designer up to a shown main window with a board open: the
// window is built from the settings, the default blank is read, drawn and its
// figures shown, and pending events are run. Run under xvfb-run (or with
// QT_QPA_PLATFORM=offscreen for a rough figure).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/shell/main_window.h"
#include "core/settings/ini_settings_store.h"

namespace {

void BM_StartWithBoard(benchmark::State& state) {
  const QString board = QString(KOR_SOURCE_DIR) + "/data/blanks/Shortboard 6'0.KVB";
  for (auto _ : state) {
    QTemporaryDir dir;
    kor::settings::IniSettingsStore store(dir.path().toStdString());
    kor::qt::ScriptedPrompter prompter;
    kor::designer::DesignerContext context;
    context.store = &store;
    context.prompter = &prompter;
    context.endProgram = [] {};
    context.openUrl = [](const QUrl&) { return true; };
    context.userName = "bench";
    auto window = std::make_unique<kor::designer::Mf>(std::move(context));
    window->LoadMainWindow(board);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartWithBoard)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
