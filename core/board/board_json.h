#pragma once
// The board record as JSON: one object whose keys are the record's field names
// in field order. Every array element is written, used or not; element records
// are objects with their own field names. Text fields lose their right padding
// (DesignerName ends at its NUL) and are converted from Windows-1252 to UTF-8.
// Singles are written in the shortest form that reads back to the same float;
// a NaN or infinite Single is written as null. Integers (flags included) keep
// their stored value. Scripts read this form, so its keys and layout are stable.

#include <string>
#include <string_view>

#include "core/board/board_record.h"

namespace kor::board {

std::string boardToJson(const BoardRecord& record);

// The pieces, for other JSON writers of board data.
std::string jsonSingle(Single value);
std::string jsonString(std::string_view utf8);

}  // namespace kor::board
