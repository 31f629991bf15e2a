#include "core/designer/ghost_model.h"

#include "core/view3d/sample_board.h"

namespace kor::designer {

std::optional<view3d::BoardModel> ghostModel(const board::BoardRecord& current,
                                             const shapelib::StationTables& currentTables,
                                             const CompareGhost& ghost, int detail) {
  if (!ghost.board) return std::nullopt;
  const auto tables = view3d::SampleBoard3D(*ghost.board, detail);
  if (!tables) return std::nullopt;
  view3d::BoardModel model = view3d::buildBoardModel(*tables);
  // Each model counts along the board from its own plan mid station: the
  // ghost's position p lies at p - shift on the current board.
  const double shift = ghostShift(current, *ghost.board, ghost.align, false);
  const auto dz = static_cast<float>(tables->origin - currentTables.origin - shift);
  for (view3d::OpenGLVertex& v : model.vertices) v.z += dz;
  return model;
}

}  // namespace kor::designer
