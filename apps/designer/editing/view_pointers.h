#pragma once
// The design view's three pointer shapes, painted by the program: a thin
// cross-hair, a bold cross-hair with a small diamond over a point or handle
// that can be dragged, and a vertical double arrow with a bar over the view's
// bottom edge. Each is made once and kept.

#include <QCursor>

#include "core/designer/view_pointer.h"

namespace kor::designer {

const QCursor& pointerCursor(designer::PointerShape shape);

}  // namespace kor::designer
