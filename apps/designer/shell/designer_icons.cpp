/*
 * Finds or paints the designer's icons. A key is first compared with the segment keys, which lead
 * to pixmaps painted here; any other key names an SVG in the program's resources. The painted
 * icons share three functions of x in a 24-unit square, which curve turns into paths and the
 * painter scales to the pixmap. Segments 0 to 5 lie on the plan outline, 6 to 10 on the deck and
 * 11 to 15 on the rocker.
 */
#include "apps/designer/shell/designer_icons.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <functional>

#include "core/designer/shell_rules.h"

namespace kor::designer {
namespace {

const QColor kSlate(0x34, 0x49, 0x5e);
const QColor kBlue(0x1e, 0x88, 0xe5);
const QColor kFaint(0xb0, 0xbe, 0xc5);
const QColor kPaleBlue(0xe3, 0xf2, 0xfd);

constexpr double kPi = 3.14159265358979323846;

// The board pictured on the segment icons, in a 24-unit square: half the
// outline's width above the centre line, and the rocker and deck heights.
double planHalfWidth(double x) {
  // The clamp keeps both bases of the powers from going negative, which would give NaN. The added
  // 0.08 leaves a blunt end, about 3.2 units at x = 2.5, while the other end closes to 0 at x =
  // 21.5.
  const double t = std::clamp((x - 2.5) / 19.0, 0.0, 1.0);
  return 13.0 * std::pow(t + 0.08, 0.55) * std::pow(1.0 - t, 0.5);
}
double rockerY(double x) {
  // The curve is lowest at x = 11 and rises to both sides. As y grows downwards the lift is
  // subtracted: 1.2 at x = 2 gives 16.8, and 7 at x = 22 gives 11.
  const double lift =
      x < 11 ? 1.2 * std::pow((11 - x) / 9.0, 2) : 7.0 * std::pow((x - 11) / 11.0, 2.3);
  return 18.0 - lift;
}
double deckY(double x) {
  // The sine makes the board 0.8 thick at x = 2 and 22 and 5.4 thick at x = 12.
  const double s = std::sin(kPi * std::clamp((x - 2.0) / 20.0, 0.0, 1.0));
  return rockerY(x) - (0.8 + 4.6 * std::pow(s, 0.6));
}

QPainterPath curve(double from, double to, const std::function<double(double)>& y) {
  QPainterPath path;
  constexpr int kSteps = 40;
  // Forty straight pieces need 41 points, hence the <=. The ends may be given right to left, as
  // the lower edge of the outline is.
  for (int i = 0; i <= kSteps; ++i) {
    const double x = from + (to - from) * i / kSteps;
    if (i == 0) {
      path.moveTo(x, y(x));
    } else {
      path.lineTo(x, y(x));
    }
  }
  return path;
}

QPen pen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
  QPen p(color, width, style, Qt::RoundCap, Qt::RoundJoin);
  return p;
}

void drawSegment(QPainter& painter, int segment) {
  static constexpr std::array<double, 7> kPlanStations = {2.5, 4.5, 6.5, 8.5, 13, 18.5, 21.5};
  static constexpr std::array<double, 6> kFoilStations = {2, 6, 11, 15, 19, 22};
  painter.setRenderHint(QPainter::Antialiasing);
  if (segment <= 5) {
    const auto upper = [](double x) { return 12 - planHalfWidth(x); };
    const auto lower = [](double x) { return 12 + planHalfWidth(x); };
    QPainterPath outline = curve(2.5, 21.5, upper);
    outline.connectPath(curve(21.5, 2.5, lower));
    outline.closeSubpath();
    painter.setPen(pen(kFaint, 1.2));
    painter.setBrush(kPaleBlue);
    painter.drawPath(outline);
    painter.setBrush(Qt::NoBrush);
    // Segment n runs from station n to n + 1, so segment 4 spans 13 to 18.5; seven stations serve
    // six segments.
    const double from = kPlanStations[static_cast<std::size_t>(segment)];
    const double to = kPlanStations[static_cast<std::size_t>(segment) + 1];
    painter.setPen(pen(kBlue, 2.6));
    painter.drawPath(curve(from, to, upper));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSlate);
    painter.drawEllipse(QPointF(from, upper(from)), 1.3, 1.3);
    painter.drawEllipse(QPointF(to, upper(to)), 1.3, 1.3);
    return;
  }
  const bool deck = segment <= 10;
  // Both foil curves count from 0 in the same stations: segment 13 becomes index 2, from 11 to 15
  // on the rocker.
  const int index = deck ? segment - 6 : segment - 11;
  const std::function<double(double)> picked = deck ? deckY : rockerY;
  const std::function<double(double)> other = deck ? rockerY : deckY;
  painter.setPen(pen(kFaint, 1.2));
  painter.drawPath(curve(2, 22, other));
  painter.setPen(pen(kSlate, 1.4));
  painter.drawPath(curve(2, 22, picked));
  const double from = kFoilStations[static_cast<std::size_t>(index)];
  const double to = kFoilStations[static_cast<std::size_t>(index) + 1];
  painter.setPen(pen(kBlue, 2.6));
  painter.drawPath(curve(from, to, picked));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSlate);
  painter.drawEllipse(QPointF(from, picked(from)), 1.3, 1.3);
  painter.drawEllipse(QPointF(to, picked(to)), 1.3, 1.3);
}

QPixmap segmentPixmap(int segment, int size) {
  QPixmap pixmap(size, size);
  // A new pixmap has undefined content, so it is cleared before anything is painted.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.scale(size / 24.0, size / 24.0);
  drawSegment(painter, segment);
  return pixmap;
}

QString resourcePath(const QString& name) { return ":/designer/icons/" + name + ".svg"; }

}  // namespace

QIcon designerIcon(const QString& key) {
  for (int s = 0; s < kSegmentCount; ++s) {
    const std::string_view segmentKey = kSegmentKeys[static_cast<std::size_t>(s)];
    if (key == QLatin1String(segmentKey.data(), static_cast<qsizetype>(segmentKey.size()))) {
      return segmentIcon(s);
    }
  }
  const QString path = resourcePath(key);
  if (!QFile::exists(path)) return {};
  return QIcon(path);
}

QIcon segmentIcon(int segment) {
  QIcon icon;
  if (segment < 0 || segment >= kSegmentCount) return icon;
  // Two painted sizes let Qt choose a sharp one instead of enlarging the small picture.
  for (int size : {24, 48}) icon.addPixmap(segmentPixmap(segment, size));
  return icon;
}

QIcon applicationIcon() { return QIcon(resourcePath("kor98")); }

QPixmap startupPicture() {
  QSvgRenderer renderer(resourcePath("splash"));
  QPixmap pixmap(renderer.defaultSize());
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  return pixmap;
}

}  // namespace kor::designer
