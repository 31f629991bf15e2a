/*
 * Applies drags and zoom steps to the camera. A drag works from the recorded start plus the whole
 * pointer movement since then, so the matching Down method must be called first, and repeated
 * moves do not accumulate rounding errors.
 */
#include "core/view3d/view_camera.h"

#include <algorithm>

namespace kor::view3d {

float wrapAngle(float degrees) {
  // 720 is two whole turns, so the direction is unchanged: 365 becomes -355.
  if (degrees <= -360.0f) degrees += 720.0f;
  if (degrees >= 360.0f) degrees -= 720.0f;
  return degrees;
}

void ViewCamera::Yaw(float x) { yaw = wrapAngle(yawStart.value + (x - yawStart.pointer) / 10); }
void ViewCamera::Pitch(float y) {
  // Subtracted, unlike the other drags: 50 pixels towards larger y take -10 to -15.
  pitch = wrapAngle(pitchStart.value - (y - pitchStart.pointer) / 10);
}
void ViewCamera::Roll(float x) { roll = wrapAngle(rollStart.value + (x - rollStart.pointer) / 10); }
void ViewCamera::X(float x) { panX = panXStart.value + (x - panXStart.pointer) / 10; }
void ViewCamera::Y(float y) { panY = panYStart.value + (y - panYStart.pointer) / 10; }

void ViewCamera::Field_of_View(float y) {
  fieldOfView = std::clamp(fieldStart.value + (y - fieldStart.pointer) / 100, 5.0f, 100.0f);
}
// Zooming reaches 1 degree but dragging stops at 5, so a drag begun at 2 jumps to at least 5.
void ViewCamera::ZoomIn() { fieldOfView = std::clamp(fieldOfView - 1.0f, 1.0f, 100.0f); }
void ViewCamera::ZoomOut() { fieldOfView = std::clamp(fieldOfView + 1.0f, 1.0f, 100.0f); }

}  // namespace kor::view3d
