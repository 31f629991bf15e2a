/*
 * Gives an empty optional for both figures whatever the board, so callers must handle that.
 */
#include "apps/designer/shell/board_figures.h"

namespace kor::designer {

std::optional<double> quickVolumeLitres(const board::BoardRecord&) { return std::nullopt; }

std::optional<double> rockerLineLength(const board::BoardRecord&) { return std::nullopt; }

}  // namespace kor::designer
