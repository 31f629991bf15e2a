#pragma once
// Frm_Watch, the "Watch Window" panel: the watch points with the current
// board's width, thickness and lift at each, refreshed after every redraw,
// a diamond on the design view's centre line for each point, and the point's
// row selected while the pointer rests on its diamond. The points come from
// the designer's settings and are written back after every change.

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/designer/watch_points.h"

class QMouseEvent;
class QShowEvent;
class QPushButton;
class QTableWidget;

namespace kor::designer {

class DesignShell;

class Frm_Watch : public QWidget {
  Q_OBJECT

 public:
  Frm_Watch(DesignShell& shell, QWidget* parent = nullptr);

  const std::vector<WatchPoint>& points() const { return m_points; }
  QTableWidget* grid() const { return m_grid; }
  QPushButton* addButton() const { return m_add; }
  QPushButton* removeButton() const { return m_remove; }

  // Fills the grid from the current board.
  void refresh();
  // Draws a diamond for each point on the design view, when it shows the
  // board; after a redraw, over the new picture.
  void markView();
  // Add Watch: asks for a point (the dialog), adds it, refreshes and saves.
  void addWatch();
  // Remove Watch: after the confirmation removes the point of the grid's
  // current row; with no point in that row nothing happens.
  void removeWatch();
  // The pointer at (x, y) on the design view: the rows of the points under it
  // are selected.
  void pointerMoved(double x, double y);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showRows();
  void save();

  DesignShell& m_shell;
  std::vector<WatchPoint> m_points;
  std::vector<float> m_positions;  // each point's station at the last refresh
  QPushButton* m_add;
  QPushButton* m_remove;
  QTableWidget* m_grid;
};

// Puts the watch window into its panel, loads its points and hooks it to the
// redraws and the pointer over the design view.
Frm_Watch* installWatchWindow(DesignShell& shell);

}  // namespace kor::designer
