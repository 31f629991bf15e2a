/*
 * Paints the whole picture anew on each paint event, from back to front: sky, waves, board, then
 * title. Positions are fractions of the widget's current size, so the picture stretches with the
 * window's height.
 */
#include "apps/converter/wizard_banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kor::qt {

WizardBanner::WizardBanner(QWidget* parent) : QWidget(parent) {
  setFixedWidth(150);
  setMinimumHeight(260);
}

void WizardBanner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal w = width();
  const qreal h = height();

  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0.0, QColor(24, 54, 104));
  sky.setColorAt(1.0, QColor(38, 120, 170));
  painter.fillRect(rect(), sky);

  // Three wave bands rising towards the left.
  const QColor waveColours[] = {QColor(46, 140, 186), QColor(72, 170, 205), QColor(160, 215, 230)};
  for (int band = 0; band < 3; ++band) {
    // y grows downwards, so each band starts lower: at a height of 300 the tops are 165, 201 and
    // 237.
    const qreal top = h * (0.55 + 0.12 * band);
    QPainterPath wave;
    wave.moveTo(0, top - h * 0.08);
    wave.cubicTo(w * 0.35, top - h * 0.16, w * 0.6, top + h * 0.04, w, top - h * 0.02);
    wave.lineTo(w, h);
    // Each band is filled down to the bottom edge, so the next one must be drawn over it.
    wave.lineTo(0, h);
    wave.closeSubpath();
    painter.fillPath(wave, waveColours[band]);
  }

  // A board in plan view, tilted as it drops down the face.
  painter.save();
  // Moving the origin before rotating makes the board turn about its own centre. The negative
  // angle lifts its right end.
  painter.translate(w * 0.5, h * 0.47);
  painter.rotate(-28);
  const qreal length = w * 0.85;
  const qreal width = length * 0.24;
  QPainterPath board;
  board.moveTo(-length / 2, 0);
  board.cubicTo(-length / 2, -width * 0.45, -length * 0.1, -width / 2, length * 0.05, -width / 2);
  board.cubicTo(length * 0.3, -width / 2, length * 0.45, -width * 0.2, length / 2, 0);
  board.cubicTo(length * 0.45, width * 0.2, length * 0.3, width / 2, length * 0.05, width / 2);
  // Ends where the outline began, so the shape is closed.
  board.cubicTo(-length * 0.1, width / 2, -length / 2, width * 0.45, -length / 2, 0);
  painter.fillPath(board, QColor(250, 246, 232));
  painter.setPen(QPen(QColor(20, 40, 70), 1.5));
  painter.drawPath(board);
  painter.setPen(QPen(QColor(200, 80, 40), 1.2));
  painter.drawLine(QPointF(-length / 2 + 2, 0), QPointF(length / 2 - 2, 0));
  // Drops the shift and tilt, so the title is drawn upright in widget coordinates.
  painter.restore();

  QFont title = font();
  title.setBold(true);
  // Scales from the widget's own font, so 10 points become 16.
  title.setPointSizeF(title.pointSizeF() * 1.6);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, h * 0.06, w, h * 0.12), Qt::AlignCenter, "Wavetrail");
}

}  // namespace kor::qt
