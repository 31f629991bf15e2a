#pragma once
// The rail libraries that ship with the designer, as readable tables.

#include <string_view>
#include <vector>

#include "core/rails/rail_library.h"

namespace kor::rail_table {

struct RailRow {
  std::string_view name;
  // Deck Flat, Dome Deck, Rail Depth, Thick Rail (A), then Rail Tuck, Tuck
  // Hardness, Rail Height, Tuck Curve (B): fractions from 0 to 1.
  double deckFlat, domeDeck, railDepth, thickRail;
  double railTuck, tuckHardness, railHeight, tuckCurve;
};

struct LibraryTable {
  std::string_view description;  // also the file name
  std::vector<RailRow> rails;
};

const std::vector<LibraryTable>& shippedRailLibraries();

// The library a table describes, unchanged.
rails::RailLibrary buildRailLibrary(const LibraryTable& table);

}  // namespace kor::rail_table
