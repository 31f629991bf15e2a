/*
 * Connects the two designer commands to their windows. Both go through one template, which does
 * nothing without a current board and keeps one visible window of each type.
 */
#include "apps/designer/rails/rail_design_commands.h"

#include <QWidget>

#include "apps/designer/rails/frm_rail_design.h"
#include "apps/designer/rails/frm_v_design.h"
#include "apps/designer/shell/design_shell.h"

namespace kor::designer {
namespace {

template <class Window>
void openWindow(DesignShell& shell) {
  if (!shell.session().currentBoard()) return;
  for (Window* open : shell.widget()->findChildren<Window*>()) {
    // A closed window can remain a child until its deferred deletion runs, so hidden ones are
    // passed over.
    if (open->isVisible()) {
      open->raise();
      open->activateWindow();
      return;
    }
  }
  auto* window = new Window(shell);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

}  // namespace

// The handlers hold the shell by reference, so it must outlive them.
void installRailDesignCommands(DesignShell& shell) {
  shell.setCommandHandler(CommandId::RailDesigner, [&shell] { openWindow<Frm_RailDesign>(shell); });
  shell.setCommandHandler(CommandId::VDesigner, [&shell] { openWindow<Frm_VDesign>(shell); });
}

}  // namespace kor::designer
