/*
 * Rebuilds one board path from the program's arguments by joining, trimming, unquoting and
 * normalising it. It works on the text alone and does not look whether the file exists.
 */
#include "core/designer/command_line_board.h"

#include <filesystem>

namespace kor::designer {

namespace {

std::string trimmed(const std::string& text) {
  constexpr const char* kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::string commandLineBoard(const std::vector<std::string>& arguments,
                             const std::string& startFolder) {
  std::string joined;
  // Starting at 1 leaves out the program's own name; "my" and "board" become "my board", so a path
  // with single blanks works without quotes.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (i > 1) joined += ' ';
    joined += arguments[i];
  }
  std::string path = trimmed(joined);
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
    path = trimmed(path.substr(1, path.size() - 2));
  }
  if (path.empty()) return {};
  const std::filesystem::path given(path);
  std::string clean = (given.is_absolute() ? given : std::filesystem::path(startFolder) / given)
                          .lexically_normal()
                          .string();
  // A folder's trailing separator goes, as it does from every cleaned path.
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean;
}

}  // namespace kor::designer
