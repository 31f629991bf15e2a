#pragma once
// Clock texts in the form "hh:mm:ss".

#include <string>

namespace kor::text {

// A duration or time of day in seconds as "hh:mm:ss", rounded to the nearest
// second. It is read as a time of day, so the hours wrap at 24 (a duration of
// 25 hours shows as "01:00:00") and a negative duration counts back from
// midnight. NaN and infinities show "00:00:00".
std::string formatTime(double seconds);

}  // namespace kor::text
