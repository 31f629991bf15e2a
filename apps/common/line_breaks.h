#pragma once
// The system's texts end their lines with a line feed and a carriage return
// (or the other way round), as their first home showed them. Qt's text boxes
// break the line at each of the two, which would put a blank line after every
// line; a text goes through here before a box shows it.

#include <QString>

namespace kor::qt {

// Each "\n\r" or "\r\n" pair, and each lone "\r", as one "\n".
QString withSingleLineBreaks(const QString& text);

}  // namespace kor::qt
