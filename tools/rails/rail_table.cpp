// The bundled rail library. Each row is a rail a shaper would name, as the
// rail designer's sliders would set it (value / 1000).
//
// How the fractions read: Rail Tuck is where the bottom turns up into the
// rail, measured from the stringer as a part of the half-width (0.95: the
// tuck 5% of the half-width in from the edge: a hard, tucked edge; 0.75: a
// rounded, soft bottom edge). Rail Height and Rail Depth bound the straight
// side, measured from the tuck up to the deck; the widest point is halfway
// between them (0.5 overall: a 50/50 rail; low values: a down rail). Thick
// Rail holds the top of the rail up, Dome Deck and Deck Flat shape the deck
// from the rail in to the stringer. Every row keeps the designer's orderings:
// Deck Flat below Dome Deck, Rail Depth below Thick Rail, Rail Tuck not above
// Tuck Hardness, Tuck Curve <= Rail Height <= Rail Depth.

#include "tools/rails/rail_table.h"

namespace kor::rail_table {

const std::vector<LibraryTable>& shippedRailLibraries() {
  static const std::vector<LibraryTable> tables = {
      {"surfboard rails",
       {
           // name                     DFlat DDome RDepth TRail  RTuck THard RHeight TCurve
           {"Soft 50/50", 0.35, 0.55, 0.58, 0.75, 0.80, 0.85, 0.42, 0.30},
           {"Full 60/40", 0.40, 0.60, 0.50, 0.68, 0.86, 0.90, 0.34, 0.22},
           {"Down rail", 0.45, 0.62, 0.35, 0.52, 0.94, 0.97, 0.18, 0.08},
           {"Tucked-under edge", 0.42, 0.60, 0.30, 0.48, 0.90, 0.96, 0.14, 0.05},
           {"Hard edge, low rail", 0.48, 0.64, 0.22, 0.40, 0.98, 0.99, 0.06, 0.02},
           {"Boxy", 0.60, 0.72, 0.60, 0.85, 0.92, 0.95, 0.30, 0.15},
           {"Pinched", 0.25, 0.45, 0.55, 0.62, 0.72, 0.80, 0.50, 0.40},
           {"Knifey gun rail", 0.30, 0.50, 0.38, 0.50, 0.85, 0.92, 0.30, 0.20},
           {"Longboard 50/50 nose", 0.35, 0.58, 0.60, 0.78, 0.78, 0.84, 0.45, 0.35},
           {"Fish tail edge", 0.50, 0.66, 0.28, 0.46, 0.96, 0.98, 0.12, 0.05},
           {"Domed deck, soft rail", 0.15, 0.35, 0.52, 0.70, 0.82, 0.88, 0.38, 0.26},
           {"Flat deck, boxy rail", 0.70, 0.82, 0.55, 0.80, 0.93, 0.96, 0.26, 0.12},
           {"Sailboard slalom edge", 0.55, 0.70, 0.26, 0.45, 0.97, 0.99, 0.10, 0.04},
       }},
  };
  return tables;
}

rails::RailLibrary buildRailLibrary(const LibraryTable& table) {
  rails::RailLibrary library;
  library.setDesc(std::string(table.description));
  for (const RailRow& row : table.rails) {
    board::RailShape shape;
    shape.A = {static_cast<float>(row.deckFlat), static_cast<float>(row.domeDeck),
               static_cast<float>(row.railDepth), static_cast<float>(row.thickRail)};
    shape.B = {static_cast<float>(row.railTuck), static_cast<float>(row.tuckHardness),
               static_cast<float>(row.railHeight), static_cast<float>(row.tuckCurve)};
    (void)library.addRail(shape, row.name, {});  // names in a table are distinct
  }
  library.setChanged(false);
  return library;
}

}  // namespace kor::rail_table
