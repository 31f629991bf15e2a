#pragma once
// File names in the order people read them: letters without regard to case,
// runs of digits by their value ("88" before "112"), so a folder lists as a
// shaper expects. Names equal in that reading keep a fixed order by bytes.

#include <string_view>

namespace kor::manager {

bool naturalLess(std::string_view a, std::string_view b);

}  // namespace kor::manager
