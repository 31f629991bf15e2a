#pragma once
// The board's 3D model drawn without OpenGL: the triangles of the model's
// strips and end caps, seen through the 3D view's camera (the same
// perspective, distance, pan and turns), filled with a flat colour shaded by
// a light at the eye and hidden by a depth buffer. The command-line tool
// prints this where no OpenGL surface can be made; the designer's window
// renders its own picture with OpenGL.

#include <cstdint>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/view3d/board_model.h"
#include "core/view3d/view_camera.h"

namespace kor::view3d {

// Pixels as RGBA bytes, rows from the top.
struct RgbaImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4
  canvas::Color at(int x, int y) const {
    const auto* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

struct ShadedViewStyle {
  canvas::Color background = canvas::colors::kWhite;
  canvas::Color surface{165, 165, 200};
  int samples = 2;  // per pixel each way, averaged: smooth edges
};

// The camera's views by name: "top", "side", "tail", or "default" (the view
// a 3D window opens with). False for another name.
bool namedView(const char* name, ViewCamera& camera);

RgbaImage shadedView(const BoardModel& model, const ViewCamera& camera, int width, int height,
                     const ShadedViewStyle& style = {});

}  // namespace kor::view3d
