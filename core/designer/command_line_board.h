#pragma once
// The board a designer's command line names.

#include <string>
#include <vector>

namespace kor::designer {

// The board path the command line names: the arguments after the program's
// own joined by blanks and trimmed, without quotes around the whole, made
// absolute against the folder the program was started in and cleaned of
// "." and ".." parts and doubled or trailing separators. Empty when no board
// is named.
std::string commandLineBoard(const std::vector<std::string>& arguments,
                             const std::string& startFolder);

}  // namespace kor::designer
