/*
 * Turns a board's integrals and its laminate data into litres of each material and then into
 * kilograms of each part. volumeMakeUp splits the volume, and boardWeights multiplies those
 * volumes by densities and the surface areas by weights per square metre. The patches are the
 * exception: they need area integrals of their own over their stretch of the board, and they are
 * the one place where the calculation can fail.
 */
#include "core/analysis/board_weights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace kor::analysis {

namespace {
constexpr double kLitresPerCubicMetre = 1000.0;
// m² x cm gives litres ten times over: 1 m² x 1 cm = 10 litres.
constexpr double kLitresPerSquareMetreCm = 10.0;

// A value the record may hold as garbage reads as nothing.
double finite(double v) { return std::isfinite(v) ? v : 0.0; }
// The weight of a fitting counts when its flag is set; a weight left in the record for a fitting
// that is switched off adds nothing.
double inUse(const board::Integer flag, double weight) {
  return board::isSet(flag) ? finite(weight) : 0.0;
}
}  // namespace

VolumeMakeUp volumeMakeUp(const board::BoardRecord& record,
                          const shapelib::BoardIntegrals& integrals) {
  VolumeMakeUp v;
  v.total = integrals.volume;
  // A skin is its surface times its thickness: 1.2 m² at 0.3 cm gives 1.2 * 0.3 * 10 = 3.6 litres.
  v.bottomSandwich =
      integrals.areas.planing * finite(record.BottomSandwichThickness) * kLitresPerSquareMetreCm;
  v.deckSandwich =
      integrals.areas.deck * finite(record.DeckSandwichThickness) * kLitresPerSquareMetreCm;
  v.stringer = integrals.stringerVolume;
  // The core is the remainder, so it must come after the other three. Where it is held at 0, the
  // parts can add up to more than the total.
  v.core = std::max(0.0, v.total - v.bottomSandwich - v.deckSandwich - v.stringer);
  return v;
}

double WeightBreakdown::total() const { return std::accumulate(kg.begin(), kg.end(), 0.0); }

Result<WeightBreakdown> boardWeights(const shapelib::BoardShape& shape,
                                     const board::BoardRecord& record,
                                     const shapelib::BoardIntegrals& integrals, int samples) {
  const shapelib::SurfaceAreas& areas = integrals.areas;
  double patches = 0.0;
  for (int k = 0; k < kPatchCount; ++k) {
    const board::PatchEntry& patch = record.Patches[static_cast<std::size_t>(k)];
    const double weight = finite(patch.Weight);
    // This test comes before the order check, so a patch without weight is passed over even if its
    // ends are reversed. Equal ends cover no area and are passed over too.
    if (!(weight > 0.0) || patch.FromPos == patch.ToPos) continue;
    if (patch.FromPos > patch.ToPos) {
      char text[160];
      std::snprintf(text, sizeof text, "Patch %d starts at %.1f cm, after its end at %.1f cm.",
                    k + 1, static_cast<double>(patch.FromPos), static_cast<double>(patch.ToPos));
      return Error{text};
    }
    // The stretch is sampled as densely as the whole board is.
    const double share =
        (patch.ToPos - patch.FromPos) / std::max(1e-9, shape.foilLength() - shape.stern());
    // With 150 samples, a patch over a quarter of the board gets lround(37.5) = 38; with 45 it
    // would get 11 and is raised to 12. A patch longer than the board is held to the full count,
    // and the 1e-9 above keeps a board of no length from dividing by zero.
    const int stretchSamples =
        std::max(12, static_cast<int>(std::lround(samples * std::min(1.0, share))));
    const shapelib::SurfaceAreas stretch =
        shapelib::surfaceAreas(shape, patch.FromPos, patch.ToPos, stretchSamples);
    // Any value other than zero puts the patch on the bottom.
    const bool onBottom = patch.OnBottom != 0.0f;
    patches += (onBottom ? stretch.planing : stretch.deck) * weight;
  }

  const VolumeMakeUp volumes = volumeMakeUp(record, integrals);
  // The sandwich glass wraps the core: its area is the board's surface in
  // the share the core takes of the volume (none for a board of no volume).
  const double sandwichGlassArea =
      volumes.total > 0.0 ? volumes.core / volumes.total * areas.total : 0.0;
  WeightBreakdown w;
  auto& kg = w.kg;
  // Litres become m³ before the density applies: 3.6 litres at 80 kg/m³ weigh 0.0036 * 80 = 0.288
  // kg.
  kg[kBottomSandwichFoam] =
      volumes.bottomSandwich / kLitresPerCubicMetre * finite(record.BottomSandwichDensity);
  kg[kDeckSandwichFoam] =
      volumes.deckSandwich / kLitresPerCubicMetre * finite(record.DeckSandwichDensity);
  kg[kCoreFoam] = volumes.core / kLitresPerCubicMetre * finite(record.CoreFoamDensity);
  kg[kStringer] = volumes.stringer / kLitresPerCubicMetre * finite(record.StringerDensity);
  // This entry and the filler coat's hold a weight per m² in a patch slot; their positions are not
  // read, and the loop above stops short of both.
  kg[kSandwichGlass] = sandwichGlassArea * finite(record.Patches[kSandwichGlassEntry].Weight);
  kg[kDeckGlass] = areas.deck * finite(record.DeckGlassWeight);
  kg[kBottomGlass] = areas.planing * finite(record.BottomGlassWeight);
  kg[kPatches] = patches;
  kg[kFillerCoat] = finite(record.Patches[kFillerCoatEntry].Weight) * areas.total;
  // Thrusters and front straps come in pairs.
  kg[kBoxes] = inUse(record.FinBox.InUse, record.FinBox.Weight) +
               inUse(record.DeckBox.InUse, record.DeckBox.Weight) +
               2.0 * inUse(record.Thrusters.InUse, record.Thrusters.Weight);
  kg[kStraps] = inUse(record.BackStrap.InUse, record.BackStrap.Weight) +
                2.0 * inUse(record.FrontStraps.InUse, record.FrontStraps.Weight);
  kg[kMiscellaneous] = finite(record.ExtraWeight);
  return w;
}

}  // namespace kor::analysis
