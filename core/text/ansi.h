#pragma once
// Conversion between UTF-8 (the programs' text) and the single-byte Windows-1252
// code page in which board files, settings and exported files store text.

#include <string>
#include <string_view>

namespace kor::text {

// Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value so
// that every byte string survives a round trip.
std::string fromAnsi(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character the code page cannot hold becomes
// '?'; malformed UTF-8 bytes are taken as Windows-1252 bytes themselves.
std::string toAnsi(std::string_view utf8);

}  // namespace kor::text
