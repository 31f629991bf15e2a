#pragma once
// Reading .brd text into a BrdDocument, tolerant of what real files hold:
// CRLF line ends, ids not zero-padded, any spacing around the colon, indented
// lines, spaces after commas, TRUE/False, exponents, guide-point blocks, a
// missing closing bracket, unknown ids. What was met and not used is listed in
// the document's notes. Paths in the file (the blank and machine folders) are
// kept nowhere: nothing read from a file is ever opened.
//
// A file without an outline, bottom and deck of at least two knots each, or
// in the encoded "%BRD-1.0x" form, is refused with a message for the user.

#include <string_view>

#include "core/interop/brd_document.h"
#include "core/result.h"

namespace kor::interop {

Result<BrdDocument> readBrd(std::string_view text);

}  // namespace kor::interop
