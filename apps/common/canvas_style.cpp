/*
 * Translates the core canvas's colour, pen style and font values into Qt's, each by a plain
 * function without state.
 */
#include "apps/common/canvas_style.h"

namespace kor::qt {

using kor::canvas::Color;
using kor::canvas::PenStyle;

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

Qt::PenStyle toQtStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid:
      return Qt::SolidLine;
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case PenStyle::Null:
      return Qt::NoPen;
  }
  // Reached only by a value outside the listed styles, which is drawn as a solid line.
  return Qt::SolidLine;
}

QFont toQFont(const kor::canvas::Font& f) {
  QFont font(QString::fromStdString(f.family));
  // The size is in points, so its size in pixels depends on the resolution of the device drawn on.
  font.setPointSizeF(f.pointSize);
  font.setItalic(f.italic);
  font.setBold(f.bold);
  return font;
}

}  // namespace kor::qt
