/*
 * Paints a cell through the base class and, in a rail column, lays a scaled picture of the section
 * over it. Rows are looked up directly in m_model, so the indexes have to come from that model and
 * not from a proxy.
 */
#include "apps/manager/rail_delegate.h"

#include <QPainter>

#include "apps/common/image_canvas.h"
#include "apps/manager/catalogue_model.h"
#include "core/shapelib/draw_rail.h"

namespace kor::qt {

RailDelegate::RailDelegate(const CatalogueModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {}

void RailDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  const auto station = manager::railStationOfColumn(index.column());
  if (!station) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyledItemDelegate::paint(painter, option, index);  // background and selection
  const manager::RailStation& rail =
      m_model.board(index.row()).railStations[static_cast<std::size_t>(*station)];
  const QSize size = option.rect.size() - QSize(2, 2);
  if (!rail.drawable() || size.width() < 4 || size.height() < 4) return;
  ++m_paints;
  ImageCanvas canvas(size);
  canvas.clear();
  // Width fills the cell unless the thickness would overrun its height.
  double scale = size.width() / (1.1 * rail.width);
  // A 112 by 56 cell leaves 110 by 54. A rail 50 wide gets scale 2, but a thickness of 40 would
  // then need 80, so the scale drops to 53 / 42, about 1.26.
  if (rail.thickness * scale > size.height() - 1)
    scale = (size.height() - 1) / (1.05 * rail.thickness);
  canvas.setViewportOrigin(size.width() / 2.0, size.height() - 1);
  shapelib::RDraw(canvas, rail.thickness, rail.width, rail.vAngle, scale, scale, rail.rail, 1);
  painter->drawImage(option.rect.topLeft() + QPoint(1, 1), canvas.image());
}

}  // namespace kor::qt
