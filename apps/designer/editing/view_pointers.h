#pragma once
// The design view's pointer shapes, painted by the program: a thin
// cross-hair, a bold cross-hair with a small diamond over a point or handle
// that can be dragged, a double arrow along the line a constrained handle
// slides on, and a vertical double arrow with a bar over the view's bottom
// edge. Each is made once and kept.

#include <QCursor>

#include "core/designer/view_pointer.h"

namespace kor::designer {

// The cursor of a shape; the slide pointer's arrows point along
// `slideDegrees` (anticlockwise from the view's x axis, kept to 5° steps).
const QCursor& pointerCursor(designer::PointerShape shape, double slideDegrees = 0);
// The 5° step the slide pointer is drawn at.
int slidePointerStep(double slideDegrees);

}  // namespace kor::designer
