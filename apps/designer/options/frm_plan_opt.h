#pragma once
// Frm_PlanOpt: the plan options window. It shows which plan segments are
// flexi curves and whether the nose and bow angles are variable, passes each
// click through the core's rules, and on OK or Apply writes the choices into
// the current board and brings the panels and segment buttons up to date. The
// outline changes at the next recalculation.

#include <QDialog>
#include <array>

#include "core/designer/curve_options.h"

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace kor::designer {

class DesignShell;

class Frm_PlanOpt : public QDialog {
  Q_OBJECT
 public:
  enum Tab { kPlanCurvesTab = 0, kNoseCurveAnglesTab = 1 };

  // Loaded from the current board, showing the given tab.
  explicit Frm_PlanOpt(DesignShell& window, int tab = kPlanCurvesTab);

  const designer::PlanOptions& options() const { return m_options; }
  QTabWidget* tabs() const { return m_tabs; }

  // OK: apply and close. Apply: write into the board and stay open.
  void accept() override;
  void apply();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void showOptions();

  DesignShell& m_window;
  designer::PlanOptions m_options;
  QTabWidget* m_tabs = nullptr;
  std::array<QCheckBox*, 6> m_curves{};
  QCheckBox* m_varNose = nullptr;
  QCheckBox* m_varBow = nullptr;
};

}  // namespace kor::designer
