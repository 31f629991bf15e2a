/*
 * Paints a pie's legend as rows of a coloured square and a label, on the screen or on a printer's
 * painter. sizeHint, minimumSizeHint and paintOn share the same row height, square size and three
 * margins, so the width asked for and the width left for text agree. Labels are shortened only
 * while painting; the stored entries stay whole.
 */
#include "apps/designer/analysis/pie_legend.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kor::designer {

namespace {

constexpr int kMargin = 4;  // around the entries, and between square and label

int rowHeight(const QFontMetricsF& metrics) {
  return static_cast<int>(std::ceil(metrics.height())) + 3;
}

int squareSize(const QFontMetricsF& metrics) {
  return std::max(6, static_cast<int>(std::lround(metrics.height() * 0.6)));
}

}  // namespace

// The amount is matched with its leading space, so "Core Foam 2.360Kg" splits into "Core Foam" and
// " 2.360Kg" and may become "Core Fo... 2.360Kg". Letters go one at a time, measuring after each.
// If room is zero or negative, a label with any width ends up as an empty string.
QString legendLabel(const QString& label, const QFontMetricsF& metrics, double room) {
  if (metrics.horizontalAdvance(label) <= room) return label;
  const QString mark = "...";
  static const QRegularExpression amountAtEnd(R"( -?\d[^ ]*( [^ \d]+)?$)");
  const QRegularExpressionMatch amount = amountAtEnd.match(label);
  const QString kept = amount.hasMatch() ? amount.captured(0) : QString();
  QString name = label.left(label.size() - kept.size());
  while (!name.isEmpty() && metrics.horizontalAdvance(name + mark + kept) > room) name.chop(1);
  if (!name.trimmed().isEmpty()) return name.trimmed() + mark + kept;
  // Not even the amount fits with a letter of the name: the label cut at its end.
  QString whole = label;
  while (!whole.isEmpty() && metrics.horizontalAdvance(whole + mark) > room) whole.chop(1);
  return whole.isEmpty() ? QString() : whole + mark;
}

PieLegend::PieLegend(QList<Entry> entries, QWidget* parent)
    : QWidget(parent), m_entries(std::move(entries)) {
  setObjectName("PieLegend");
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
  QStringList whole;
  for (const Entry& entry : m_entries) whole << entry.label;
  setToolTip(whole.join('\n'));
  setAccessibleName("Legend");
  setAccessibleDescription(whole.join("; "));
}

// At this width no label is cut: a widest label of 80.3 and a square of 8 give 81 + 8 + 12 = 101,
// and paintOn gets back 101 - 8 - 12 = 81 for the text.
QSize PieLegend::sizeHint() const {
  const QFontMetricsF metrics(font());
  double widest = 0;
  for (const Entry& entry : m_entries)
    widest = std::max(widest, metrics.horizontalAdvance(entry.label));
  return {static_cast<int>(std::ceil(widest)) + squareSize(metrics) + 3 * kMargin,
          static_cast<int>(m_entries.size()) * rowHeight(metrics) + 2 * kMargin};
}

QSize PieLegend::minimumSizeHint() const {
  const QFontMetricsF metrics(font());
  return {squareSize(metrics) + 3 * kMargin + static_cast<int>(metrics.horizontalAdvance("M...")),
          rowHeight(metrics)};
}

void PieLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintOn(painter);
}

QFont screenSizedFont(const QFont& font) {
  QFont sized = font;
  // QFontInfo gives the pixel size even for a font set in points, where QFont's own pixelSize()
  // returns -1.
  sized.setPixelSize(QFontInfo(font).pixelSize());
  return sized;
}

// The painter keeps the font and pen set here, so a caller that goes on drawing must save and
// restore it.
void PieLegend::paintOn(QPainter& painter) const {
  painter.setFont(screenSizedFont(font()));
  const QFontMetricsF metrics(font());
  const int row = rowHeight(metrics);
  const int square = squareSize(metrics);
  const double room = width() - square - 3 * kMargin;
  // The entries centred top to bottom, as many as the height holds.
  const int shown =
      std::min(static_cast<int>(m_entries.size()), std::max(1, (height() - 2 * kMargin) / row));
  // With rows of 18 and a height of 60, (60 - 8) / 18 shows 2 rows, starting at (60 - 36) / 2 =
  // 12. Later entries are not painted.
  int y = std::max(kMargin, (height() - shown * row) / 2);
  for (int i = 0; i < shown; ++i, y += row) {
    const Entry& entry = m_entries[i];
    painter.fillRect(QRect(kMargin, y + (row - square) / 2, square, square), entry.colour);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(2 * kMargin + square, y, room, row), Qt::AlignLeft | Qt::AlignVCenter,
                     legendLabel(entry.label, metrics, room));
  }
}

}  // namespace kor::designer
