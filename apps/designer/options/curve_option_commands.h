#pragma once
// The commands that open the curve option windows: "PlanProperties" and the
// tool-bar's "PlanProp" open the plan window, "FoilProperties" the foil
// window, "FoilPropDeck" and "FoilPropRock" the foil window on its deck or
// rocker flexi-curve tab.

namespace kor::designer {

class DesignShell;

// Installs the handlers on the shell, once, while it is built. Each
// window opens modal without blocking the caller and deletes itself when
// closed.
void installCurveOptionCommands(DesignShell& window);

}  // namespace kor::designer
