/*
 * Gives the shell its handlers for the scaling commands. Four share one table and one function, in
 * which the session scales the board and the shell shows the result; the fifth runs the wizard.
 */
#include "apps/designer/resize/scaling_commands.h"

#include "apps/designer/resize/frm_resize_wiz.h"
#include "apps/designer/shell/design_shell.h"

namespace kor::designer {
namespace {

using scaling::ScaleDimension;

void scale(DesignShell& shell, ScaleDimension dimension) {
  shell.refresh(shell.session().scaleBoard(dimension));
}

void openWizard(DesignShell& shell) {
  // The wizard would close itself without a board, but only after appearing briefly.
  if (!shell.session().currentBoard()) return;
  Frm_Resize_Wiz wizard(shell);
  wizard.exec();
}

}  // namespace

void installScalingCommands(DesignShell& shell) {
  // The panels' scaling buttons run the same commands (ParameterPanels).
  struct Command {
    CommandId id;
    ScaleDimension dimension;
  };
  static constexpr Command kScalings[] = {
      {CommandId::ScaleLength, ScaleDimension::Length},
      {CommandId::ScaleWidth, ScaleDimension::Width},
      {CommandId::ScaleThickness, ScaleDimension::Thickness},
      {CommandId::ScaleRocker, ScaleDimension::Rocker},
  };
  for (const Command& c : kScalings) {
    const ScaleDimension d = c.dimension;
    // The dimension is copied, as the loop variable is gone when the handler runs; the shell must
    // outlive its handlers.
    shell.setCommandHandler(c.id, [&shell, d] { scale(shell, d); });
  }
  shell.setCommandHandler(CommandId::ResizeWizard, [&shell] { openWizard(shell); });
}

}  // namespace kor::designer
