/*
 * Turns CentreY into a lengthwise model coordinate: 45 from the bow, with foil length 270 and plan
 * mid 130, gives 95.
 */
#include "core/view3d/opengl_texture.h"

namespace kor::view3d {

float mappingCentre(const OpenGLTexture& texture, float planMid, float foilLength) {
  if (texture.FromBack != 0) return texture.CentreY - planMid;
  return foilLength - planMid - texture.CentreY;
}

}  // namespace kor::view3d
