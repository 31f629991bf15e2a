#pragma once
// The resize wizard's pictures of the four dimensions: a board in plan or
// side view with an arrow across the dimension that changes.

#include <QPixmap>

#include "core/scaling/scale_dimension.h"

namespace kor::designer {

QPixmap dimensionPicture(scaling::ScaleDimension dimension);

}  // namespace kor::designer
