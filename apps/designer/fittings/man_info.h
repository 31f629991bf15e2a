#pragma once
// ManInfo, "Board Fixings": the fittings (back and front footstraps, fin
// box, thrusters, deck box), the laminate and patches, and the foam of the
// board that was current when the window opened, on seven tabs. A tab is
// stored when it is left and when the window closes (OK, Esc, close box); only boxes the user
// edited are read back, so visiting tabs changes nothing. Every store that
// changes the board is one step of its Undo history.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "core/designer/board_fittings.h"
#include "core/designer/design_session.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace kor::designer {

class DesignShell;

class ManInfo : public QDialog {
  Q_OBJECT

 public:
  ManInfo(DesignShell& shell, QWidget* parent = nullptr);

  QTabBar* tabs() const { return m_tabs; }
  // The value boxes of the tab in view, from the top (on the glassing tab
  // the four weights, then each patch row's from, to and weight).
  std::vector<QLineEdit*> boxes() const;
  QCheckBox* inUse() const { return m_inUse; }
  QRadioButton* finType(int index) const { return m_finType[static_cast<std::size_t>(index)]; }
  QPushButton* patchSide(int k) const { return m_patchSide[static_cast<std::size_t>(k)]; }
  QPushButton* toeInButton() const { return m_toeIn; }
  QLabel* diagram() const { return m_diagram; }

  // Stores the tab in view; the window closes only when every box could be
  // read.
  void accept() override;
  // Esc and the close box: the tab in view is stored as when it is left;
  // the window stays open while a box cannot be read.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FittingsTab tab() const { return m_tab; }
  std::vector<FittingsField> fieldsOf(FittingsTab tab) const;
  void showTab(FittingsTab tab);
  // Stores the tab in view; false when a box could not be read (its box
  // then shows the board's value again).
  bool storeTab();
  void drawDiagram(int focusedBox);
  void askToeIn();

  DesignShell& m_shell;
  BoardTarget m_target;  // the board the window was opened on
  FittingsTab m_tab = FittingsTab::BackStrap;
  QTabBar* m_tabs;
  QStackedWidget* m_pages;
  std::array<QLabel*, 7> m_fittingLabels{};
  std::array<QLineEdit*, 7> m_fittingBoxes{};
  std::array<QLineEdit*, 4> m_glassBoxes{};
  std::array<std::array<QLineEdit*, 3>, kPatchRows> m_patchBoxes{};
  std::array<QPushButton*, kPatchRows> m_patchSide{};
  std::array<QLineEdit*, 8> m_foamBoxes{};
  QCheckBox* m_inUse;
  std::array<QRadioButton*, 2> m_finType{};
  QPushButton* m_toeIn;
  QLabel* m_diagram;
  // What the tab in view showed when it was filled.
  std::vector<std::string> m_shown;
  bool m_shownInUse = false;
  int m_shownFinType = 0;
  std::array<bool, kPatchRows> m_shownBottom{};
};

// Installs the "Fittings" command on the shell.
void installFittingsCommand(DesignShell& shell);

}  // namespace kor::designer
