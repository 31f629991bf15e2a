#pragma once
// The board's closed surface as exported to mesh files (STL, OBJ): the
// station tables of a detail level closed into a mesh, with the header text
// the files carry. One function for the command-line tool and the designer.

#include <cstddef>
#include <string>

#include "core/board/board_record.h"
#include "core/result.h"
#include "core/view3d/triangle_mesh.h"

namespace kor::view3d {

struct ExportMesh {
  TriangleMesh mesh;
  double alongOrigin = 0.0;  // the cm position along the board that z = 0 stands for
  std::size_t stations = 0;
  std::string header;  // "KOR98 board, mm: " + the board's name in ASCII
};

// The error "the board's surface does not close; no mesh written" when the
// mesh is empty or not closed.
Result<ExportMesh> boardExportMesh(const board::BoardRecord& record, int detail);

}  // namespace kor::view3d
