#pragma once
// The 3D view's camera: the field of view, the board's turn (yaw, pitch, roll
// in degrees) and its pan (cm), changed by dragging, keys and tool-bar
// buttons. Dragging remembers where it started and moves by a tenth of a
// degree (or cm) per pixel; the field of view follows a hundredth of a degree
// per pixel.

namespace kor::view3d {

struct ViewCamera {
  float fieldOfView = 25.0f;  // degrees, vertical
  float yaw = 180.0f;
  float pitch = -10.0f;
  float roll = 0.0f;
  float panX = 0.0f;
  float panY = 0.0f;

  // Where a drag started: the value and the pointer coordinate.
  struct Start {
    float value = 0;
    float pointer = 0;
  };
  Start yawStart, pitchStart, rollStart, panXStart, panYStart, fieldStart;

  void YawDown(float x) { yawStart = {yaw, x}; }
  void PitchDown(float y) { pitchStart = {pitch, y}; }
  void RollDown(float x) { rollStart = {roll, x}; }
  void XDown(float x) { panXStart = {panX, x}; }
  void YDown(float y) { panYStart = {panY, y}; }
  void FieldDown(float y) { fieldStart = {fieldOfView, y}; }

  void Yaw(float x);
  void Pitch(float y);
  void Roll(float x);
  void X(float x);
  void Y(float y);
  void Field_of_View(float y);  // limited to 5..100
  void ZoomIn();                // field of view - 1, limited to 1..100
  void ZoomOut();               // + 1
  void Pan_Left() { panX -= 2.5f; }
  void Pan_Right() { panX += 2.5f; }
  void Pan_Up() { panY += 2.5f; }
  void Pan_Down() { panY -= 2.5f; }
  void TailView() { roll = 0, pitch = 0, yaw = 180; }
  void TopView() { roll = 90, pitch = 0, yaw = 90; }
  void SideView() { roll = 0, pitch = 0, yaw = 90; }
};

// A dragged angle kept within a turn each way: -360 or less gains 720, then
// 360 or more loses 720.
float wrapAngle(float degrees);

// The near and far clipping distances and the camera's distance from the
// board's origin, cm.
inline constexpr double kNearPlane = 20.0;
inline constexpr double kFarPlane = 6000.0;
inline constexpr double kViewDistance = 400.0;

}  // namespace kor::view3d
