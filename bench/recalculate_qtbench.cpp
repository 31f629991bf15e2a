// The recalculation cycle of the designer: a typed width in a panel box is
// read into the board, checked, the knots rebuilt, the view refitted and
// drawn, the volume and rocker length shown, and the view painted. Run under xvfb-run with a
// screen tall enough for a 1600 x 600 view:
//   xvfb-run -a -s "-screen 0 1600x1400x24" build/bench/recalculate_qtbench
// The view's size is reported with the figures. The second argument draws the
// Fish as the compared board under the Shortboard (Boards > Compare With), so
// the pair of figures gives what the ghost adds to a recalculation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"
#include "core/board/board_file.h"
#include "core/settings/ini_settings_store.h"

namespace {

struct Designer {
  QTemporaryDir dir;
  kor::settings::IniSettingsStore store{dir.path().toStdString()};
  kor::qt::ScriptedPrompter prompter;
  std::unique_ptr<kor::designer::Mf> window;

  explicit Designer(int mode) {
    kor::designer::DesignerContext context;
    context.store = &store;
    context.prompter = &prompter;
    context.endProgram = [] {};
    context.openUrl = [](const QUrl&) { return true; };
    context.userName = "bench";
    window = std::make_unique<kor::designer::Mf>(std::move(context));
    window->LoadMainWindow(QString(KOR_SOURCE_DIR) + "/data/blanks/Shortboard 6'0.KVB");
    window->SetDesignMode(static_cast<kor::designer::DesignMode>(mode), true);
    QApplication::processEvents();
  }
};

// One cycle per iteration, the mid width typed alternately as two values so
// that every cycle changes the board.
void BM_Recalculate(benchmark::State& state) {
  Designer d(static_cast<int>(state.range(0)));
  if (state.range(1) != 0) {
    const auto fish = kor::board::LoadBoardFile(KOR_SOURCE_DIR "/data/blanks/Fish 5'8.KVB");
    if (!fish) return state.SkipWithError("the Fish could not be read");
    d.window->session().compare().board = *fish;
    d.window->session().compare().name = "Fish";
  }
  QLineEdit* mid = d.window->parameterPanels().box({kor::designer::Panel::Widths, 2});
  const QString widths[2] = {"19.5in", "19.75in"};
  int n = 0;
  for (auto _ : state) {
    const QString& text = widths[n++ % 2];
    mid->setText(text);
    emit mid->textEdited(text);
    d.window->RedrawDesign(true);
    QApplication::processEvents();  // the view painted on the screen
  }
  const float width = d.window->boards().current()->record.PlanWidth[2];
  if (std::abs(width - 19.5f * 2.54f) > 0.01f && std::abs(width - 19.75f * 2.54f) > 0.01f) {
    state.SkipWithError("the typed width did not reach the board");
  }
  state.counters["view_w"] = d.window->view()->width();
  state.counters["view_h"] = d.window->view()->height();
  if (!d.prompter.asked.empty()) state.SkipWithError("a box was shown");
}
// Plan and foil modes, alone and with a compared board.
BENCHMARK(BM_Recalculate)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
