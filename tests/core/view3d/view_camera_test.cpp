/*
 * Drives the camera as mouse handlers would: a Down call marks where a drag starts, and the
 * matching move call turns the distance from there into an angle. Limits and standard views are
 * checked on the resulting fields.
 */
#include "core/view3d/view_camera.h"

#include <gtest/gtest.h>

namespace kor::view3d {
namespace {

TEST(ViewCamera, DraggedAnglesWrapWithinATurn) {
  ViewCamera camera;
  camera.yaw = 0;
  camera.YawDown(0);
  camera.Yaw(-3700);  // -370 degrees
  EXPECT_FLOAT_EQ(camera.yaw, 350.0f);
  camera.YawDown(0);
  camera.yaw = 0;
  camera.YawDown(0);
  // 3700 pixels at a tenth of a degree make 370, brought back as 370 - 720 = -350.
  camera.Yaw(3700);
  EXPECT_FLOAT_EQ(camera.yaw, -350.0f);
  // Dragging down tips the nose down: pitch falls as y grows.
  camera.pitch = 0;
  camera.PitchDown(100);
  camera.Pitch(150);
  EXPECT_FLOAT_EQ(camera.pitch, -5.0f);
}

TEST(ViewCamera, FieldOfViewKeepsItsLimits) {
  ViewCamera camera;
  camera.fieldOfView = 1.5f;
  camera.ZoomIn();
  EXPECT_FLOAT_EQ(camera.fieldOfView, 1.0f);
  camera.ZoomIn();
  EXPECT_FLOAT_EQ(camera.fieldOfView, 1.0f);
  camera.fieldOfView = 99.5f;
  camera.ZoomOut();
  EXPECT_FLOAT_EQ(camera.fieldOfView, 100.0f);
  camera.fieldOfView = 10.0f;
  camera.FieldDown(0);
  camera.Field_of_View(-2000);  // would be -10
  // Dragging stops at 5, although ZoomIn may go down to 1.
  EXPECT_FLOAT_EQ(camera.fieldOfView, 5.0f);
  camera.Field_of_View(20000);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 100.0f);
}

TEST(ViewCamera, StandardViews) {
  ViewCamera camera;
  camera.TopView();
  EXPECT_EQ(camera.roll, 90.0f);
  EXPECT_EQ(camera.yaw, 90.0f);
  EXPECT_EQ(camera.pitch, 0.0f);
  camera.TailView();
  // Roll must be reset too, since TopView left it at 90.
  EXPECT_EQ(camera.yaw, 180.0f);
  EXPECT_EQ(camera.roll, 0.0f);
  camera.SideView();
  EXPECT_EQ(camera.yaw, 90.0f);
}

}  // namespace
}  // namespace kor::view3d
