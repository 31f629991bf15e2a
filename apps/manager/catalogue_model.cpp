#include "apps/manager/catalogue_model.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <numeric>

#include "core/manager/natural_order.h"

namespace kor::qt {

CatalogueModel::CatalogueModel(manager::Catalogue& catalogue, QObject* parent)
    : QAbstractTableModel(parent),
      m_catalogue(catalogue),
      m_lock(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)) {}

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
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    if (manager::railStationOfColumn(index.column())) return {};
    return QString::fromStdString(
        manager::cellText(file, index.column(), m_view, m_catalogue.editedTexts(file.path)));
  }
  if (role == Qt::DecorationRole && index.column() == manager::kColFileName && file.readOnly) {
    return m_lock;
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
