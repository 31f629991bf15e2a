/*
 * Builds the dialog that asks for a watch point and keeps the result for the caller. Changes to
 * the direction or the distance run enableOk, which decides whether OK can be pressed. Pressing it
 * leads to accept, where the text is actually parsed; the dialog closes with a point only if that
 * succeeds.
 */
#include "apps/designer/watch/frm_add_watch.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "apps/common/prompter.h"

namespace kor::designer {

Frm_AddWatch::Frm_AddWatch(kor::qt::Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter) {
  setObjectName("Frm_AddWatch");
  setWindowTitle("Add Watch");
  m_stern = new QRadioButton("Measured from the &Stern (>>)", this);
  m_stern->setObjectName("Opt_Direction_0");
  m_bow = new QRadioButton("Measured from the &Bow (<<)", this);
  m_bow->setObjectName("Opt_Direction_1");
  m_distance = new QLineEdit(this);
  m_distance->setObjectName("Txt_Distance");
  m_distance->setPlaceholderText("e.g. 12in or 30cm");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_ok = buttons->button(QDialogButtonBox::Ok);
  m_ok->setText("&OK");
  m_ok->setDefault(true);
  buttons->button(QDialogButtonBox::Cancel)->setText("&Cancel");
  // accept is virtual, so this connection reaches the override below and not the base version.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout;
  form->addRow("&Distance", m_distance);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_stern);
  layout->addWidget(m_bow);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Taken once the layout is filled, because the size hint comes from its contents.
  setFixedSize(sizeHint());
  // The distance is what the user came to type: it has the focus on opening.
  // Tab goes on to the directions (the arrow keys move between them, Space
  // chooses one) and the buttons; Enter anywhere presses OK once it is on.
  setTabOrder(m_distance, m_stern);
  setTabOrder(m_stern, m_bow);
  setTabOrder(m_bow, m_ok);
  setTabOrder(m_ok, buttons->button(QDialogButtonBox::Cancel));
  m_distance->setFocus();

  for (QRadioButton* option : {m_stern, m_bow}) {
    connect(option, &QRadioButton::toggled, this, &Frm_AddWatch::enableOk);
  }
  connect(m_distance, &QLineEdit::textChanged, this, &Frm_AddWatch::enableOk);
  enableOk();
}

// Checks just that something was typed, and blanks alone do not count. Whether the distance can be
// read is left to accept.
void Frm_AddWatch::enableOk() {
  m_ok->setEnabled((m_stern->isChecked() || m_bow->isChecked()) &&
                   !m_distance->text().trimmed().isEmpty());
}

void Frm_AddWatch::accept() {
  // accept can also be called directly, without the button, so the condition is tested again.
  if (!m_ok->isEnabled()) return;
  const auto point = readWatchPoint(m_distance->text().toStdString(), m_bow->isChecked());
  if (!point) {
    m_prompter.message(QString::fromStdString(point.error().title),
                       QString::fromStdString(point.error().message), QMessageBox::Ok,
                       kor::qt::Icon::Critical);
    // The rejected text is selected so that typing replaces it.
    m_distance->setFocus();
    m_distance->selectAll();
    return;
  }
  // Stored only after a successful read, so point() stays empty when the dialog is cancelled.
  m_point = *point;
  QDialog::accept();
}

}  // namespace kor::designer
