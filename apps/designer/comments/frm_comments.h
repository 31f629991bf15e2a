#pragma once
// Comments, "Comments Section": the current board's comment and its nine
// performance ratings on four tabs, with the overall figures worked out as
// the sliders move. The comment stops at the 255 characters a board file
// keeps, with a counter below it. OK stores them in the board the window was opened on;
// the typed text and moved sliders stay while the window is open, whatever
// other window is used meanwhile.

#include <QDialog>
#include <array>

#include "core/designer/board_comments.h"
#include "core/designer/design_session.h"

class QLabel;
class QPlainTextEdit;
class QSlider;
class QProgressBar;

namespace kor::designer {

class DesignShell;

class Frm_Comments : public QDialog {
  Q_OBJECT

 public:
  Frm_Comments(DesignShell& shell, QWidget* parent = nullptr);

  QPlainTextEdit* commentBox() const { return m_comment; }
  // "n of 255 characters" below the comment.
  QLabel* commentCounter() const { return m_counter; }
  QSlider* slider(int k) const { return m_sliders[static_cast<std::size_t>(k)]; }
  QProgressBar* overall(int k) const { return m_overall[static_cast<std::size_t>(k)]; }

  void accept() override;

 private:
  void showOverall();
  // Holds the comment to what the board file keeps and shows the count.
  void holdCommentToCapacity();

  DesignShell& m_shell;
  BoardTarget m_target;  // the board the window was opened on
  QPlainTextEdit* m_comment;
  QLabel* m_counter;
  std::array<QSlider*, kRatingCount> m_sliders{};
  std::array<QProgressBar*, kRatingCount> m_gauges{};
  std::array<QProgressBar*, 4> m_overall{};
};

// Installs the "Comments" command on the shell.
void installCommentsCommand(DesignShell& shell);

}  // namespace kor::designer
