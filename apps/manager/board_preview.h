#pragma once
// The preview strip: the selected board's plan and foil drawn across the
// picture's width at one scale, the plan at the top and the foil's zero line
// 10 pixels above the bottom, the scale chosen so the two never overlap.

#include <QImage>

#include "core/manager/board_file.h"

namespace kor::qt {

struct PreviewSwitches {
  bool plan = true;
  bool foil = true;
  bool antialias = true;
};

// Where the drawings go, in the picture's pixels.
struct PreviewLayout {
  double scale = 0;       // pixels per cm, both ways
  double xOffset = 0;     // of the stern
  double planCentre = 0;  // the outline's centre line
  double planBottom = 0;  // the lowest the outline reaches
  double foilZero = 0;    // the foil's zero line
  double foilTop = 0;     // the highest the deck reaches
};
PreviewLayout previewLayout(const manager::BoardFile& file, QSize size, const PreviewSwitches& on);

QImage drawBoardPreview(const manager::BoardFile& file, QSize size, const PreviewSwitches& on);

}  // namespace kor::qt
