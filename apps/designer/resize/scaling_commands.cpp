/*
 * Ties each scaling dimension to one menu command and to the panel buttons with the matching
 * object name, so both routes run the same session call and hand its result to the shell's
 * refresh. The resize wizard is a modal dialog and opens only when a board is current. The
 * handlers hold a reference to the shell, which must outlive them.
 */
#include "apps/designer/resize/scaling_commands.h"

#include <QPushButton>
#include <QWidget>

#include "apps/designer/resize/frm_resize_wiz.h"
#include "apps/designer/shell/design_shell.h"

namespace kor::designer {
namespace {

using scaling::ScaleDimension;

void scale(DesignShell& shell, ScaleDimension dimension) {
  shell.refresh(shell.session().scaleBoard(dimension));
}

void openWizard(DesignShell& shell) {
  if (!shell.session().currentBoard()) return;
  Frm_Resize_Wiz wizard(shell);
  wizard.exec();
}

}  // namespace

void installScalingCommands(DesignShell& shell) {
  struct Command {
    const char* menuKey;
    const char* button;
    ScaleDimension dimension;
  };
  static constexpr Command kCommands[] = {
      {"ScaleLength", "ScaleLengths", ScaleDimension::Length},
      {"ScaleWidth", "ScaleWidths", ScaleDimension::Width},
      {"ScaleThickness", "ScaleThickness", ScaleDimension::Thickness},
      {"ScaleRocker", "ScaleLifts", ScaleDimension::Rocker},
  };
  for (const Command& c : kCommands) {
    const ScaleDimension d = c.dimension;
    shell.setCommandHandler(c.menuKey, [&shell, d] { scale(shell, d); });
    // The search covers the buttons that exist now; a panel built after this call would stay
    // unconnected.
    for (QPushButton* button : shell.widget()->findChildren<QPushButton*>(c.button)) {
      QObject::connect(button, &QPushButton::clicked, button, [&shell, d] { scale(shell, d); });
      button->setEnabled(true);
    }
  }
  shell.setCommandHandler("ResizeWizard", [&shell] { openWizard(shell); });
}

}  // namespace kor::designer
