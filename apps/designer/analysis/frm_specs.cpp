/*
 * Shows the current board's figures in a tool window, with three sources behind them: the
 * session's current slot, its compare ghost and the display units. Signals from the main window
 * lead to showBoards, which rebuilds the whole table instead of patching cells. Copying takes a
 * separate path: tableText computes the rows again from the session, so the clipboard does not
 * depend on what the widget holds.
 */
#include "apps/designer/analysis/frm_specs.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "apps/designer/shell/main_window.h"
#include "core/analysis/compare_table.h"

namespace kor::designer {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Frm_Specs::Frm_Specs(Mf& window)
    : QWidget(&window, Qt::Tool),
      m_window(window),
      m_caption(new QLabel(this)),
      m_table(new QTableWidget(this)) {
  setObjectName("Specs");
  setWindowTitle("Specs");
  auto* layout = new QVBoxLayout(this);
  m_caption->setWordWrap(true);
  layout->addWidget(m_caption);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->verticalHeader()->hide();
  m_table->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(m_table, 1);
  auto* buttons = new QHBoxLayout;
  auto* copy = new QPushButton("&Copy", this);
  copy->setToolTip("Copy the table for a spreadsheet");
  auto* close = new QPushButton("Close", this);
  buttons->addStretch(1);
  buttons->addWidget(copy);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(copy, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(tableText()); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // One handler serves all four signals. A hidden window skips the work, so its table may be stale
  // when it is shown again unless showBoards is called then.
  for (auto signal : {&Mf::currentBoardChanged, &Mf::boardContentChanged, &Mf::designRedrawn,
                      &Mf::displayUnitsChanged}) {
    connect(&window, signal, this, [this] {
      if (isVisible()) showBoards();
    });
  }
  resize(560, 640);
  showBoards();
}

// Without a current slot the table is left with no rows and only the caption speaks. A ghost
// counts as a comparison only when there is also a current board to set it against.
void Frm_Specs::showBoards() {
  const board::BoardList::Slot* slot = m_window.boards().current();
  const CompareGhost& ghost = m_window.session().compare();
  const bool comparing = slot && ghost.board;
  m_table->clear();
  m_table->setRowCount(0);
  if (!slot) {
    m_caption->setText("No board is open.");
    return;
  }
  // The three texts go into one arg call, which fills all the places in a single pass. Chained
  // calls would replace a "%2" that happened to be part of a board's name.
  m_caption->setText(comparing
                         ? QString("%1 compared with %2, laid over it at the %3.")
                               .arg(text(boardDisplayName(slot->record, {})), text(ghost.name),
                                    ghost.align == analysis::CompareAlign::Widest
                                        ? QString("widest point")
                                        : text(std::string(analysis::alignName(ghost.align))))
                         : text(boardDisplayName(slot->record, {})));
  const auto rows = analysis::compareTable(slot->record, comparing ? &*ghost.board : nullptr,
                                           ghost.align, m_window.displayUnits());
  const QStringList headings = comparing
                                   ? QStringList{"Figure", "This board", "Compared", "Difference"}
                                   : QStringList{"Figure", "This board"};
  m_table->setColumnCount(static_cast<int>(headings.size()));
  m_table->setHorizontalHeaderLabels(headings);
  m_table->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const analysis::CompareTableRow& row = rows[static_cast<std::size_t>(r)];
    const std::string cells[] = {row.label, row.current, row.compared, row.difference};
    // The column count set above is 2 or 4, so without a comparison only the first two of the four
    // cells are read. It must never exceed the size of cells.
    for (int c = 0; c < m_table->columnCount(); ++c) {
      auto* item = new QTableWidgetItem(text(cells[c]));
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (row.heading) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      m_table->setItem(r, c, item);
    }
  }
  m_table->resizeColumnsToContents();
}

// With no board open the result is an empty string, and Copy then sets the clipboard to that.
QString Frm_Specs::tableText() const {
  const board::BoardList::Slot* slot = m_window.boards().current();
  if (!slot) return {};
  const CompareGhost& ghost = m_window.session().compare();
  const auto rows = analysis::compareTable(slot->record, ghost.board ? &*ghost.board : nullptr,
                                           ghost.align, m_window.displayUnits());
  return text(analysis::compareTableText(rows, ghost.board.has_value()));
}

}  // namespace kor::designer
