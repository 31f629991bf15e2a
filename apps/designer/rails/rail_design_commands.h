#pragma once
// The commands that open the rail and V designers: "RailDesigner" (the Change
// menu) and the tool bar's "Rail", "VDesigner" and "VDesign". Each needs a
// board; a designer already open is brought to the front instead.

namespace kor::designer {

class DesignShell;

void installRailDesignCommands(DesignShell& shell);

}  // namespace kor::designer
