#pragma once
// UTF-8 encoding of one code point, shared by the code page conversion and
// the JSON reader.

#include <string>

namespace kor::text {

void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace kor::text
