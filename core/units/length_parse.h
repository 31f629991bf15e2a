#pragma once
// Typed lengths to centimetres. A length may carry its own unit whatever the
// display units: "6ft 2 1/2in", "74in", "1.88m", "188cm", "1880mm", or a
// percentage of the board length in the mid-station boxes.

#include <string>
#include <string_view>

#include "core/result.h"

namespace kor::units {

// What a box holds, which decides how a typed text is read.
enum class ParseContext : int {
  Long = 1,     // a board length, in cm
  Short = 2,    // any other length, in cm
  PlanMid = 3,  // the plan mid station: position from the stern, cm
  FoilMid = 4,  // the foil mid station: position from the stern, cm
};

// Codes carried in Error::code by the parse errors, one per kind of failure.
inline constexpr int kErrorInvalidArgument = 5;  // "Invalid procedure call or argument"
inline constexpr int kErrorOverflow = 6;         // "Overflow"
inline constexpr int kErrorDivisionByZero = 11;  // "Division by zero"
inline constexpr int kErrorTypeMismatch = 13;    // "Type mismatch"

// A number: blanks around it are ignored; an empty text is 0; "5 1/2", "-5 1/2"
// and "3/4" are fractions (the sign of the whole number applies to the
// fraction too). Otherwise an optional sign, digits with one "." and an
// exponent. The error's message is the short description of the failure:
// "Type mismatch" (not a number), "Division by zero" ("3/0"), "Overflow"
// (beyond single precision, "1e999").
Result<float> ParseNumber(std::string_view text);

// A typed length in centimetres. planLength and foilLength (cm) are the board
// lengths used by the mid contexts: there a number without "%" is measured
// from the middle of the board, and "50%" is half the length from the stern.
// A percentage in a length context gives 0 without an error. Errors carry the
// full message of parseLengthError.
Result<float> ParseLength(std::string_view text, ParseContext context, double planLength = 0,
                          double foilLength = 0);

// As ParseLength, but the error carries only the short description of the
// failure ("Type mismatch", "Overflow", ...), for callers that word their own
// message around it.
Result<float> readLength(std::string_view text, ParseContext context, double planLength = 0,
                         double foilLength = 0);

// The message shown when a typed value cannot be read; errorText is the short
// description of the failure.
Error parseLengthError(std::string_view errorText, int code = 0);

}  // namespace kor::units
