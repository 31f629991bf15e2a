/*
 * Edits a private copy of the current board's plan options, which reaches the board only through
 * apply(), called by the Apply button and by accept(). A click on a curve box passes through
 * clickPlanCurve and then redraws the boxes from m_options. The two angle boxes only store their
 * own state.
 */
#include "apps/designer/options/frm_plan_opt.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "apps/designer/options/option_widgets.h"
#include "apps/designer/shell/design_shell.h"
#include "core/designer/design_session.h"

namespace kor::designer {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

Frm_PlanOpt::Frm_PlanOpt(DesignShell& window, int tab)
    : QDialog(window.widget()), m_window(window) {
  setObjectName("Frm_PlanOpt");
  setWindowTitle("Plan Shape Properties");
  setWindowModality(Qt::ApplicationModal);
  // With no current board the window shows default options.
  if (const board::BoardList::Slot* slot = m_window.boards().current()) {
    m_options = designer::loadPlanOptions(slot->record);
  }

  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName("TabStrip1");
  m_tabs->setUsesScrollButtons(false);  // every tab in sight
  // List order sets the index k passed to clickPlanCurve and used for PCurves: 3 is "Tail-Mid",
  // named PCurves3.
  const CheckBoxPage curves =
      makeCheckBoxPage({"Stern-Tail", "Winger1", "Winger2", "Tail-Mid", "Mid-Nose", "Nose-Bow"},
                       {"PCurves0", "PCurves1", "PCurves2", "PCurves3", "PCurves4", "PCurves5"});
  const CheckBoxPage angles =
      makeCheckBoxPage({"Variable Nose Angle", "Variable Bow Angle"}, {"VarNoseAng", "VarBowAng"});
  m_tabs->addTab(curves.page, "Plan Curves");
  m_tabs->addTab(angles.page, "Nose Curve Angles");
  for (int k = 0; k < 6; ++k) {
    QCheckBox* box = curves.boxes[at(k)];
    m_curves[at(k)] = box;
    connect(box, &QCheckBox::clicked, this, [this, k](bool checked) {
      designer::clickPlanCurve(m_options, k, checked);
      showOptions();
    });
  }
  m_varNose = angles.boxes[0];
  m_varBow = angles.boxes[1];
  // No redraw is needed here: the click has already changed the one box concerned.
  connect(m_varNose, &QCheckBox::clicked, this,
          [this](bool checked) { m_options.VarNoseAng.checked = checked; });
  connect(m_varBow, &QCheckBox::clicked, this,
          [this](bool checked) { m_options.VarBowAng.checked = checked; });

  // The prefix is followed by the button's index, so OK, Cancel and Apply are named OK0, OK1 and
  // OK2.
  const DialogButtons buttons = makeDialogButtons(*this, "OK");
  connect(buttons.buttons[0], &QPushButton::clicked, this, &Frm_PlanOpt::accept);
  connect(buttons.buttons[2], &QPushButton::clicked, this, &Frm_PlanOpt::apply);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addLayout(buttons.row);
  setMinimumWidth(320);

  showOptions();
  // Any value other than the angles tab opens the curves tab.
  m_tabs->setCurrentIndex(tab == kNoseCurveAnglesTab ? kNoseCurveAnglesTab : kPlanCurvesTab);
}

void Frm_PlanOpt::showOptions() {
  for (int k = 0; k < 6; ++k) showOptionBox(m_curves[at(k)], m_options.PCurves[at(k)]);
  showOptionBox(m_varNose, m_options.VarNoseAng);
  showOptionBox(m_varBow, m_options.VarBowAng);
}

void Frm_PlanOpt::apply() {
  // The wingers panel is placed only after refresh() reports success, so it follows the options
  // just applied.
  if (!m_window.refresh(m_window.session().applyPlanOptions(m_options))) return;
  m_window.placeWingersPanel();
}

void Frm_PlanOpt::accept() {
  apply();
  QDialog::accept();
}

// Runs each time the window is shown, so a window shown again is centred again.
void Frm_PlanOpt::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  centreOnScreen(*this);
}

}  // namespace kor::designer
