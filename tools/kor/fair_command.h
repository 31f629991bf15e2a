#pragma once
// The "fair" verb of the kor tool: how fair a board's curves are, as a shaper
// checks them with curvature combs.
//   kor fair FILE [--json]
// For the outline, the deck and the rocker: the largest ratio of the
// curvatures either side of a station, the largest dip inside the convex hull
// (outline and rocker), the largest overshoot past a station and the largest
// kink where a flexi curve meets its neighbour. The combs themselves are drawn
// by "kor draw --plan|--foil --analysis". Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runFairCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
