#pragma once
// The "thumbnail" verb of kor-print: a small picture of a board file, its
// plan above its foil, for a desktop's file manager to show as the file's
// icon. The desktop's thumbnailer entry calls it with the size it wants:
//   kor-print thumbnail FILE OUT.png [--size 256]
// The picture is --size pixels wide and less high. Needs a QGuiApplication.
// Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runThumbnailCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
