#pragma once
// Where the designer finds its files. The program folder holds what ships
// with the program (blank boards, help pages, rail libraries); files the
// user writes (the shop logo, libraries) go to the user's data folder, which
// is searched first.

#include <QString>
#include <string>

namespace kor::designer {

// The shipped data folder: $KOR_DATA_DIR, "data" beside the executable, the
// install prefix's share/kor, or the source tree's data folder.
QString programFolder();
// The user's data folder for this program (created on demand by writers).
QString userDataFolder();
// The user's documents folder (the home folder when there is none), where
// the save dialogs start when the board's own folder will not do.
QString documentsFolder();
// A file by name: the user's data folder first, then the program folder;
// empty when neither has it.
QString findProgramFile(const QString& name);

// The name the running user logs in with.
std::string osUserName();

}  // namespace kor::designer
