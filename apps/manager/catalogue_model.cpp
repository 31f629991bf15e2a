/*
 * Serves the catalogue session to a Qt table view without keeping rows of its own: counts, texts,
 * marks and order are read from m_session whenever the view asks. Whoever changes the session must
 * therefore tell the model, with reload() when rows or columns come and go, and with rowsChanged()
 * when only what the cells show has changed. sort() lets the session reorder itself and then moves
 * the view's persistent indexes to the new rows.
 */
#include "apps/manager/catalogue_model.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace kor::qt {
namespace {

// A small padlock: the file is read-only.
QIcon lockIcon() {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(90, 90, 90), 2));
  painter.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half of the ellipse;
  // it ends at y = 6, where the two straight legs begin.
  painter.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
  painter.drawLine(QPointF(4.5, 6), QPointF(4.5, 8));
  painter.drawLine(QPointF(11.5, 6), QPointF(11.5, 8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 150, 30));
  painter.drawRoundedRect(QRectF(2.5, 7.5, 11, 8), 1.5, 1.5);
  painter.setBrush(QColor(60, 40, 10));
  painter.drawEllipse(QPointF(8, 11), 1.3, 1.3);
  return QIcon(picture);
}

// A pencil: the row holds texts not saved yet.
QIcon editedIcon() {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(30, 90, 200), 3, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(4, 12), QPointF(12.5, 3.5));
  painter.setPen(QPen(QColor(40, 40, 40), 1.5));
  painter.drawLine(QPointF(2.5, 13.5), QPointF(4, 12));
  return QIcon(picture);
}

}  // namespace

CatalogueModel::CatalogueModel(manager::CatalogueSession& session, QObject* parent)
    : QAbstractTableModel(parent), m_session(session), m_lock(lockIcon()), m_edited(editedIcon()) {}

// The reset has nothing between its two calls because the rows live in the session; views drop
// their selection and ask for the counts again.
void CatalogueModel::reload() {
  beginResetModel();
  endResetModel();
}

void CatalogueModel::rowsChanged() {
  // With no rows the last index would have row -1 and be invalid, so nothing is sent.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int CatalogueModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_session.rowCount();
}

int CatalogueModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return view().detail ? manager::kDetailColumnCount : manager::kSummaryColumnCount;
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const manager::BoardFile& file = board(index.row());
  const bool edited = m_session.catalogue().editedTexts(file.path) != nullptr;
  // Tested before the general tool tip below, which would otherwise answer with the cell's text.
  if (edited && role == Qt::ToolTipRole && index.column() == manager::kColFileName) {
    return QString("Description or comments changed, not saved yet (Save writes them)");
  }
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    if (manager::railStationOfColumn(index.column())) return {};
    return QString::fromStdString(m_session.cellText(index.row(), index.column()));
  }
  if (role == Qt::DecorationRole && index.column() == manager::kColFileName) {
    // The lock wins over the pencil; a read-only row with unsaved texts still shows them by its
    // italics.
    if (file.readOnly) return m_lock;
    if (edited) return m_edited;
  }
  // A row whose description or comments were changed but not saved shows it.
  if (edited && role == Qt::FontRole) {
    QFont font;
    font.setItalic(true);
    return font;
  }
  if (role == Qt::TextAlignmentRole && manager::sortValue(file, index.column(), view())) {
    return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return QString::fromUtf8(manager::columnTitle(section).data(),
                           static_cast<qsizetype>(manager::columnTitle(section).size()));
}

void CatalogueModel::sort(int column, Qt::SortOrder order) {
  emit layoutAboutToBeChanged();
  const QModelIndexList before = persistentIndexList();
  std::vector<std::size_t> oldRows;
  // Must be read before sortBy(), since boardRow() answers by the order in force.
  for (const QModelIndex& i : before) oldRows.push_back(boardRow(i.row()));
  (void)m_session.sortBy({column, order == Qt::DescendingOrder});
  // Keep the selection on the same boards.
  std::vector<int> newRowOf(m_session.catalogue().size());
  // Inverts boardRow(): if the grid now shows catalogue rows 2, 0, 1, newRowOf becomes 1, 2, 0,
  // and a selection on catalogue row 0 moves to grid row 1.
  for (int r = 0; r < rowCount(); ++r) newRowOf[boardRow(r)] = r;
  QModelIndexList after;
  for (qsizetype k = 0; k < before.size(); ++k) {
    after.append(index(newRowOf[oldRows[static_cast<std::size_t>(k)]], before[k].column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged();
}

}  // namespace kor::qt
