#pragma once
// "kor units": reads and shows lengths the way the designer's boxes do.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

// args are the words after "units":
//   parse TEXT [--context N] [--plan-length L] [--foil-length L]
//       prints the length in centimetres (the shortest text that reads back
//       as the same single-precision value);
//   format --units metric|imperial --kind K VALUE [--plan-length L] [--foil-length L]
//       prints the length VALUE (cm) as a box shows it.
// N is 1 long, 2 short (the default), 3 plan mid, 4 foil mid (or those words:
// long, short, plan-mid, foil-mid); K is 1 short, 2 long, 3 plan percent,
// 4 foil percent (or short, long, plan-percent, foil-percent). L is a board
// length, in cm or with its own unit ("240", "7ft 10in").
// Returns 0 on success, 1 when the text or value cannot be read or shown (the
// system's message goes to err), 2 for a usage error.
int runUnitsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
