#pragma once
// The designer's shape analysis: the main tool bar's "Shape" button enters
// the "Shape Analysis" mode, which shows the chart window Frm_Chart in the
// design view's place and the tool bar ToolbarShape: the chart kind (volume
// distribution, area distribution, weights, volume proportions), the boards
// charted (the current one or all loaded), print and return. The chart is
// drawn again when another board becomes current, or when a designer window
// changed the board while the mode lasts.

#include <QObject>
#include <QPointer>

#include "apps/designer/analysis/frm_chart.h"
#include "core/analysis/chart_data.h"

class QAction;

namespace kor::designer {

class DesignShell;

class AnalysisCommands : public QObject {
  Q_OBJECT
 public:
  explicit AnalysisCommands(DesignShell& shell);

  // Enters the analysis mode with the current board, charting its volume
  // distribution unless another kind is already pressed.
  void enterAnalysis();
  // Draws the pressed chart kind for the pressed boards again; an error is
  // shown and leaves the chart as it was. False when nothing was drawn.
  bool RefreshAnalysis();
  Frm_Chart* form() const { return m_form; }
  // Asks the print dialog's questions with the "Shape Analysis" settings
  // and prints the chart.
  void printGraph();

 private:
  // The window closed as its mode is left (the shell gives the design view back).
  void closeForm();
  void buildToolbar();
  QAction* addButton(const QString& key, const QString& tip, std::function<void()> handler,
                     bool checkable = false);
  std::optional<analysis::ChartKind> pressedKind() const;
  bool allBoards() const;

  DesignShell& m_shell;
  QPointer<Frm_Chart> m_form;
};

// Installs the commands on the shell; the object lives as long as its window.
AnalysisCommands* installAnalysisCommands(DesignShell& shell);

}  // namespace kor::designer
