#pragma once
// The text form of a SettingsDocument, as an INI file holds it:
//
//   [Section]
//   key=value
//
// Names and values are stored exactly, without trimming. A backslash escapes
// the characters that would otherwise end or split a line, a name or a
// section: "\\" backslash, "\n" line feed, "\r" carriage return, "\0" NUL,
// "\=", "\[", "\]", and a leading "\;" or "\#" (lines that begin with ';' or '#'
// are comments). '/' and every other character stay as they are, so
// "City/Postcode" is written as it reads.
//
// Parsing never fails: lines it cannot read (no '=', an unclosed section
// header, keys before the first section) are skipped, and a later duplicate
// key wins.

#include <string>
#include <string_view>

#include "core/settings/settings_document.h"

namespace kor::settings {

SettingsDocument parseIni(std::string_view text);
std::string formatIni(const SettingsDocument& document);

}  // namespace kor::settings
