#pragma once
// The two query commands of the main tool bar: "Measure" reports the board's
// dimensions at a position the user types, "Scan" draws a search along the
// rocker line for a lift the user types and reports where it was reached.
// The questions, the arithmetic and the texts are the core's.

namespace kor::designer {

class DesignShell;

void MeasureBoard(DesignShell& window);
void ScanRockerLift(DesignShell& window);

// Gives the "Measure" and "Scan" tool-bar buttons their commands.
void installDimensionScans(DesignShell& window);

}  // namespace kor::designer
