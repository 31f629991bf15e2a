#pragma once
// The one way every printout writes when it was printed: the local date and
// time as "YYYY-MM-DD HH:MM:SS", the form the file manager's grid shows a
// file's last save in, which reads the same in every country.

#include <ctime>
#include <string>

namespace kor::printing {

std::string printedTime(const std::tm& local);
// The local time now.
std::string printedTimeNow();

}  // namespace kor::printing
