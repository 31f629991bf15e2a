/*
 * Edits a board's comment and its nine ratings in a dialog that works on its own widgets until OK.
 * The constructor fills them from the current board; moving a slider updates its gauge and the
 * overall gauges, and typing passes through the capacity check. Only accept writes to the board,
 * storing comment and ratings together, so Cancel leaves the board as it was.
 */
#include "apps/designer/comments/frm_comments.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include "apps/designer/shell/design_shell.h"
#include "core/designer/design_session.h"

namespace kor::designer {
namespace {

// Name k labels overall gauge k, which showOverall fills from result k of overallPerformance, so
// the orders must match.
constexpr const char* kOverallNames[] = {"Overall Wave Performance", "Overall Slalom Performance",
                                         "Speed Sailing Performance",
                                         "Overall Surfing Performance"};

QProgressBar* gauge(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setRange(0, 100);
  bar->setTextVisible(true);
  bar->setFormat("%v");
  return bar;
}

}  // namespace

// The target is fixed here and used again in accept, so the edit does not depend on which board is
// current by then. Without a current board the widgets start from a zeroed record.
Frm_Comments::Frm_Comments(DesignShell& shell, QWidget* parent)
    : QDialog(parent), m_shell(shell), m_target(shell.session().currentTarget()) {
  setObjectName("Comments");
  setWindowTitle("Comments Section");
  const board::BoardList::Slot* slot = shell.session().boards().current();
  const board::BoardRecord record = slot != nullptr ? slot->record : board::zeroedRecord();
  const Ratings ratings = boardRatings(record);

  auto* tabs = new QTabWidget(this);
  m_comment = new QPlainTextEdit(QString::fromStdString(board::getText(record.CommentText)));
  m_comment->setObjectName("CommentText");
  m_counter = new QLabel;
  m_counter->setObjectName("CommentCounter");
  auto* commentPage = new QWidget;
  auto* commentLayout = new QVBoxLayout(commentPage);
  commentLayout->addWidget(m_comment, 1);
  commentLayout->addWidget(m_counter, 0, Qt::AlignRight);
  tabs->addTab(commentPage, "Comments");
  connect(m_comment, &QPlainTextEdit::textChanged, this, &Frm_Comments::holdCommentToCapacity);
  // The text was set before the signal was connected, so this call fills the counter for the first
  // time and trims a loaded comment that is too long.
  holdCommentToCapacity();

  // Each number is a rating's index into the names, sliders, gauges and stored ratings alike.
  // Across the two pages every index from 0 to 8 must appear exactly once, because showOverall and
  // accept read the sliders by index without checking for a missing one.
  const auto ratingPage = [&](std::initializer_list<int> which) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (int k : which) {
      const auto i = static_cast<std::size_t>(k);
      auto* slider = new QSlider(Qt::Horizontal, page);
      slider->setObjectName(QString("HScroll1_%1").arg(k));
      slider->setRange(0, 100);
      slider->setPageStep(5);
      slider->setTickInterval(10);
      slider->setTickPosition(QSlider::TicksBelow);
      // The value is set before valueChanged is connected. Otherwise showOverall would run while
      // later sliders and the overall gauges do not exist yet. The gauge therefore needs its own
      // first value below.
      slider->setValue(ratings[i]);
      m_sliders[i] = slider;
      m_gauges[i] = gauge(page);
      m_gauges[i]->setValue(ratings[i]);
      grid->addWidget(new QLabel(QString::fromUtf8(kRatingNames[i].data(),
                                                   static_cast<qsizetype>(kRatingNames[i].size()))),
                      row, 0);
      grid->addWidget(slider, row, 1);
      grid->addWidget(m_gauges[i], row, 2);
      ++row;
      connect(slider, &QSlider::valueChanged, this, [this, i](int value) {
        m_gauges[i]->setValue(value);
        showOverall();
      });
    }
    grid->setRowStretch(row, 1);
    return page;
  };
  tabs->addTab(ratingPage({0, 1, 2, 5, 6, 8}), "General Performance");
  tabs->addTab(ratingPage({3, 4, 7}), "Sailboard Specific Performance");
  auto* overallPage = new QWidget;
  auto* overallGrid = new QGridLayout(overallPage);
  for (int k = 0; k < 4; ++k) {
    m_overall[static_cast<std::size_t>(k)] = gauge(overallPage);
    m_overall[static_cast<std::size_t>(k)]->setObjectName(QString("Waves_%1").arg(k));
    overallGrid->addWidget(new QLabel(kOverallNames[k]), k, 0);
    overallGrid->addWidget(m_overall[static_cast<std::size_t>(k)], k, 1);
  }
  overallGrid->setRowStretch(4, 1);
  tabs->addTab(overallPage, "Overall Performance");

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText("&OK");
  // accept is virtual, so this reaches the override that stores the edits.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addWidget(buttons);
  resize(680, 360);  // all four tabs in view
  // This first calculation has to wait until all the sliders and overall gauges have been made.
  showOverall();
}

void Frm_Comments::holdCommentToCapacity() {
  const auto length = [this] {
    return storedCommentLength(m_comment->toPlainText().toStdString());
  };
  // What was typed or pasted last ends at the cursor: the characters beyond
  // the capacity are taken back from there, so the text before stays whole.
  for (std::size_t stored = length(); stored > kCommentCapacity; stored = length()) {
    QTextCursor cursor = m_comment->textCursor();
    const int excess = static_cast<int>(stored - kCommentCapacity);
    // A cursor too near the start has too little text before it: at position 0 nothing would be
    // removed and the loop would not end. That is where the cursor stands when a comment has just
    // been loaded, so such a text is cut at its end instead.
    if (cursor.position() < excess) cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
    // Removing text emits textChanged, which enters this function again before the next line runs;
    // the loop then measures the text afresh.
    cursor.removeSelectedText();
    m_comment->setTextCursor(cursor);
  }
  m_counter->setText(QString("%1 of %2 characters").arg(length()).arg(kCommentCapacity));
}

// The overall values come from the sliders' present positions, not from the board, so they preview
// ratings that have not been stored.
void Frm_Comments::showOverall() {
  Ratings ratings{};
  for (int k = 0; k < kRatingCount; ++k) {
    ratings[static_cast<std::size_t>(k)] = m_sliders[static_cast<std::size_t>(k)]->value();
  }
  const auto overall = overallPerformance(ratings);
  for (std::size_t k = 0; k < overall.size(); ++k) m_overall[k]->setValue(overall[k]);
}

void Frm_Comments::accept() {
  Ratings ratings{};
  for (int k = 0; k < kRatingCount; ++k) {
    ratings[static_cast<std::size_t>(k)] = m_sliders[static_cast<std::size_t>(k)]->value();
  }
  const std::string comment = m_comment->toPlainText().toStdString();
  // One edit of the board the window was opened on, wherever it now is.
  m_shell.refresh(m_shell.session().editBoard(
      m_target, [&](board::BoardRecord& board) { storeComments(board, comment, ratings); }));
  QDialog::accept();
}

// The handler keeps a reference to the shell, which must outlive it. exec blocks until the dialog
// closes, so the form can live on the stack.
void installCommentsCommand(DesignShell& shell) {
  shell.setCommandHandler(CommandId::Comments, [&shell] {
    if (shell.session().currentBoard() == nullptr) return;
    Frm_Comments form(shell, shell.widget());
    form.exec();
  });
}

}  // namespace kor::designer
