#pragma once
// Frm_AddWatch, "Add Watch": asks for a watch point's direction and distance.
// OK stays disabled until a direction is chosen and a distance typed; a
// distance that cannot be read is reported and the dialog stays open, so a
// typing slip never adds a point at the stern.

#include <QDialog>
#include <optional>

#include "core/designer/watch_points.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kor::qt {
class Prompter;
}

namespace kor::designer {

class Frm_AddWatch : public QDialog {
  Q_OBJECT

 public:
  Frm_AddWatch(kor::qt::Prompter& prompter, QWidget* parent = nullptr);

  // The point after OK; empty after Cancel.
  const std::optional<WatchPoint>& point() const { return m_point; }

  QRadioButton* direction(int index) const { return index == 0 ? m_stern : m_bow; }
  QLineEdit* distance() const { return m_distance; }
  QPushButton* okButton() const { return m_ok; }

  void accept() override;

 private:
  void enableOk();

  kor::qt::Prompter& m_prompter;
  QRadioButton* m_stern;
  QRadioButton* m_bow;
  QLineEdit* m_distance;
  QPushButton* m_ok;
  std::optional<WatchPoint> m_point;
};

}  // namespace kor::designer
