#pragma once
// PanelWindow: one of the small child windows of the main window that hold a
// board's numbers (the parameter panels) or the watch points. They live in
// the main window's panel area below the view; their places are kept in
// twips and each is either normal or minimised.

#include <QMdiSubWindow>
#include <QString>

#include "core/settings/designer_settings.h"

namespace kor::designer {

using PanelId = kor::settings::PanelWindow;

enum PanelState : int { kPanelNormal = 0, kPanelMinimised = 1 };

// The window's caption ("Plan Lengths", ...) and object name ("PlanLengths").
QString panelCaption(PanelId id);
QString panelObjectName(PanelId id);

class PanelWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit PanelWindow(PanelId id, QWidget* parent = nullptr);

  PanelId id() const { return m_id; }
  // The panel's own area, which the panel's controls fill.
  QWidget* content() const { return m_content; }

  // Adds the window to the main window's panel area.
  void settleIn(QMdiArea* area);

  int panelState() const { return isMinimized() ? kPanelMinimised : kPanelNormal; }
  void setPanelState(int state);
  // Hides the window, sets it normal, moves its top-left corner to (x, y)
  // twips in the panel area, sets the state and shows it again.
  void place(int state, int xTwips, int yTwips);
  // The normal-state place in twips.
  QPoint placeTwips() const;

 private:
  PanelId m_id;
  QWidget* m_content;
};

}  // namespace kor::designer
