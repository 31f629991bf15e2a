// make_textures FOLDER: writes the bundled texture set kor.ttt (the program's
// own logo, drawn by the core) into FOLDER.
#include <iostream>

#include "core/view3d/logo_texture.h"
#include "core/view3d/texture_set_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_textures FOLDER\n";
    return 2;
  }
  kor::view3d::OpenGLTextureSet set = kor::view3d::bundledTextureSet();
  set.FileName = std::filesystem::path(argv[1]) / "kor.ttt";
  const kor::Status written = kor::view3d::writeTextureSetFile(set);
  if (!written) {
    std::cerr << "make_textures: " << set.FileName.string() << ": " << written.error().message
              << "\n";
    return 1;
  }
  return 0;
}
