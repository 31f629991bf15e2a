#pragma once
// The commands that open the curve option windows: "PlanProperties" and the
// tool-bar's "PlanProp" open the plan window, "FoilProperties" the foil
// window, "FoilPropDeck" and "FoilPropRock" the foil window on its deck or
// rocker flexi-curve tab.

namespace kor::designer {

class Mf;

// Installs the handlers on the main window, once, while it is built. Each
// window opens modal without blocking the caller and deletes itself when
// closed.
void installCurveOptionCommands(Mf& window);

}  // namespace kor::designer
