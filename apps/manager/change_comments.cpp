/*
 * Builds a two-field dialog around its own copy of a file's path. OK passes the path and both
 * texts to the callback and then closes; Cancel closes without calling it.
 */
#include "apps/manager/change_comments.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/manager/file_operations.h"

namespace kor::qt {

ChangeComments::ChangeComments(std::filesystem::path file, const manager::GridTexts& texts,
                               Apply apply, QWidget* parent)
    : QDialog(parent), m_file(std::move(file)), m_apply(std::move(apply)) {
  setWindowTitle("Change Comments");
  // Closing deletes the dialog, so it has to be created with new, and a pointer kept by the caller
  // is dead afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  m_description = new QLineEdit(QString::fromStdString(texts.description), this);
  m_description->setMaxLength(static_cast<int>(manager::kDescriptionWidth));
  m_comments = new QLineEdit(QString::fromStdString(texts.comments), this);
  m_comments->setMaxLength(static_cast<int>(manager::kCommentsWidth));
  m_comments->setMinimumWidth(420);
  m_ok = new QPushButton("OK", this);
  m_ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);

  auto* form = new QFormLayout;
  // Reads m_file because the parameter was moved from in the initialiser list.
  form->addRow(new QLabel(QString::fromStdString(m_file.filename().string()), this));
  form->addRow("Description", m_description);
  form->addRow("Comments", m_comments);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);

  connect(m_ok, &QPushButton::clicked, this, [this] {
    m_apply(m_file, {m_description->text().toStdString(), m_comments->text().toStdString()});
    close();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace kor::qt
