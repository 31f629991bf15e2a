#pragma once
// Frm_FoilOpt: the foil options window. It shows which deck and rocker
// segments are flexi curves and which deck and kick angles are variable,
// passes each click through the core's rules, and on OK or Apply writes the
// choices into the current board and brings the panels and segment buttons up
// to date. The foil changes at the next recalculation.

#include <QDialog>
#include <array>

#include "core/designer/curve_options.h"

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace kor::designer {

class DesignShell;

class Frm_FoilOpt : public QDialog {
  Q_OBJECT
 public:
  enum Tab {
    kDeckAnglesTab = 0,
    kRockerAnglesTab = 1,
    kDeckFlexiTab = 2,
    kRockerFlexiTab = 3,
  };

  // Loaded from the current board, showing the given tab.
  explicit Frm_FoilOpt(DesignShell& window, int tab = kDeckAnglesTab);

  const designer::FoilOptions& options() const { return m_options; }
  QTabWidget* tabs() const { return m_tabs; }

  // OK: apply and close. Apply: write into the board and stay open.
  void accept() override;
  void apply();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showOptions();
  void changed();

  DesignShell& m_window;
  designer::FoilOptions m_options;
  QTabWidget* m_tabs = nullptr;
  std::array<QCheckBox*, 10> m_curves{};
  std::array<QCheckBox*, 5> m_deckAngles{};
  std::array<QCheckBox*, 5> m_kickAngles{};
  QPushButton* m_apply = nullptr;
};

}  // namespace kor::designer
