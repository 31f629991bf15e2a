/*
 * Judges a picture's file name by its extension alone and words the refusal when it does not fit.
 * The extension is upper-cased before the lookup, so board.Png passes just as .PNG does, and the
 * disk is never consulted.
 */
#include "core/designer/picture_file_name.h"

#include <array>
#include <cctype>
#include <string>

namespace kor::designer {
namespace {

// std::toupper is undefined for negative values, which a plain char may hold for non-ASCII bytes,
// hence the cast to unsigned char.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

constexpr std::array<std::string_view, 4> kPictureExtensions = {".BMP", ".PNG", ".JPG", ".JPEG"};
constexpr std::array<std::string_view, 3> kBoardExtensions = {".KV5", ".KV4", ".KVB"};

constexpr std::string_view kPictureNames =
    "a picture is saved under a picture's name, ending in .BMP (or .PNG or .JPG)";

bool oneOf(const std::string& extension, auto const& list) {
  for (const std::string_view e : list) {
    if (extension == e) return true;
  }
  return false;
}

}  // namespace

Status checkPictureFileName(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // A name with no extension, or a bare ".png" (which the library takes as a stem), gives an empty
  // extension and is refused.
  const std::string extension = upper(path.extension().string());
  if (oneOf(extension, kPictureExtensions)) return Ok{};
  const std::string what = oneOf(extension, kBoardExtensions) ? " is the name of a board file"
                                                              : " is not the name of a picture";
  return Error{
      "'" + name + "'" + what + ": " + std::string(kPictureNames) + ". Please choose another name.",
      std::string(kPictureNameTitle)};
}

}  // namespace kor::designer
