#pragma once
// Sub-pixel offsets for the antialias pass: the scene is drawn once per
// offset with the projection shifted by that fraction of a pixel, and the
// frames are averaged. Each level's offsets are the first points of the
// Halton sequence in bases 2 and 3, centred on the pixel (within -0.5..0.5)
// and shifted so they average to zero: well spread for every count.

#include <utility>
#include <vector>

namespace kor::view3d {

// Levels 0..6 take 2, 3, 4, 8, 15, 24 and 66 samples; others are limited to
// that range.
int jitterSampleCount(int level);
std::vector<std::pair<float, float>> jitterOffsets(int level);

}  // namespace kor::view3d
