#pragma once
// Where the designer's save dialogs (Save As, Save Picture) start. The
// program's own folder holds the files shipped with it: installed it cannot
// be written, and in a build tree it is the checkout's data. So a save is
// offered the board's own folder when the user may write there and it is not
// the program's, and the user's documents folder otherwise.

#include <filesystem>

namespace kor::designer {

std::filesystem::path offeredSaveFolder(const std::filesystem::path& boardPath,
                                        const std::filesystem::path& programFolder,
                                        const std::filesystem::path& documentsFolder);

// Whether the board is one of the files shipped with the program (a bundled
// blank): Save must not write over it, so it asks for a new name instead.
bool isShippedBoard(const std::filesystem::path& boardPath,
                    const std::filesystem::path& programFolder);

// The file proposed by Save As: the board's file name in the offered folder
// (the board's own path when that folder is the board's).
std::filesystem::path offeredSavePath(const std::filesystem::path& boardPath,
                                      const std::filesystem::path& programFolder,
                                      const std::filesystem::path& documentsFolder);

}  // namespace kor::designer
