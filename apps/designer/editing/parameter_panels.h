#pragma once
// ParameterPanels: the boxes, labels, colour swatches and spinners of the ten
// parameter panels, bound to the core's PanelValues. The boxes are the
// working copy of the board's numbers; they enter the board when the design
// is recalculated (Enter in a box, Calculate), which reads, checks and, on a
// failed check, resets the board in the core.

#include <QObject>
#include <QString>
#include <set>
#include <vector>

#include "apps/designer/shell/panel_window.h"
#include "core/designer/panel_values.h"

class QLineEdit;
class QToolButton;
class QPushButton;

namespace kor::designer {

class Mf;

class ParameterPanels : public QObject {
  Q_OBJECT
 public:
  // Fills the content of every panel window of the main window.
  explicit ParameterPanels(Mf& window);

  // Every box from the current board.
  void ShowBoardInPanels();
  // Reads the boxes into the current board: the read messages and the last
  // failing check's message are shown; after a failed check the board is the
  // previous one of its history and the boxes show it. False on a failed
  // check.
  bool ReadPanelsIntoBoard();

  // The current board's curve options changed: the boxes they decide are
  // enabled as the board now says; every text stays as it is.
  void curveOptionsChanged();

  // The end of a station drag: the boxes show the dragged board and are read
  // back, so that a board failing the checks returns to the previous one.
  void endPointDrag();

  // The display options change: the boxes are rewritten in the new form, a
  // box not typed in since it was filled still standing for the board's
  // exact value. Called before the window takes the new option.
  void displayUnitsChanged(int units);
  void midPointDisplayChanged(int display);
  void entryPointDisplayChanged(int display);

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
  void buildPanel(designer::Panel panel, const std::vector<Row>& rows, const char* scaleButton);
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

  Mf& m_window;
  designer::PanelValues m_values;
  std::vector<Binding> m_bindings;
  std::set<PanelWindow*> m_windows;  // the panels built here
};

}  // namespace kor::designer
