/*
 * Shows the three datum positions as texts and, on OK, hands them to the session in one call. The
 * texts first shown are kept in m_shown and passed along with the typed ones when they are read.
 */
#include "apps/designer/options/datum_change.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "apps/designer/shell/design_shell.h"

namespace kor::designer {

DatumChange::DatumChange(DesignShell& shell, QWidget* parent) : QDialog(parent), m_shell(shell) {
  setObjectName("DatumChange");
  setWindowTitle("Datum Lines");
  m_shown = datumTexts(shell.session().display().datums, shell.displayUnits());
  // The index is the meaning: 0 is from the tail, 1 from the nose, 2 above zero. The form rows
  // below and the arrays passed to readDatumPositions() rely on this order.
  for (std::size_t i = 0; i < m_boxes.size(); ++i) {
    m_boxes[i] = new QLineEdit(QString::fromStdString(m_shown[i]), this);
    m_boxes[i]->setObjectName(QString("Datum_%1").arg(i));
  }
  auto* plan = new QGroupBox("Plan Shape", this);
  plan->setObjectName("Frame3D1");
  auto* planForm = new QFormLayout(plan);
  planForm->addRow("From Tail", m_boxes[0]);
  planForm->addRow("From Nose", m_boxes[1]);
  auto* foil = new QGroupBox("Foil Shape", this);
  foil->setObjectName("Frame3D2");
  auto* foilForm = new QFormLayout(foil);
  foilForm->addRow("Above Zero", m_boxes[2]);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText("&OK");
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText("&Cancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(plan);
  layout->addWidget(foil);
  layout->addWidget(buttons);
  // Must come after the layout is filled, as the size hint is worked out from its contents.
  setFixedSize(sizeHint());
}

// All three boxes are read before anything is stored, so one unreadable box leaves every datum
// line unchanged and the typed texts in place for correction.
void DatumChange::accept() {
  std::array<std::string, 3> typed;
  for (std::size_t i = 0; i < typed.size(); ++i) typed[i] = m_boxes[i]->text().toStdString();
  const auto datums = readDatumPositions(typed, m_shown, m_shell.session().display().datums);
  if (!datums) {
    m_shell.prompter().message(QString::fromStdString(datums.error().title),
                               QString::fromStdString(datums.error().message), QMessageBox::Ok,
                               kor::qt::Icon::Exclamation);
    return;
  }
  // The window is closed first; datums is a local copy of the result, so it is still valid for the
  // store and the refresh that follow.
  QDialog::accept();
  m_shell.refresh(m_shell.session().setDatumPositions(*datums));
}

void installDatumCommand(DesignShell& shell) {
  shell.setCommandHandler(CommandId::DatumLines, [&shell] {
    DatumChange form(shell, shell.widget());
    form.exec();
  });
}

}  // namespace kor::designer
