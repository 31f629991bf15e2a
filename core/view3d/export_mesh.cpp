/*
 * Samples the board into station tables, joins them into one mesh and returns it with a text
 * header, but only once the mesh has passed the check for a closed, consistently oriented surface.
 */
#include "core/view3d/export_mesh.h"

#include "core/shapelib/board_shape.h"
#include "core/shapelib/shape3d.h"
#include "core/view3d/board_mesh.h"

namespace kor::view3d {

Result<ExportMesh> boardExportMesh(const board::BoardRecord& record, int detail) {
  const shapelib::BoardShape shape(record);
  const shapelib::StationTables tables = shapelib::sampleStations(shape, detail);
  ExportMesh out{boardMesh(tables), tables.origin, tables.xs.size(), {}};
  if (out.mesh.triangles.empty() || !isClosedAndOriented(out.mesh)) {
    return Error{"the board's surface does not close; no mesh written"};
  }
  // The headers keep to ASCII: the board name is Windows-1252 text.
  std::string name = board::getText(record.BoardName);
  for (char& c : name) {
    // One '?' replaces one byte, so the name keeps its length, and line breaks in it cannot split
    // the header.
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
  }
  out.header = "KOR98 board, mm: " + name;
  return out;
}

}  // namespace kor::view3d
