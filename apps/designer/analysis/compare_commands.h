#pragma once
// Comparing the current board with another: Boards > "Compare With" (a
// loaded board, a board file, where to lay it over the current one, None)
// and Boards > "Specs" (the datasheet window, with the compared board beside
// the current one).

class QMenu;

namespace kor::designer {

class Mf;

// Puts the entries at the top of the Boards menu.
void installCompareCommands(Mf& window, QMenu* boardsMenu);

}  // namespace kor::designer
