#pragma once
// The texture file record and the texture set file (".ttt").
//
// Texture record (little-endian; strings Windows-1252 without terminator):
//   14 "K.O.R. Texture", 2 version 1,
//   4 + L1 Title, 4 + L2 BasicTitle, 4 + L3 FileName,
//   4 Width, 4 Height, 4 CentreX, 4 CentreY (floats),
//   2 Orientation, 2 FromBack (-1 or 0),
//   4 wrap mode, 4 magnification filter, 4 minification filter,
//   1 + 1 + 1 transparent R, G, B, 4 n, n x n x 4 pixels (RGBA).
// Set file: 18 "K.O.R. Texture Set", 2 version 1, 4 + D description,
//   2 count, then that many texture records.
//
// Reading checks every size against the bytes that remain, so a damaged file
// gives an error instead of a huge allocation or a read past its end. The
// numbered errors (Error::code) are those the designer reports:
//   1999 Not a K.O.R. Texture File.          2000 Wrong K.O.R. Texture File version.
//   2001 Not a K.O.R. Texture Set File.      2002 Wrong K.O.R. Texture Set File version.
//   2003 Damaged K.O.R. Texture File. (a size runs past the end of the file,
//        or a Width, Height or centre is NaN, infinite or beyond any board)

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/view3d/opengl_texture.h"
#include "core/view3d/opengl_texture_set.h"

namespace kor::view3d {

enum TextureFileError : int {
  kNotATextureFile = 1999,
  kWrongTextureVersion = 2000,
  kNotATextureSetFile = 2001,
  kWrongTextureSetVersion = 2002,
  kDamagedTextureFile = 2003,
};

// The class that raises an error of this number: "OpenGLTexture" or
// "OpenGLTextureSet".
std::string_view textureErrorSource(int code);

void encodeTexture(const OpenGLTexture& texture, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> encodeTextureSet(const OpenGLTextureSet& set);

// A set read from bytes. A texture whose Title is already in the set is
// skipped and its title listed in duplicateTitles, so the caller can say so.
struct TextureSetReading {
  OpenGLTextureSet set;
  std::vector<std::string> duplicateTitles;
};
Result<TextureSetReading> decodeTextureSet(std::span<const std::uint8_t> bytes);

// Reads a set file into a new set whose FileName is the path. A file that
// cannot be opened gives the file error.
Result<TextureSetReading> readTextureSetFile(const std::filesystem::path& path);

// Writes the set to its FileName through the safe file writer.
Status writeTextureSetFile(const OpenGLTextureSet& set);

}  // namespace kor::view3d
