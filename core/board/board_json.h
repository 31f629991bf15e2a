#pragma once
// The board record as JSON: one object whose keys are the record's field names
// in field order, taken from the codec's field table. Every array element is
// written, used or not; element records are objects with their own field
// names. Text fields lose their right padding (DesignerName ends at its NUL)
// and are converted from Windows-1252 to UTF-8. Singles are written in the
// shortest form that reads back to the same float; a NaN or infinite Single is
// written as null. Integers (flags included) keep their stored value. Scripts
// read this form, so its keys and layout are stable.

#include <string>
#include <string_view>

#include "core/board/board_record.h"
#include "core/result.h"

namespace kor::board {

std::string boardToJson(const BoardRecord& record);

// A record from its JSON form. Every field must be there with its full number
// of elements and nothing else; Integers must be whole numbers in their range,
// Singles numbers in the float range or null (read as NaN; "-0" reads as 0, as
// JSON readers take it for the integer 0). Texts are stored as setText and
// setDesignerName store them (cut to the field width, padded). Errors have
// the title "JSON Error" and name the field, as "BezierKnot[3].X".
Result<BoardRecord> boardFromJson(std::string_view json);

// The pieces, for other JSON writers of board data.
std::string jsonSingle(Single value);
std::string jsonString(std::string_view utf8);

}  // namespace kor::board
