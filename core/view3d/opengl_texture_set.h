#pragma once
// OpenGLTextureSet: the textures laid on a board, in order, each known by its
// unique Title, with the set's description and the file it lives in.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/view3d/opengl_texture.h"

namespace kor::view3d {

class OpenGLTextureSet {
 public:
  std::filesystem::path FileName;
  std::string description;

  const std::vector<OpenGLTexture>& textures() const { return m_textures; }
  std::size_t size() const { return m_textures.size(); }
  bool empty() const { return m_textures.empty(); }

  // By Title; nullptr when there is none.
  const OpenGLTexture* find(std::string_view title) const;
  OpenGLTexture* find(std::string_view title);

  // Adds the texture under its own Title; false (and nothing added) when the
  // title is taken.
  bool insert(OpenGLTexture texture);
  // Adds the texture titled `description (i)` with the first free i from 1,
  // BasicTitle the description; returns the title given.
  std::string add(OpenGLTexture texture, std::string_view basicTitle);
  bool remove(std::string_view title);
  void clear();

  // Works out every texture's mapping centre on this board (cm from the plan
  // mid station, the model's lengthwise coordinate).
  void placeOn(const board::BoardRecord& board);

 private:
  std::vector<OpenGLTexture> m_textures;
};

// A texture made from a picture file: the bitmap read as a square RGBA image.
// A picture that cannot be read gives the error (the editor then adds a
// texture without pixels, which the model never lays on the board).
Result<OpenGLTexture> textureFromPicture(const std::filesystem::path& picture);

// The set's file in `folder` for a typed set name: the name made into one
// safe file-name component (no folder separators, no characters file systems
// refuse, no leading dots) plus ".ttt". An error when nothing usable is left.
Result<std::filesystem::path> textureSetPath(const std::filesystem::path& folder,
                                             std::string_view name);

}  // namespace kor::view3d
