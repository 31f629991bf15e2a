#pragma once
// The core canvas's colours, pen styles and fonts as Qt's, for the canvases
// that draw with QPainter.

#include <QColor>
#include <QFont>

#include "core/canvas/canvas.h"

namespace kor::qt {

QColor toQColor(kor::canvas::Color c);
Qt::PenStyle toQtStyle(kor::canvas::PenStyle style);
QFont toQFont(const kor::canvas::Font& f);

}  // namespace kor::qt
