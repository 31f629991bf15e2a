#pragma once
// The words a second designer sends the running one: each board path as a
// 4-byte big-endian length and then its UTF-8 bytes, so that any character,
// a line break included, travels whole. The running designer reads what has
// come so far and takes off the whole paths at its front.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kor::designer {

// A path longer than this is no file name: a length above it means the
// bytes are not ours, and the connection is closed.
inline constexpr std::uint32_t kMaxHandOffPathBytes = 1u << 16;

// One path as it is sent.
std::string frameHandOffPath(std::string_view utf8);

// The whole paths at the front of `buffer`, taken off it (a path still on
// its way stays); nullopt when a length is beyond any path's.
std::optional<std::vector<std::string>> takeHandOffPaths(std::string& buffer);

}  // namespace kor::designer
