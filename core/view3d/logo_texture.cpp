/*
 * Draws the logo from a formula instead of loading an image. Each pixel is tested at 16 points
 * against the ink shape, and the share that hits blends paper into ink, which smooths the edges.
 * The result is wrapped as the single entry of the bundled set.
 */
#include "core/view3d/logo_texture.h"

#include <cmath>

namespace kor::view3d {

namespace {

// Whether the point (x, y), both -1..1 from the centre, is ink.
bool ink(double x, double y) {
  const double r = std::hypot(x, y);
  if (r > 0.78 && r < 0.95) return true;  // the ring
  // Also rejects everything outside the ring, so the waves stay within the inner disc.
  if (r >= 0.78) return false;
  // Three waves across the disc, each a band about a sine.
  for (int k = -1; k <= 1; ++k) {
    // The phase shifts with k, so the three waves are not copies of each other. At x = 0 the
    // middle one is centred on y = 0.
    const double centre = 0.38 * k + 0.12 * std::sin(3.2 * x + 1.1 * k);
    if (std::fabs(y - centre) < 0.07) return true;
  }
  return false;
}

}  // namespace

OpenGLTexture logoTexture() {
  OpenGLTexture t;
  t.FileName = "kor_logo.bmp";
  t.Width = 24.0f;
  t.Height = 24.0f;
  t.CentreY = 45.0f;
  t.FromBack = 0;
  t.magFilter = kGlLinear;
  t.minFilter = kGlLinear;
  t.n = kLogoSide;
  t.pixels.resize(std::size_t(kLogoSide) * kLogoSide * 4);
  constexpr int kSub = 4;
  for (int row = 0; row < kLogoSide; ++row) {
    for (int col = 0; col < kLogoSide; ++col) {
      int covered = 0;
      for (int sy = 0; sy < kSub; ++sy) {
        for (int sx = 0; sx < kSub; ++sx) {
          // Takes the middle of each quarter pixel, then scales 0..1 to -1..1.
          const double x = ((col + (sx + 0.5) / kSub) / kLogoSide) * 2.0 - 1.0;
          const double y = ((row + (sy + 0.5) / kSub) / kLogoSide) * 2.0 - 1.0;
          covered += ink(x, y) ? 1 : 0;
        }
      }
      const double cover = double(covered) / (kSub * kSub);
      // White paper to deep blue ink (20, 60, 160).
      const auto mix = [cover](int paper, int inkValue) {
        // With 8 of 16 points inked, red is 255 - 235 * 0.5 = 137.5, rounded to 138.
        return static_cast<std::uint8_t>(std::lround(paper + (inkValue - paper) * cover));
      };
      std::uint8_t* p = &t.pixels[(std::size_t(row) * kLogoSide + std::size_t(col)) * 4];
      p[0] = mix(255, 20);
      p[1] = mix(255, 60);
      p[2] = mix(255, 160);
      p[3] = 255;
    }
  }
  return t;
}

OpenGLTextureSet bundledTextureSet() {
  OpenGLTextureSet set;
  set.description = "K.O.R. Logo";
  set.add(logoTexture(), "K.O.R. Logo");
  return set;
}

}  // namespace kor::view3d
