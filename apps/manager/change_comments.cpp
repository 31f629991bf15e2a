/*
 * Edits one file's description and comments and passes both to the m_apply callback when OK is
 * clicked; Cancel or closing the window drops them. Each change to the comments runs through
 * keepToTheField(), which cuts the text to the field's width and refreshes the counter.
 * eventFilter() turns Enter in the comments box into a click on OK, so both ways of confirming
 * take the same path.
 */
#include "apps/manager/change_comments.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/manager/file_operations.h"

namespace kor::qt {

ChangeComments::ChangeComments(std::filesystem::path file, const manager::GridTexts& texts,
                               Apply apply, QWidget* parent)
    : QDialog(parent), m_file(std::move(file)), m_apply(std::move(apply)) {
  setWindowTitle("Change Comments");
  // Closing deletes the dialog, so it must be created with new and not be used after it has
  // closed.
  setAttribute(Qt::WA_DeleteOnClose);
  m_description = new QLineEdit(QString::fromStdString(texts.description), this);
  m_description->setMaxLength(static_cast<int>(manager::kDescriptionWidth));
  // Several lines high so a whole comment can be read and changed; the file
  // keeps kCommentsWidth characters, which the counter shows.
  m_comments = new QPlainTextEdit(QString::fromStdString(texts.comments), this);
  m_comments->setObjectName("Txt_Comments");
  m_comments->setMinimumWidth(420);
  m_comments->setTabChangesFocus(true);
  m_comments->setFixedHeight(m_comments->fontMetrics().lineSpacing() * 5 + 12);
  m_comments->installEventFilter(this);
  m_counter = new QLabel(this);
  m_counter->setObjectName("Lbl_CommentsCount");
  connect(m_comments, &QPlainTextEdit::textChanged, this, &ChangeComments::keepToTheField);
  // The starting text was set before the connection was made, so the first check and count are
  // done by hand; m_counter must exist by now.
  keepToTheField();
  m_ok = new QPushButton("OK", this);
  m_ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);

  auto* form = new QFormLayout;
  form->addRow(new QLabel(QString::fromStdString(m_file.filename().string()), this));
  form->addRow("Description", m_description);
  form->addRow("Comments", m_comments);
  form->addRow("", m_counter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);

  connect(m_ok, &QPushButton::clicked, this, [this] {
    m_apply(m_file, {m_description->text().toStdString(), m_comments->toPlainText().toStdString()});
    close();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

void ChangeComments::keepToTheField() {
  const auto limit = static_cast<qsizetype>(manager::kCommentsWidth);
  const QString text = m_comments->toPlainText();
  if (text.size() > limit) {
    // Typing or pasting past the field's end is refused, as the file could not keep it.
    QApplication::beep();
    // setPlainText() emits textChanged, which would call this method again from inside itself.
    const QSignalBlocker quiet(m_comments);
    m_comments->setPlainText(text.left(limit));
    // Replacing the text puts the cursor at the start, and typing would go on from there.
    m_comments->moveCursor(QTextCursor::End);
  }
  m_counter->setText(
      QString("%1 of %2 characters").arg(m_comments->toPlainText().size()).arg(limit));
}

bool ChangeComments::eventFilter(QObject* watched, QEvent* event) {
  // The comment is one text in the file: Enter confirms rather than starting a line.
  if (watched == m_comments && event->type() == QEvent::KeyPress) {
    const auto key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      m_ok->click();
      // Returning true keeps the key from the box, which would start a new line.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kor::qt
