/*
 * Keeps the list of watch points, shows the board's values at each in a grid row and marks them on
 * the design view. refresh() fills the grid and stores each point's position; markView() and
 * pointerMoved() read those positions, so they depend on a refresh after any change of points or
 * board. Point i, grid row i and position i belong together. Adding or removing a point refreshes
 * and then saves, and installWatchWindow() ties the panel to the shell's events.
 */
#include "apps/designer/watch/frm_watch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "apps/designer/editing/view_drawing.h"
#include "apps/designer/shell/design_shell.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/watch/frm_add_watch.h"

namespace kor::designer {
namespace {

// A cell shows `text`: an unchanged cell is left alone, so a refresh that
// changes nothing (an edit elsewhere in the board) repaints nothing.
void showCell(QTableWidget& grid, int row, int column, const std::string& text,
              Qt::Alignment alignment) {
  const QString shown = QString::fromStdString(text);
  if (QTableWidgetItem* item = grid.item(row, column);
      item && item->text() == shown && item->textAlignment() == static_cast<int>(alignment)) {
    return;
  }
  auto* item = new QTableWidgetItem(shown);
  // Leaving out the editable flag makes the cell read-only, while it can still be selected.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment);
  // The table takes ownership of the new item and deletes the one it replaces.
  grid.setItem(row, column, item);
}

}  // namespace

// The points are loaded in the initialiser list, and refresh() comes last because it needs the
// grid and the Remove button to exist.
Frm_Watch::Frm_Watch(DesignShell& shell, QWidget* parent)
    : QWidget(parent), m_shell(shell), m_points(loadWatchPoints(shell.settingsStore())) {
  setObjectName("Frm_WatchForm");
  m_add = new QPushButton("Add Watch", this);
  m_add->setObjectName("Cmd_AddRemove_0");
  m_remove = new QPushButton("Remove Watch", this);
  m_remove->setObjectName("Cmd_AddRemove_1");
  m_grid = new QTableWidget(this);
  m_grid->setObjectName("Grid1");
  m_grid->setColumnCount(4);
  m_grid->setHorizontalHeaderLabels({"", "Width", "Thickness", "Lift"});
  m_grid->verticalHeader()->hide();
  // The label column is as wide as its texts; the values share the rest.
  m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
  m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  m_grid->setWordWrap(false);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  buttons->addWidget(m_add);
  buttons->addWidget(m_remove);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addLayout(buttons);
  layout->addWidget(m_grid, 1);
  setMinimumSize(340, 130);

  connect(m_add, &QPushButton::clicked, this, &Frm_Watch::addWatch);
  connect(m_remove, &QPushButton::clicked, this, &Frm_Watch::removeWatch);
  refresh();
}

void Frm_Watch::showRows() {
  // At least one row under the headings, empty when there is no point.
  const int rows = std::max<int>(1, static_cast<int>(m_points.size()));
  m_grid->setRowCount(rows);
  if (m_points.empty()) {
    // Clears the texts of the last point, which would otherwise stay in row 0 after it was
    // removed.
    for (int column = 0; column < 4; ++column) showCell(*m_grid, 0, column, {}, {});
  }
  m_remove->setEnabled(!m_points.empty());
}

// Recomputes every row and position from the current board. Without a board the rows keep their
// labels with blank values, and m_positions stays empty, so no diamond is drawn and no pointer
// position hits one.
void Frm_Watch::refresh() {
  showRows();
  m_positions.clear();
  board::BoardRecord* board = m_shell.session().currentBoard();
  const auto units = m_shell.displayUnits();
  for (std::size_t i = 0; i < m_points.size(); ++i) {
    const WatchPoint& point = m_points[i];
    WatchRow row = watchRow(point, {}, units);
    if (board) {
      const WatchValues values = watchValues(point, *board, shapeLibraryProbe(*board));
      m_positions.push_back(values.position);
      row = watchRow(point, values, units);
    } else {
      // The row was made from empty values just to get its label; its number texts are dropped
      // here.
      row.width = row.thickness = row.lift = {};
    }
    const int r = static_cast<int>(i);
    showCell(*m_grid, r, 0, row.label, Qt::AlignLeft | Qt::AlignVCenter);
    showCell(*m_grid, r, 1, row.width, Qt::AlignRight | Qt::AlignVCenter);
    showCell(*m_grid, r, 2, row.thickness, Qt::AlignRight | Qt::AlignVCenter);
    showCell(*m_grid, r, 3, row.lift, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void Frm_Watch::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Board edits skip a hidden grid, so its values may be out of date when it appears.
  refresh();
}

void Frm_Watch::markView() {
  if (!m_shell.session().drawsBoard() || m_positions.empty()) return;
  DesignView* view = m_shell.view();
  for (float position : m_positions) {
    drawWatchMarker(view->canvas(), position, m_shell.drawing().scale());
  }
  // Called once, after all the diamonds are on the canvas.
  view->showDrawn();
}

void Frm_Watch::addWatch() {
  Frm_AddWatch dialog(m_shell.prompter(), m_shell.widget());
  if (dialog.exec() != QDialog::Accepted || !dialog.point()) return;
  m_points.push_back(*dialog.point());
  // refresh() must come before markView(), which would otherwise miss the new point's position.
  refresh();
  markView();
  save();
}

void Frm_Watch::removeWatch() {
  const int r = m_grid->currentRow();
  // The current row is -1 when no cell is current. With no points the grid still has its blank row
  // 0, and the upper bound rejects that one: 0 >= 0.
  if (r < 0 || r >= static_cast<int>(m_points.size())) return;
  if (m_shell.prompter().message(
          "Remove Watch Point", "Are you sure that you want to remove this watch point?",
          QMessageBox::Yes | QMessageBox::No, kor::qt::Icon::Question) != QMessageBox::Yes) {
    return;
  }
  m_points.erase(m_points.begin() + r);
  refresh();
  save();
}

// Selects the value cells of each point whose diamond is under the pointer. The first hit clears
// the old selection and becomes the current row, which is the row Remove Watch acts on; further
// hits add to the selection. If points 0 and 2 overlap there, both rows are selected and row 0 is
// current. With no hit the previous selection stays.
void Frm_Watch::pointerMoved(double x, double y) {
  bool first = true;
  for (std::size_t i = 0; i < m_positions.size(); ++i) {
    if (!watchMarkerHit(x, y, m_positions[i], m_shell.drawing().scale())) continue;
    const int r = static_cast<int>(i);
    if (first) {
      m_grid->clearSelection();
      // NoUpdate moves the current cell without touching the selection, which is set separately
      // below.
      m_grid->setCurrentCell(r, 1, QItemSelectionModel::NoUpdate);
      first = false;
    }
    m_grid->setRangeSelected(QTableWidgetSelectionRange(r, 1, r, 3), true);
  }
}

// A failed save is reported, but the change stays in the list and the grid.
void Frm_Watch::save() {
  if (const Status saved = saveWatchPoints(m_shell.settingsStore(), m_points); !saved) {
    m_shell.prompter().message(QString::fromStdString(saved.error().title),
                               QString::fromStdString(saved.error().message), QMessageBox::Ok,
                               kor::qt::Icon::Exclamation);
  }
}

Frm_Watch* installWatchWindow(DesignShell& shell) {
  PanelWindow* panel = shell.panel(PanelId::kWatchWindow);
  QWidget* content = panel->content();
  auto* form = new Frm_Watch(shell, content);
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form);
  panel->adjustSize();
  // The values are refreshed first so that the diamonds are drawn at the positions of the board
  // just redrawn.
  shell.whenRedrawn(form, [form] {
    form->refresh();
    form->markView();
  });
  shell.whenBoardChanges(form, [form] { form->refresh(); });
  // An edit (every rail slider move) reaches the grid while it is seen; a
  // hidden grid is filled when it shows.
  shell.whenBoardEdited(form, [form] {
    if (form->isVisible()) form->refresh();
  });
  shell.whenUnitsChange(form, [form] { form->refresh(); });
  // Passing the form as context ends the connection when the form is destroyed.
  QObject::connect(shell.view(), &DesignView::mouseMoved, form, [&shell, form](QMouseEvent* event) {
    // Rows follow the pointer only while it moves freely; a drag or a held modifier key leaves the
    // selection alone.
    if (event->buttons() != Qt::NoButton || event->modifiers() != Qt::NoModifier) return;
    if (!shell.session().drawsBoard()) return;
    form->pointerMoved(event->position().x(), event->position().y());
  });
  return form;
}

}  // namespace kor::designer
