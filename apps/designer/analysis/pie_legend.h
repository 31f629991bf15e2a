#pragma once
// PieLegend: the legend beside one pie of the analysis charts, a coloured
// square and a label for each slice. It cuts its labels to the width it has
// when it paints, keeping each label's amount whole (the amounts are what a
// comparison of boards is read for); the whole labels are its tooltip.
//
// Qt Charts' own legend measures every label as rich text and, when one does
// not fit, every shorter candidate again; ten pies of twelve slices spent
// most of their drawing time there.

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QFontMetricsF;
class QPainter;

namespace kor::designer {

class PieLegend : public QWidget {
  Q_OBJECT
 public:
  struct Entry {
    QColor colour;
    QString label;
  };

  PieLegend(QList<Entry> entries, QWidget* parent);

  const QList<Entry>& entries() const { return m_entries; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The legend at (0, 0) of `painter`, at the legend's size: its own
  // painting, and the printout's.
  void paintOn(QPainter& painter) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QList<Entry> m_entries;
};

// `font` at the pixel size it has on the screen: drawn on a printer's
// painter scaled from screen pixels, it keeps its size beside the rest,
// where a point size would be taken at the printer's resolution.
QFont screenSizedFont(const QFont& font);

// `label` cut to `room` pixels: a label ending with an amount ("Core Foam
// 2.360Kg", "Deck Sandwich Foam 3.15 ltrs") keeps the amount and loses the
// end of its name; a label that fits is returned as it is.
QString legendLabel(const QString& label, const QFontMetricsF& metrics, double room);

}  // namespace kor::designer
