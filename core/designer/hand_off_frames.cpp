/*
 * Turns a path into a length-prefixed frame and splits whole frames off the front of a receive
 * buffer.
 */
#include "core/designer/hand_off_frames.h"

namespace kor::designer {

std::string frameHandOffPath(std::string_view utf8) {
  const auto length = static_cast<std::uint32_t>(utf8.size());
  std::string framed(4, '\0');
  // k counts from the low byte, so a length of 258 becomes the bytes 0, 0, 1, 2.
  for (int k = 0; k < 4; ++k) framed[3 - k] = static_cast<char>((length >> (8 * k)) & 0xff);
  return framed + std::string(utf8);
}

std::optional<std::vector<std::string>> takeHandOffPaths(std::string& buffer) {
  std::vector<std::string> paths;
  std::size_t at = 0;
  while (buffer.size() - at >= 4) {
    std::uint32_t length = 0;
    for (int k = 0; k < 4; ++k) {
      length = (length << 8) | static_cast<unsigned char>(buffer[at + static_cast<std::size_t>(k)]);
    }
    if (length > kMaxHandOffPathBytes) return std::nullopt;
    // Stopping with `at` on the length bytes keeps the unfinished frame whole for the next call.
    if (buffer.size() - at - 4 < length) break;
    paths.push_back(buffer.substr(at + 4, length));
    at += 4 + length;
  }
  buffer.erase(0, at);
  return paths;
}

}  // namespace kor::designer
