#pragma once
// Draws the rail section pictures of the detail columns, each scaled to its
// cell. The view asks only for the cells it shows, so scrolling draws the
// visible rows' pictures and no others; paintCount() says how many were drawn.

#include <QStyledItemDelegate>

namespace kor::qt {

class CatalogueModel;

class RailDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  RailDelegate(const CatalogueModel& model, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  long paintCount() const { return m_paints; }

 private:
  const CatalogueModel& m_model;
  mutable long m_paints = 0;
};

}  // namespace kor::qt
