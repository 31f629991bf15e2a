#pragma once
// The catalogue grid's model: one row per listed board of the catalogue
// session, in the session's order, the summary or all columns, the texts
// from the core's cell functions. The rail picture columns carry no text;
// RailDelegate draws them. Sorting is the session's; the model keeps the
// view's selection on the same boards.

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

#include "core/manager/catalogue_session.h"

namespace kor::qt {

class CatalogueModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit CatalogueModel(manager::CatalogueSession& session, QObject* parent = nullptr);

  // Takes the session's rows and view as they are now.
  void reload();
  const manager::CatalogueView& view() const { return m_session.view(); }
  // Shows every row's texts and marks again (after a lock or an edit).
  void rowsChanged();

  // The catalogue row a grid row stands for.
  std::size_t boardRow(int row) const { return m_session.boardRow(row); }
  const manager::BoardFile& board(int row) const { return m_session.board(row); }
  // The grid row of a file, or -1.
  int rowOf(const std::filesystem::path& path) const { return m_session.rowOf(path); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 private:
  manager::CatalogueSession& m_session;
  QIcon m_lock;
  QIcon m_edited;
};

}  // namespace kor::qt
