#pragma once
// The designer's start: settings, the one-instance rule, the start-up
// window, the main window, and the board named on the command line.

#include <QString>
#include <QStringList>

namespace kor::designer {

// The board path the command line names (core/designer/command_line_board.h)
// from the program's arguments.
QString commandLineBoard(const QStringList& arguments, const QString& startFolder);

class Mf;
class SingleInstance;

// Boards handed over by later instances open in the main window, which then
// comes to the front.
void openHandedBoards(SingleInstance& instance, Mf& mainWindow);

// Program entry.
int Main(int argc, char** argv);

}  // namespace kor::designer
