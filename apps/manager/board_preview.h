#pragma once
// The preview strip: the selected board's plan and foil drawn across the
// picture's width, the plan's centre line half the mid width plus 10 pixels
// below the top and the foil's zero line 10 pixels above the bottom.

#include <QImage>

#include "core/manager/board_file.h"

namespace kor::qt {

struct PreviewSwitches {
  bool plan = true;
  bool foil = true;
  bool antialias = true;
};

QImage drawBoardPreview(const manager::BoardFile& file, QSize size, const PreviewSwitches& on);

}  // namespace kor::qt
