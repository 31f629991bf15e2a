#pragma once
// The "draw" verb of the kor tool: a picture of a board as an SVG file (and,
// through kor-print, as a PNG file).
//   kor draw FILE --plan|--foil|--rail X OUT.svg [--width 1600] [--height 600]
//            [--bevels] [--analysis] [--imperial]
// The plan and foil are fitted as the design view fits them; --rail draws
// the cross-section at X (a length as typed in a box: "90", "36in") scaled
// to the picture. Returns the process exit code.

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/canvas/canvas.h"

namespace kor::tool {

// What a picture is drawn on and how its file's bytes come out: kor writes
// SVG; kor-print, which has Qt's painter, writes PNG with the same verb.
struct PictureFormat {
  std::string_view program;    // "kor" or "kor-print": names the verb in messages
  std::string_view extension;  // "svg", "png": the OUT file in the usage
  std::function<std::unique_ptr<canvas::Canvas>(int width, int height)> makeCanvas;
  std::function<std::string(canvas::Canvas& drawn)> fileBytes;
};

int runDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runDrawCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PictureFormat& format);

}  // namespace kor::tool
