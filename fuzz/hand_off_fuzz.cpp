// What a second designer sends the running one: whatever bytes come, in
// whatever pieces, the paths taken off are the same as from the whole stream,
// framed again they are the bytes that were taken, and no path is longer
// than a path may be. The first byte sets the size of the pieces.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/designer/hand_off_frames.h"
#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kor::fuzzing::require;
  using namespace kor::designer;
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 64;
  const std::string stream(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::string whole = stream;
  const auto all = takeHandOffPaths(whole);

  std::string buffer;
  std::vector<std::string> inPieces;
  bool refused = false;
  for (std::size_t at = 0; at < stream.size() && !refused; at += piece) {
    buffer += stream.substr(at, piece);
    const auto taken = takeHandOffPaths(buffer);
    if (!taken) {
      refused = true;
      break;
    }
    inPieces.insert(inPieces.end(), taken->begin(), taken->end());
  }
  require(refused == !all.has_value());
  if (!all) return 0;
  require(inPieces == *all);
  require(buffer == whole);
  std::string framed;
  for (const std::string& path : *all) {
    require(path.size() <= kMaxHandOffPathBytes);
    framed += frameHandOffPath(path);
  }
  require(framed + whole == stream);
  return 0;
}
