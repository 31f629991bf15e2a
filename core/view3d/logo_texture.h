#pragma once
// The program's own deck logo, drawn here as pixels: a ring with three waves
// inside it, deep blue on white, for the bundled texture set. Drawn with
// smooth edges (each pixel's cover is sampled 4 x 4), the same bytes on every
// machine.

#include "core/view3d/opengl_texture_set.h"

namespace kor::view3d {

inline constexpr int kLogoSide = 128;

// The logo as a texture 24 cm across and long, 45 cm back from the bow.
OpenGLTexture logoTexture();
// The bundled set "kor.ttt": the logo alone.
OpenGLTextureSet bundledTextureSet();

}  // namespace kor::view3d
