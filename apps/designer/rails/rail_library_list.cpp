/*
 * Lists a library's rails with drawn previews and lets one be dragged out. An entry's text is the
 * rail's description, and that text is what selectedRail() returns and what a drag carries.
 */
#include "apps/designer/rails/rail_library_list.h"

#include <QMimeData>
#include <QPixmap>

#include "apps/common/image_canvas.h"
#include "apps/designer/rails/rail_picture.h"
#include "core/rails/rail_pictures.h"

namespace kor::designer {

RailLibraryList::RailLibraryList(QWidget* parent) : QListWidget(parent) {
  setObjectName("LibList");
  setDragEnabled(true);
  setDragDropMode(QAbstractItemView::DragOnly);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setIconSize(kPreviewSize);
  setUniformItemSizes(true);
}

void RailLibraryList::fill(const rails::RailLibrary& library, const rails::RailSection& section,
                           bool antialias) {
  clear();
  // One canvas serves all the previews: each icon gets its own copy of the pixels, so clearing the
  // canvas for the next rail does not touch it.
  kor::qt::ImageCanvas canvas(kPreviewSize);
  for (const rails::RailDescription& rail : library.rails()) {
    canvas.clear(kor::canvas::colors::kWhite);
    rails::drawRailPreview(canvas, section, rail.shape(), antialias);
    addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(canvas.image())),
                                QString::fromStdString(rail.description())));
  }
}

QString RailLibraryList::selectedRail() const {
  const QList<QListWidgetItem*> items = selectedItems();
  return items.isEmpty() ? QString() : items.front()->text();
}

QMimeData* RailLibraryList::mimeData(const QList<QListWidgetItem*>& items) const {
  // With no items the data carries no rail format, and RailPicture ignores such a drop.
  auto* mime = new QMimeData;
  if (!items.isEmpty()) {
    mime->setData(kRailMimeType, items.front()->text().toUtf8());
    mime->setText(items.front()->text());
  }
  return mime;
}

}  // namespace kor::designer
