/*
 * Connects five commands to two openers, one for the plan options and one for the foil options.
 * The commands differ only in the window and the tab they ask for, and an opener does nothing when
 * there is no current board.
 */
#include "apps/designer/options/curve_option_commands.h"

#include "apps/designer/options/frm_foil_opt.h"
#include "apps/designer/options/frm_plan_opt.h"
#include "apps/designer/shell/design_shell.h"

namespace kor::designer {

namespace {

void openPlanOptions(DesignShell& window, int tab) {
  if (!window.boards().current()) return;
  // Allocated on the heap because show() returns at once and the window outlives this function;
  // WA_DeleteOnClose then frees it.
  auto* dialog = new Frm_PlanOpt(window, tab);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Whatever the answer, the Wingers panel ends up as the board's wingers
  // say: at its saved place with winger 1 on, closed otherwise.
  QObject::connect(dialog, &QDialog::finished, dialog, [&window] { window.placeWingersPanel(); });
  dialog->show();
}

void openFoilOptions(DesignShell& window, int tab) {
  if (!window.boards().current()) return;
  auto* dialog = new Frm_FoilOpt(window, tab);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}

}  // namespace

// The handlers keep a reference to the shell, so it must outlive them. Both plan commands open the
// same tab.
void installCurveOptionCommands(DesignShell& window) {
  window.setCommandHandler(CommandId::PlanProperties,
                           [&window] { openPlanOptions(window, Frm_PlanOpt::kPlanCurvesTab); });
  window.setCommandHandler(CommandId::PlanProp,
                           [&window] { openPlanOptions(window, Frm_PlanOpt::kPlanCurvesTab); });
  window.setCommandHandler(CommandId::FoilProperties,
                           [&window] { openFoilOptions(window, Frm_FoilOpt::kDeckAnglesTab); });
  window.setCommandHandler(CommandId::FoilPropDeck,
                           [&window] { openFoilOptions(window, Frm_FoilOpt::kDeckFlexiTab); });
  window.setCommandHandler(CommandId::FoilPropRock,
                           [&window] { openFoilOptions(window, Frm_FoilOpt::kRockerFlexiTab); });
}

}  // namespace kor::designer
