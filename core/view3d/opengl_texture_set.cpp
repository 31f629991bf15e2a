/*
 * Keeps textures in order, refusing or renumbering a title already taken as they come in, and
 * prepares pictures and file names for such a set. A picture becomes a texture in
 * textureFromPicture, gets its title in add, and has its mapping centre only once placeOn has run.
 * Adding or removing can invalidate pointers that find returned, because the textures sit in a
 * vector.
 */
#include "core/view3d/opengl_texture_set.h"

#include <algorithm>

#include "core/board/board_indices.h"
#include "core/shapelib/open_bmp.h"

namespace kor::view3d {

const OpenGLTexture* OpenGLTextureSet::find(std::string_view title) const {
  const auto it = std::find_if(m_textures.begin(), m_textures.end(),
                               [&](const OpenGLTexture& t) { return t.Title == title; });
  return it == m_textures.end() ? nullptr : &*it;
}

OpenGLTexture* OpenGLTextureSet::find(std::string_view title) {
  // as_const picks the const overload; without it this function would call itself endlessly.
  // Casting const away is allowed because the set itself is not const here.
  return const_cast<OpenGLTexture*>(std::as_const(*this).find(title));
}

bool OpenGLTextureSet::insert(OpenGLTexture texture) {
  if (find(texture.Title) != nullptr) return false;
  m_textures.push_back(std::move(texture));
  return true;
}

std::string OpenGLTextureSet::add(OpenGLTexture texture, std::string_view basicTitle) {
  texture.BasicTitle = std::string(basicTitle);
  // A gap is filled first: with "Logo (1)" and "Logo (3)" present, the new title is "Logo (2)".
  for (int i = 1;; ++i) {
    texture.Title = std::string(basicTitle) + " (" + std::to_string(i) + ")";
    if (find(texture.Title) == nullptr) break;
  }
  std::string title = texture.Title;
  m_textures.push_back(std::move(texture));
  return title;
}

bool OpenGLTextureSet::remove(std::string_view title) {
  const auto it = std::find_if(m_textures.begin(), m_textures.end(),
                               [&](const OpenGLTexture& t) { return t.Title == title; });
  if (it == m_textures.end()) return false;
  m_textures.erase(it);
  return true;
}

void OpenGLTextureSet::clear() {
  m_textures.clear();
  FileName.clear();
  description.clear();
}

// Reaches only the textures now in the set, so it must run again after one is added or its CentreY
// or FromBack changes.
void OpenGLTextureSet::placeOn(const board::BoardRecord& board) {
  const float planMid = board.PlanPosition[board::kPlanMid];
  const float foilLength = board.FoilPosition[board::kFoilBow];
  for (OpenGLTexture& t : m_textures) t.mappingCentre = mappingCentre(t, planMid, foilLength);
}

Result<OpenGLTexture> textureFromPicture(const std::filesystem::path& picture) {
  std::vector<std::uint8_t> pixels(std::size_t(shapelib::kMaxTextureSide) *
                                   shapelib::kMaxTextureSide * 4);
  const auto side = shapelib::OpenBMP(picture, pixels);
  if (!side) return side.error();
  OpenGLTexture texture;
  texture.FileName = picture.string();
  texture.n = *side;
  // The buffer was sized for the largest side before the real one was known. usable() demands
  // exactly n x n x 4 bytes, so side 64 is cut to 16384.
  pixels.resize(std::size_t(*side) * std::size_t(*side) * 4);
  texture.pixels = std::move(pixels);
  return texture;
}

Result<std::filesystem::path> textureSetPath(const std::filesystem::path& folder,
                                             std::string_view name) {
  std::string safe;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    const bool refused =
        u < 0x20 || u == 0x7f || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    safe.push_back(refused ? '_' : c);
  }
  // No leading dots (hidden files, "." and ".."), no surrounding blanks.
  const auto first = safe.find_first_not_of(" .");
  const auto lastChar = safe.find_last_not_of(' ');
  if (first == std::string::npos) {
    return Error{"Please enter a name for the texture set that can be used as a file name."};
  }
  // For " ..my/set " the slash has become "_" and this leaves "my_set". A name of only dots and
  // blanks has already returned the error.
  safe = safe.substr(first, lastChar - first + 1);
  // Room for the extension within the usual 255-byte limit of a name.
  constexpr std::size_t kLongestName = 200;
  if (safe.size() > kLongestName) safe.resize(kLongestName);
  return folder / std::filesystem::path(safe + ".ttt");
}

}  // namespace kor::view3d
