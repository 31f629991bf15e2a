#pragma once
// Numbers as the exchange files write them: fixed decimals, '.' whatever the
// locale, trailing zeros and a bare point dropped, no "-0".

#include <string>

namespace kor::interop {

std::string decimalText(double value, int decimals);

}  // namespace kor::interop
