#pragma once
// Where texture sets live: the "Textures" folder of the user's data folder
// (where the editor saves) and, after it, that of the program folder (the
// sets shipped with the program).

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/board/board_record.h"
#include "core/files/data_folders.h"
#include "core/view3d/opengl_texture.h"

namespace kor::designer {

class DesignShell;

// The folder the editor saves sets into.
QString userTexturesFolder();
// The folders searched, the user's first.
files::DataFolders texturesFolders(const QString& programFolder);
// The set file of that name, the user's first; empty when none has it or the
// name is not one safe file name.
QString findTextureSet(const QString& programFolder, const QString& name);
// The "*.ttt" names in every folder, each once, sorted.
QStringList textureSetNames(const QString& programFolder);

// The named set's textures placed on the board, for the 3D view. A set that
// is missing gives none; one that fails its checks is reported and gives
// none (the board shows without textures); duplicate titles are reported.
std::vector<view3d::OpenGLTexture> loadTextureSet(DesignShell& shell, const std::string& name,
                                                  const board::BoardRecord& board);

}  // namespace kor::designer
