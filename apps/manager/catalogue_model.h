#pragma once
// The catalogue grid's model: one row per listed board of a core Catalogue,
// the summary or all columns, the texts from the core's cell functions. The
// rail picture columns carry no text; RailDelegate draws them. Sorting keeps
// an order of its own, so the catalogue's rows never move.

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

#include "core/manager/catalogue.h"

namespace kor::qt {

class CatalogueModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CatalogueModel(manager::Catalogue& catalogue, QObject* parent = nullptr);

  // Takes the catalogue as it is now (after a refresh) and the view switches.
  void reload(const manager::CatalogueView& view);
  const manager::CatalogueView& view() const { return m_view; }
  // Shows one row again (after a lock or an edit of its texts).
  void rowChanged(int row);

  // The catalogue row a grid row stands for.
  std::size_t boardRow(int row) const { return m_order.at(static_cast<std::size_t>(row)); }
  const manager::BoardFile& board(int row) const { return m_catalogue.board(boardRow(row)); }
  // The grid row of a file, or -1.
  int rowOf(const std::filesystem::path& path) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  manager::Catalogue& m_catalogue;
  manager::CatalogueView m_view;
  std::vector<std::size_t> m_order;
  int m_sortColumn = -1;
  Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
  QIcon m_lock;
  QIcon m_edited;
};

}  // namespace kor::qt
