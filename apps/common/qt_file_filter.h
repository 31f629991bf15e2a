#pragma once
// The core's file dialog filters, "Name(*.EXT)|*.EXT|...|", as the Qt file
// dialog takes them: "Name (*.EXT *.ext);;...". Patterns match either letter
// case, and "*.*" (every file) becomes "*", since Linux file names need no dot.

#include <QString>

namespace kor::qt {

QString qtFileFilter(const QString& pairs);

}  // namespace kor::qt
