// A target that reads one byte past every input it is given, for the
// sanitizer build's check that the replay driver lets AddressSanitizer see
// such a read (a driver that passes a larger buffer hides it).
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  volatile std::uint8_t past = data[size];
  return past == 0 ? 0 : 1;
}
