#pragma once
// The quoted volume, weight and price as typed in the converter's boxes. A
// box either holds a number, read as the user meant it, or says it does not:
// a comma may be the decimal point ("32,8") or group thousands ("1,249.50",
// "1.249,50"); text around the number ("abc", "12kg") is refused, never cut
// off as the number at its start would be.

#include <optional>
#include <string>
#include <string_view>

#include "core/converter/web_lists.h"
#include "core/result.h"

namespace kor::converter {

// The number in the text, or nothing when the text is not one number.
// Blanks around it are passed over; a price may begin with "$".
std::optional<double> readQuotedNumber(std::string_view typed, EditableList list);

// The text the box keeps: empty stays empty (the wizard asks about it
// later); a number in the plain form the web file reads ("32.8", "1249.5");
// anything else an error titled "Warning" that names the box and the text.
Result<std::string> quotedNumberText(std::string_view typed, EditableList list);

}  // namespace kor::converter
