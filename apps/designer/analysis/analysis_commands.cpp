/*
 * Connects the shape analysis mode to the shell: it fills its tool bar, puts the chart window in
 * the design view's place and charts the loaded boards. The constructor gives the shell the
 * callbacks that redraw and close the chart window. The choice of chart and boards is kept nowhere
 * but in the pressed buttons, which RefreshAnalysis reads again on each run. The form pointer
 * marks whether the mode is on, so redrawing, printing and closing do nothing while it is null.
 */
#include "apps/designer/analysis/analysis_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <vector>

#include "apps/designer/printing/print_commands.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "apps/designer/shell/text_button.h"
#include "core/designer/design_mode.h"
#include "core/printing/printer_setup.h"

namespace kor::designer {

namespace {

using analysis::ChartKind;

// The key both creates the button and finds it again in pressedKind, so one table row ties a
// button to its chart kind.
struct KindButton {
  const char* key;
  const char* tip;
  ChartKind kind;
};
constexpr KindButton kKindButtons[] = {
    {"Volume", "Volume Distribution", ChartKind::Volume},
    {"Area", "Area Distribution", ChartKind::Area},
    {"Weight", "Weight Analysis", ChartKind::Weight},
    {"VolMakeUp", "Volume Proportions", ChartKind::VolumeProportions},
};

// The length is passed along because a string_view need not end in a null character.
QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

AnalysisCommands* installAnalysisCommands(DesignShell& shell) {
  return new AnalysisCommands(shell);
}

AnalysisCommands::AnalysisCommands(DesignShell& shell) : QObject(shell.widget()), m_shell(shell) {
  setObjectName("AnalysisCommands");
  buildToolbar();
  shell.setCommandHandler(CommandId::Shape, [this] { enterAnalysis(); });
  shell.setModeWindow(DesignMode::ShapeAnalysis,
                      {[this] { RefreshAnalysis(); }, [this] { closeForm(); }});
  // Another board, or an edit of this one in any window: the charts are
  // drawn again from the board as it now is.
  const auto follow = [this] {
    // No chart window means the mode is off, so board changes cost no calculation.
    if (!m_form) return;
    if (!m_shell.boards().current()) {
      m_shell.returnToDesign();
    } else {
      RefreshAnalysis();
    }
  };
  shell.whenBoardChanges(this, follow);
  shell.whenBoardEdited(this, follow);
}

QAction* AnalysisCommands::addButton(const QString& key, const QString& tip,
                                     std::function<void()> handler, bool checkable) {
  return addTextButton(m_shell.toolbar("ToolbarShape"), this, key, tip, std::move(handler),
                       checkable);
}

void AnalysisCommands::buildToolbar() {
  KeyedToolBar* bar = m_shell.toolbar("ToolbarShape");
  if (!bar) return;
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  addButton("Print", "Print Graph", [this] { printGraph(); });
  bar->addKeyedSeparator();
  // An action group is exclusive by default, so pressing one kind releases the one before it. The
  // buttons can share one handler because RefreshAnalysis looks up the pressed kind itself.
  auto* kinds = new QActionGroup(this);
  for (const KindButton& button : kKindButtons) {
    kinds->addAction(addButton(
        button.key, button.tip, [this] { RefreshAnalysis(); }, true));
  }
  bar->addKeyedSeparator();
  // A second group keeps this choice independent of the kind: pressing "All" leaves "Weight"
  // pressed.
  auto* scope = new QActionGroup(this);
  for (const auto& [key, tip] :
       {std::pair{"Single", "Single Board"}, std::pair{"All", "All Loaded Boards"}}) {
    scope->addAction(addButton(
        key, tip, [this] { RefreshAnalysis(); }, true));
  }
  bar->addKeyedSeparator();
  addButton("Return", "Return to Design", [this] { m_shell.returnToDesign(); });
}

// Gives nullopt until a kind is first pressed, which enterAnalysis uses to decide whether to press
// "Volume".
std::optional<ChartKind> AnalysisCommands::pressedKind() const {
  const KeyedToolBar* bar = m_shell.toolbar("ToolbarShape");
  for (const KindButton& button : kKindButtons) {
    if (bar->keyedAction(button.key)->isChecked()) return button.kind;
  }
  return std::nullopt;
}

bool AnalysisCommands::allBoards() const {
  return m_shell.toolbar("ToolbarShape")->keyedAction("All")->isChecked();
}

void AnalysisCommands::enterAnalysis() {
  // The mode buttons work as one group: Shape is the one pressed.
  KeyedToolBar* main = m_shell.toolbar("ToolbarMain");
  // Modes without a button have an empty key and are skipped. Without a current board "Shape" is
  // released as well, and the mode is not entered.
  for (const DesignMode mode : kDesignModes) {
    const QString key = fromView(designModeButtonKey(mode));
    if (QAction* button = key.isEmpty() ? nullptr : main->keyedAction(key)) {
      button->setChecked(mode == DesignMode::ShapeAnalysis && m_shell.boards().current());
    }
  }
  if (!m_shell.boards().current()) return;
  // Already in the mode: a second window would be stacked beside the first, so only the chart is
  // redrawn.
  if (m_form) {
    RefreshAnalysis();
    return;
  }
  QWidget* area = m_shell.view()->parentWidget();
  auto* form = new Frm_Chart(area);
  m_form = form;
  m_shell.SetDesignMode(DesignMode::ShapeAnalysis, true, true);
  // In the design view's place, taking the height of the panel area below
  // it as the 3D view does.
  if (auto* box = qobject_cast<QBoxLayout*>(area->layout())) {
    box->insertWidget(box->indexOf(m_shell.view()) + 1, form, 1000);
  } else {
    area->layout()->addWidget(form);
  }
  form->show();
  // A chart from the start: the volume distribution of the current board,
  // unless the user pressed other buttons.
  KeyedToolBar* bar = m_shell.toolbar("ToolbarShape");
  // closeForm leaves the buttons alone, so a later entry finds the earlier choice still pressed.
  // Presses made here by setChecked do not emit triggered, hence the explicit refresh that
  // follows.
  if (!pressedKind()) bar->keyedAction("Volume")->setChecked(true);
  if (!allBoards()) bar->keyedAction("Single")->setChecked(true);
  RefreshAnalysis();
}

// Deletion waits for the event loop, as the call may come from an event still being handled. The
// pointer is cleared at once so that the other methods see the mode as over before the window is
// really gone.
void AnalysisCommands::closeForm() {
  if (!m_form) return;
  m_form->hide();
  m_form->deleteLater();
  m_form = nullptr;
}

bool AnalysisCommands::RefreshAnalysis() {
  const board::BoardList& boards = m_shell.boards();
  const std::optional<ChartKind> kind = pressedKind();
  // Tested before the status text is set, so an early return leaves no message standing.
  if (!m_form || !kind || !boards.current()) return false;
  const int samples = m_shell.currentPreferences().quickVolumeCalculationSpeed;
  const units::DisplayUnits units = m_shell.displayUnits();
  m_shell.SetStatus("Calculating Shape");
  Result<analysis::ChartData> chart = analysis::ChartData{};
  if (allBoards()) {
    std::vector<board::BoardRecord> records;
    // LastIndex is itself a valid slot, hence the <=: three boards give 0, 1 and 2.
    for (int k = 0; k <= boards.LastIndex(); ++k) records.push_back(boards.slot(k).record);
    chart = analysis::comparisonChart(*kind, records, samples, units);
  } else {
    chart = analysis::boardChart(*kind, boards.current()->record, samples, units);
  }
  // Cleared before the result is tested, so success and failure both remove the text.
  m_shell.SetStatus({});
  if (!chart) {
    m_shell.prompter().message("K.O.R. Error", QString::fromStdString(chart.error().message),
                               QMessageBox::Ok, qt::Icon::Exclamation);
    return false;
  }
  m_form->showChart(*chart);
  return true;
}

void AnalysisCommands::printGraph() {
  if (!m_form || !m_form->hasChart()) return;
  QPrinter printer(QPrinter::HighResolution);
  // Applied before the dialog is made, so the dialog starts from the stored setup and the user's
  // changes there still win.
  applyPrinterSetup(printer,
                    printing::loadPrinterSetup(m_shell.settingsStore(), printing::kPrintShape));
  QPrintDialog dialog(&printer, m_shell.widget());
  if (dialog.exec() != QDialog::Accepted) return;
  m_shell.SetStatus("Printing Graph...");
  const Status printed = m_form->PrintGraph(printer);
  m_shell.SetStatus({});
  if (!printed) {
    m_shell.prompter().message(
        "K.O.R. Error", QString::fromStdString(printed.error().message) + " \"Printing the chart\"",
        QMessageBox::Ok, qt::Icon::Exclamation);
  }
}

}  // namespace kor::designer
