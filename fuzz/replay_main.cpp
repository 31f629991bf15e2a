// Runs a fuzz target once over every file found in the folders or files given
// on the command line, plus an empty input. Used by ctest when the compiler has
// no libFuzzer, and handy for replaying a crash file.
//
// Each input is handed over in a heap block of exactly its size, as libFuzzer
// does, so that under AddressSanitizer a read one byte past the end is caught
// (a std::vector's spare capacity would hide it).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
void runFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  // new[] of zero bytes still gives a distinct pointer, so an empty file is
  // also passed as a block that may not be read at all.
  const std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size()]);
  if (!bytes.empty()) std::memcpy(exact.get(), bytes.data(), bytes.size());
  LLVMFuzzerTestOneInput(exact.get(), bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerTestOneInput(nullptr, 0);
  int inputs = 1;
  for (int i = 1; i < argc; ++i) {
    std::filesystem::path arg(argv[i]);
    if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(arg)) {
        if (entry.is_regular_file()) {
          runFile(entry.path());
          ++inputs;
        }
      }
    } else if (std::filesystem::is_regular_file(arg)) {
      runFile(arg);
      ++inputs;
    }
  }
  std::cout << "replayed " << inputs << " inputs\n";
  return 0;
}
