#pragma once
// DatumChange, "Datum Lines": the positions of the design view's three datum
// lines, the plan datums from the tail and from the nose and the foil datum
// above zero, typed as lengths in any unit. OK takes the three together (a
// box that cannot be read is reported and the window stays open); Cancel
// keeps the lines where they were.

#include <QDialog>
#include <array>
#include <string>

#include "core/designer/datum_positions.h"

class QLineEdit;

namespace kor::designer {

class DesignShell;

class DatumChange : public QDialog {
  Q_OBJECT

 public:
  DatumChange(DesignShell& shell, QWidget* parent = nullptr);

  QLineEdit* datum(int i) const { return m_boxes[static_cast<std::size_t>(i)]; }

  void accept() override;

 private:
  DesignShell& m_shell;
  std::array<QLineEdit*, 3> m_boxes{};
  std::array<std::string, 3> m_shown;
};

// Installs the "DatumLines" command on the shell.
void installDatumCommand(DesignShell& shell);

}  // namespace kor::designer
