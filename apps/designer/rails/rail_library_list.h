#pragma once
// The rail library's list: one entry per rail, each with a small preview of
// the rail at the section being designed; an entry can be dragged onto the
// rail drawing.

#include <QListWidget>

#include "core/rails/rail_library.h"
#include "core/rails/rail_sections.h"

namespace kor::designer {

class RailLibraryList : public QListWidget {
  Q_OBJECT
 public:
  explicit RailLibraryList(QWidget* parent = nullptr);

  // Fills the list with the library's rails in order, each previewed at the
  // section's size.
  void fill(const rails::RailLibrary& library, const rails::RailSection& section, bool antialias);
  // The selected rail's name, empty when none is selected.
  QString selectedRail() const;

  static constexpr QSize kPreviewSize{72, 28};

 protected:
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

}  // namespace kor::designer
