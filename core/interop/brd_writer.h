#pragma once
// Writing a BrdDocument as .brd text in the strict form every reader of the
// format takes: two-digit ids, exactly "pNN : value", no indentation, no
// spaces inside brackets, lowercase true/false, '.' as the decimal point
// whatever the locale, every group closed, only the standard ids. Empty
// strings are left out.

#include <string>

#include "core/interop/brd_document.h"

namespace kor::interop {

std::string writeBrd(const BrdDocument& document);

// A number as the file writes it: fixed notation, at most five decimals,
// trailing zeros dropped, never "-0".
std::string formatBrdNumber(double value);

}  // namespace kor::interop
