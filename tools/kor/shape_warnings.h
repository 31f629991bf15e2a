#pragma once
// What the kor verbs say on stderr about a compiled board: a board that
// fails the checks (it is evaluated as repaired) and the engine's warnings.

#include <ostream>
#include <string>

#include "core/shapelib/board_shape.h"

namespace kor::tool {

inline void reportShapeWarnings(std::ostream& err, const std::string& file,
                                const shapelib::BoardShape& shape) {
  if (const Status status = shape.status(); !status) {
    err << "kor: warning: " << file << ": " << status.error().message
        << " (evaluated as repaired)\n";
  }
  for (const std::string& warning : shape.warningMessages()) {
    err << "kor: warning: " << file << ": " << warning << "\n";
  }
}

}  // namespace kor::tool
