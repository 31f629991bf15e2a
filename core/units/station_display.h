#pragma once
// How the station boxes of the length panels show a station and read it back.
// Stations are positions in cm from the stern; the nose boxes hold the
// distance from the bow, the mid boxes a percentage of the board length or an
// offset from the middle of the board, the entry box a distance from the stern
// or from the bow. Tail and board length boxes show the position itself
// (FormatLength kinds 1 and 2).

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/units/length_format.h"

namespace kor::units {

// The mid point display option (setting "Display of Mid Point").
enum class MidPointDisplay : int { Percent = 0, RelativeToMid = 1 };

// The entry point display option (setting "Display of Entry Point").
enum class EntryPointDisplay : int { RelativeToStern = 0, RelativeToBow = 1 };

// Which board a mid box belongs to: the plan (outline) or the foil (rocker).
enum class MidStation : int { Plan = 0, Foil = 1 };

// Nose box (plan or foil): shows boardLength - nosePosition; reads back
// boardLength - the typed distance.
std::string FormatNoseBox(DisplayUnits units, double nosePosition, double boardLength);
Result<float> ParseNoseBox(std::string_view text, double boardLength);

// Mid box: in percent mode the position as a percentage of the board length,
// in relative mode position - boardLength / 2 as a short length. Reads back as
// a position from the stern in either mode: "50%" is the middle, a length
// without "%" an offset from the middle.
std::string FormatMidBox(DisplayUnits units, MidPointDisplay mode, MidStation station,
                         double midPosition, double boardLength);
Result<float> ParseMidBox(std::string_view text, MidStation station, double boardLength);

// Entry box (foil): the entry position from the stern, or foilLength - position
// when shown relative to the bow.
std::string FormatEntryBox(DisplayUnits units, EntryPointDisplay mode, double entryPosition,
                           double foilLength);
Result<float> ParseEntryBox(std::string_view text, EntryPointDisplay mode, double foilLength);

}  // namespace kor::units
