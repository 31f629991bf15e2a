#pragma once
// The board scaling commands: Options > Board Scaling's four entries and the
// panels' scale buttons ("Scale Lengths" on both length panels, "Scale
// Widths", "Scale Thickness", "Scale Lifts") ask for a percentage or a
// measurement and scale the current board; the main tool bar's
// "ResizeWizard" opens the resize wizard.

namespace kor::designer {

class DesignShell;

void installScalingCommands(DesignShell& shell);

}  // namespace kor::designer
