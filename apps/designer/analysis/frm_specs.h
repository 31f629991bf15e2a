#pragma once
// The "Specs" window: the current board's datasheet and station values in
// the display units, kept up to date as the board is edited, switched or the
// units change; with a board to compare with (Boards > Compare With), that
// board's values, the differences and the largest distances between their
// curves beside them. Copy puts the table on the clipboard as tab-separated
// text for a spreadsheet.

#include <QWidget>

class QLabel;
class QTableWidget;

namespace kor::designer {

class Mf;

class Frm_Specs : public QWidget {
  Q_OBJECT
 public:
  explicit Frm_Specs(Mf& window);

  QTableWidget* table() const { return m_table; }
  // Fills the table again from the session.
  void showBoards();
  // The table as the clipboard gets it.
  QString tableText() const;

 private:
  Mf& m_window;
  QLabel* m_caption;
  QTableWidget* m_table;
};

}  // namespace kor::designer
