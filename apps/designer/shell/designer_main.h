#pragma once
// The designer's start: settings, the one-instance rule, the start-up
// window, the main window, and the board named on the command line.

#include <QString>
#include <QStringList>

namespace kor::designer {

// The board path the command line names: the arguments joined by blanks and
// trimmed, without quotes around the whole, made absolute against the
// folder the program was started in. Empty when no board is named.
QString commandLineBoard(const QStringList& arguments, const QString& startFolder);

// Program entry.
int Main(int argc, char** argv);

}  // namespace kor::designer
