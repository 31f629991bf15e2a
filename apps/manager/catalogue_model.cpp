#include "apps/manager/catalogue_model.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <numeric>

#include "core/manager/natural_order.h"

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

CatalogueModel::CatalogueModel(manager::Catalogue& catalogue, QObject* parent)
    : QAbstractTableModel(parent),
      m_catalogue(catalogue),
      m_lock(lockIcon()),
      m_edited(editedIcon()) {}

void CatalogueModel::reload(const manager::CatalogueView& view) {
  beginResetModel();
  m_view = view;
  m_order.resize(m_catalogue.size());
  std::iota(m_order.begin(), m_order.end(), std::size_t{0});
  endResetModel();
  if (m_sortColumn >= 0 && m_sortColumn < columnCount()) sort(m_sortColumn, m_sortOrder);
}

void CatalogueModel::rowChanged(int row) {
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int CatalogueModel::rowOf(const std::filesystem::path& path) const {
  for (std::size_t r = 0; r < m_order.size(); ++r) {
    if (m_catalogue.board(m_order[r]).path == path) return static_cast<int>(r);
  }
  return -1;
}

int CatalogueModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int CatalogueModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return m_view.detail ? manager::kDetailColumnCount : manager::kSummaryColumnCount;
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const manager::BoardFile& file = board(index.row());
  const bool edited = m_catalogue.editedTexts(file.path) != nullptr;
  if (edited && role == Qt::ToolTipRole && index.column() == manager::kColFileName) {
    return QString("Description or comments changed, not saved yet (Save writes them)");
  }
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    if (manager::railStationOfColumn(index.column())) return {};
    return QString::fromStdString(
        manager::cellText(file, index.column(), m_view, m_catalogue.editedTexts(file.path)));
  }
  if (role == Qt::DecorationRole && index.column() == manager::kColFileName) {
    if (file.readOnly) return m_lock;
    if (edited) return m_edited;
  }
  // A row whose description or comments were changed but not saved shows it.
  if (edited && role == Qt::FontRole) {
    QFont font;
    font.setItalic(true);
    return font;
  }
  if (role == Qt::TextAlignmentRole && manager::sortValue(file, index.column(), m_view)) {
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
  m_sortColumn = column;
  m_sortOrder = order;
  emit layoutAboutToBeChanged();
  const QModelIndexList before = persistentIndexList();
  std::vector<std::size_t> oldOrder = m_order;
  const auto key = [&](std::size_t r) {
    return manager::sortValue(m_catalogue.board(r), column, m_view);
  };
  const auto text = [&](std::size_t r) {
    const auto& file = m_catalogue.board(r);
    return manager::cellText(file, column, m_view, m_catalogue.editedTexts(file.path));
  };
  std::stable_sort(m_order.begin(), m_order.end(), [&](std::size_t a, std::size_t b) {
    const auto ka = key(a), kb = key(b);
    const bool less = ka && kb ? *ka < *kb : manager::naturalLess(text(a), text(b));
    const bool greater = ka && kb ? *kb < *ka : manager::naturalLess(text(b), text(a));
    return order == Qt::AscendingOrder ? less : greater;
  });
  // Keep the selection on the same boards.
  std::vector<int> newRowOf(m_order.size());
  for (std::size_t r = 0; r < m_order.size(); ++r) newRowOf[m_order[r]] = static_cast<int>(r);
  QModelIndexList after;
  for (const QModelIndex& i : before) {
    after.append(index(newRowOf[oldOrder[static_cast<std::size_t>(i.row())]], i.column()));
  }
  changePersistentIndexList(before, after);
  emit layoutChanged();
}

}  // namespace kor::qt
