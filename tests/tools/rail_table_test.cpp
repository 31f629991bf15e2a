#include "tools/rails/rail_table.h"

#include <gtest/gtest.h>

#include "core/rails/rail_sliders.h"
#include "core/shapelib/half_section.h"

namespace kor::rail_table {
namespace {

// Every bundled rail is one the designer's sliders could have made: moving
// any slider to where it already is changes nothing, and its section at a
// shortboard's mid station encloses a sensible area.
TEST(RailTable, RailsKeepTheDesignersOrderings) {
  for (const LibraryTable& table : shippedRailLibraries()) {
    const rails::RailLibrary library = buildRailLibrary(table);
    ASSERT_EQ(library.Count(), static_cast<int>(table.rails.size())) << "names must differ";
    for (const rails::RailDescription& rail : library.rails()) {
      const rails::RailSliders sliders = rails::slidersFromRail(rail.shape());
      for (int k = 0; k < rails::kRailSliderCount; ++k) {
        rails::RailSliders moved = sliders;
        rails::keepSliderOrder(moved, k);
        EXPECT_EQ(moved, sliders) << rail.description() << " slider " << k;
      }
      const auto& s = rail.shape();
      EXPECT_LE(s.A[0] + 0.01f, s.A[1] + 1e-6f) << rail.description();
      EXPECT_LE(s.A[2] + 0.01f, s.A[3] + 1e-6f) << rail.description();
      const shapelib::HalfSection section(24.0, 6.3, 0.0, s);
      // Between a triangle and the full box of half-width by thickness.
      EXPECT_GT(section.area(), 0.5 * 24.0 * 6.3) << rail.description();
      EXPECT_LT(section.area(), 24.0 * 6.3) << rail.description();
    }
  }
}

}  // namespace
}  // namespace kor::rail_table
