#pragma once
// ParameterPanels: the boxes, labels, colour swatches and spinners of the ten
// parameter panels, bound to the design session's PanelValues. The values are
// the working copy of the board's numbers; they enter the board when the
// session recalculates (Enter in a box, Calculate), which reads, checks and,
// on a failed check, resets the board in the core.

#include <QObject>
#include <QString>
#include <set>
#include <vector>

#include "apps/designer/shell/panel_window.h"
#include "core/designer/command_table.h"
#include "core/designer/panel_values.h"

class QLineEdit;
class QToolButton;
class QPushButton;

namespace kor::designer {

class DesignShell;

class ParameterPanels : public QObject {
  Q_OBJECT
 public:
  // Fills the content of every panel window of the main window.
  ParameterPanels(DesignShell& shell, QObject* parent);

  // Every box from the current board.
  void ShowBoardInPanels();
  // Every box from the session's panel values, which the session's commands
  // keep (a recalculation reads them into the board, a drag refills them from
  // it); nothing while no board is loaded.
  void showValues();
  // Every box emptied: no board is loaded.
  void clear();

  // A box taking the focus selects its whole text, ready to be typed over,
  // and drops the selection when it loses the focus; a press into a panel
  // that is not active recalculates; with no board loaded a key in a box
  // beeps and is swallowed; the window's shortcuts (Ctrl+Z undo, Ctrl+A redo)
  // come before the box's own keys; Up and Down step a box as its spinner.
  bool eventFilter(QObject* watched, QEvent* event) override;

  const designer::PanelValues& values() const { return m_values; }
  // The box's line edit ("Widths" index 2 is the mid width), or nullptr.
  QLineEdit* box(designer::BoxRef ref) const;

 private:
  struct Row;
  // A panel's scaling button: its caption (none: no button) and its command.
  struct ScaleButton {
    const char* caption = nullptr;
    designer::CommandId command = designer::CommandId::ScaleLength;
  };
  void buildPanel(designer::Panel panel, const std::vector<Row>& rows, ScaleButton scaleButton);
  void step(designer::BoxRef ref, int direction);
  PanelWindow* panelWindowOf(QObject* object) const;
  // The user activated a panel: recalculate, the angle panels first
  // forgetting their tangent markers.
  void panelActivated(PanelId id);
  void refreshTexts();
  designer::PanelOptions options() const;

  struct Binding {
    designer::BoxRef ref;
    QLineEdit* edit = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
  };

  DesignShell& m_window;
  designer::PanelValues& m_values;  // the session's
  std::vector<Binding> m_bindings;
  std::set<PanelWindow*> m_windows;  // the panels built here
};

}  // namespace kor::designer
