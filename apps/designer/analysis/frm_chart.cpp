#include "apps/designer/analysis/frm_chart.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QValueAxis>
#include <cmath>
#include <iterator>
#include <utility>

#include "apps/common/image_file.h"
#include "apps/common/picture_printout.h"
#include "apps/designer/analysis/pie_legend.h"

namespace kor::designer {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// A chart view without its chart: the chart is set once the view has its
// place in the grid, so the chart lays out its title and legend once, at the
// size it is shown, instead of first at a widget's default size (where every
// legend label is truncated, letter by letter).
QChartView* emptyChartView(QWidget* parent) {
  auto* view = new QChartView(parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(120, 90);
  return view;
}

// Shows the view before its chart arrives, so the view's pending resize
// costs nothing and the chart is laid out once, at the view's size.
void setChart(QChartView* view, QChart* chart) {
  chart->legend()->setAlignment(Qt::AlignRight);
  chart->setBackgroundRoundness(0);
  view->show();
  // A view makes a chart of its own when it is made and lets go of it when
  // given another, without deleting it.
  QChart* placeholder = view->chart();
  view->setChart(chart);
  if (placeholder != chart) delete placeholder;
}

// Colours far enough apart that each slice is found in the legend at once;
// slice k has the same colour in every pie.
constexpr QRgb kSliceColours[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b,
                                  0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf, 0x393b79, 0x637939};

QColor sliceColour(std::size_t k) { return QColor(kSliceColours[k % std::size(kSliceColours)]); }

// A line's pen: in a comparison each board has its own colour (the ten
// boards a session holds all differ) and the parts of a board (total, deck,
// planing) their own dash; a single board's parts have their own colours.
QPen linePen(const analysis::ChartData& data, const analysis::LineSeries& line) {
  const std::size_t colour = data.comparison ? line.board : static_cast<std::size_t>(line.part);
  QPen pen(sliceColour(colour));
  pen.setWidthF(2);
  if (data.comparison) {
    static constexpr Qt::PenStyle kPartStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine};
    pen.setStyle(kPartStyles[static_cast<std::size_t>(line.part) % std::size(kPartStyles)]);
  }
  return pen;
}

QChart* lineChart(const analysis::ChartData& data) {
  auto* chart = new QChart;
  chart->setTitle(fromUtf8(data.title));
  auto* xAxis = new QValueAxis;
  auto* yAxis = new QValueAxis;
  xAxis->setTitleText(fromUtf8(data.xAxisTitle));
  yAxis->setTitleText(fromUtf8(data.yAxisTitle));
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  double xMax = 0, yMax = 0;
  for (const analysis::LineSeries& line : data.lines) {
    auto* series = new QLineSeries;
    series->setName(fromUtf8(line.name));
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(line.xs.size()));
    for (std::size_t i = 0; i < line.xs.size() && i < line.ys.size(); ++i) {
      points.append({line.xs[i], line.ys[i]});
      xMax = std::max(xMax, line.xs[i]);
      yMax = std::max(yMax, line.ys[i]);
    }
    series->replace(points);
    chart->addSeries(series);
    series->setPen(linePen(data, line));
    series->attachAxis(xAxis);
    series->attachAxis(yAxis);
  }
  xAxis->setRange(0, xMax > 0 ? xMax : 1);
  yAxis->setRange(0, yMax > 0 ? yMax * 1.05 : 1);
  xAxis->applyNiceNumbers();
  yAxis->applyNiceNumbers();
  chart->legend()->setVisible(data.legend);
  return chart;
}

QChart* pieChart(const analysis::Pie& pie, bool small) {
  auto* chart = new QChart;
  if (small) {
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(2, 2, 2, 2);
  }
  chart->setBackgroundVisible(false);  // the cell behind it is the background
  // The pie's title and legend are plain widgets around the view. The chart's
  // own legend is hidden before the slices arrive: hiding it later lays it
  // out once more, every label measured and cut at the chart's first size.
  chart->legend()->setVisible(false);
  auto* series = new QPieSeries;
  std::size_t k = 0;
  for (const analysis::PieSlice& slice : pie.slices) {
    QPieSlice* added = series->append(fromUtf8(slice.label), slice.value > 0 ? slice.value : 0.0);
    added->setColor(sliceColour(k++));
  }
  chart->addSeries(series);
  return chart;
}

// One pie's place in the grid: its title (plain text, wrapped rather than
// cut) over the chart view and, when the chart has a legend, the pie's
// legend to the right of the view, taking at most two fifths of the width.
// A pie among several has smaller fonts.
QWidget* pieCell(const QString& title, const analysis::Pie& pie, bool legend, bool small,
                 QWidget* parent) {
  auto* cell = new QWidget(parent);
  cell->setObjectName("PieCell");
  cell->setAutoFillBackground(true);
  cell->setBackgroundRole(QPalette::Base);
  auto* column = new QVBoxLayout(cell);
  column->setContentsMargins(2, 6, 2, 0);
  column->setSpacing(0);
  auto* heading = new QLabel(title, cell);
  heading->setObjectName("PieTitle");
  heading->setTextFormat(Qt::PlainText);
  heading->setAlignment(Qt::AlignCenter);
  heading->setWordWrap(true);
  if (small) {
    QFont font = heading->font();
    font.setPointSize(8);
    heading->setFont(font);
  }
  column->addWidget(heading);
  auto* row = new QHBoxLayout;
  column->addLayout(row, 1);
  QChartView* view = emptyChartView(cell);
  view->setFrameShape(QFrame::NoFrame);
  view->setBackgroundBrush(cell->palette().brush(QPalette::Base));
  row->addWidget(view, 3);
  if (legend) {
    QList<PieLegend::Entry> entries;
    std::size_t k = 0;
    for (const analysis::PieSlice& slice : pie.slices) {
      entries.append({sliceColour(k++), fromUtf8(slice.label)});
    }
    auto* key = new PieLegend(std::move(entries), cell);
    if (small) {
      QFont font = key->font();
      font.setPointSize(7);
      key->setFont(font);
    }
    key->setMaximumWidth(key->sizeHint().width());
    row->addWidget(key, 2);
  }
  return cell;
}

}  // namespace

Frm_Chart::Frm_Chart(QWidget* parent) : QWidget(parent) {
  setObjectName("Frm_Chart");
  setWindowTitle("Shape Analysis");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_charts = new QWidget(this);
  m_charts->setObjectName("MSChart1");
  m_grid = new QGridLayout(m_charts);
  m_grid->setContentsMargins(0, 0, 0, 0);
  m_grid->setSpacing(0);
  layout->addWidget(m_charts);
  m_charts->hide();
}

void Frm_Chart::clearCharts() {
  while (QLayoutItem* item = m_grid->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (int row = 0; row < m_grid->rowCount(); ++row) m_grid->setRowStretch(row, 0);
  for (int column = 0; column < m_grid->columnCount(); ++column)
    m_grid->setColumnStretch(column, 0);
}

void Frm_Chart::showChart(const analysis::ChartData& shown) {
  setUpdatesEnabled(false);
  clearCharts();
  m_data = shown;
  if (!shown.pies.empty()) {
    // The pies in a grid as near square as their count allows, the columns
    // sharing the width equally.
    const int count = static_cast<int>(shown.pies.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    if (count > 1) {
      // The comparison's title above the pies, each titled with its board.
      auto* title = new QLabel(fromUtf8(shown.title), m_charts);
      title->setObjectName("ChartTitle");
      title->setAlignment(Qt::AlignCenter);
      QFont font = title->font();
      font.setBold(true);
      font.setPointSize(font.pointSize() + 2);
      title->setFont(font);
      title->show();
      m_grid->addWidget(title, 0, 0, 1, columns);
    }
    for (int column = 0; column < columns; ++column) m_grid->setColumnStretch(column, 1);
    for (int i = 0; i < count; ++i) {
      const analysis::Pie& pie = shown.pies[static_cast<std::size_t>(i)];
      QString title = fromUtf8(pie.label);
      if (count == 1) title = fromUtf8(shown.title) + '\n' + title;
      QWidget* cell = pieCell(title, pie, shown.legend, count > 2, m_charts);
      cell->show();
      m_grid->addWidget(cell, 1 + i / columns, i % columns);
      m_grid->setRowStretch(1 + i / columns, 1);
    }
  } else {
    m_grid->addWidget(emptyChartView(m_charts), 0, 0);
  }
  m_charts->show();
  // The views take their places first, so each chart is laid out once, at
  // its size, and a picture taken at once shows what the screen will.
  layout()->activate();
  m_grid->activate();
  for (QWidget* cell : m_charts->findChildren<QWidget*>("PieCell", Qt::FindDirectChildrenOnly)) {
    cell->layout()->activate();
  }
  const QList<QChartView*> views = chartViews();
  if (shown.pies.empty()) {
    setChart(views[0], lineChart(shown));
  } else {
    const bool small = shown.pies.size() > 2;
    for (qsizetype i = 0; i < views.size(); ++i) {
      setChart(views[i], pieChart(shown.pies[static_cast<std::size_t>(i)], small));
    }
  }
  setUpdatesEnabled(true);
}

bool Frm_Chart::hasChart() const { return m_charts->isVisible() && m_grid->count() > 0; }

QList<QChartView*> Frm_Chart::chartViews() const { return m_charts->findChildren<QChartView*>(); }

QImage Frm_Chart::picture() {
  if (!hasChart()) return {};
  return m_charts->grab().toImage();
}

Status Frm_Chart::SaveGraph(const std::filesystem::path& path) {
  return qt::saveImageFile(picture(), path);
}

Status Frm_Chart::PrintGraph(QPrinter& printer) {
  if (!hasChart()) return Error{"There is no chart to print."};
  return qt::printChart(printer,
                        [this](QPainter& painter, const QRectF& box) { paintChart(painter, box); });
}

void Frm_Chart::paintChart(QPainter& painter, const QRectF& room) {
  if (!hasChart() || room.isEmpty()) return;
  // The charts are laid out again at the room's proportions, as wide as on
  // the screen, so the printout fills the page with the fonts' screen sizes;
  // the screen's layout comes back afterwards.
  const QSize onScreen = m_charts->size();
  const QSize laidOut(onScreen.width(),
                      std::max(1, qRound(onScreen.width() * room.height() / room.width())));
  m_charts->resize(laidOut);
  m_grid->activate();
  const double scale = room.width() / laidOut.width();
  painter.translate(room.topLeft());
  painter.scale(scale, scale);
  // Each piece is painted straight onto the page, never through a picture of
  // the widget, so lines and words stay vectors: the titles as text, the
  // pies' legends by their own painting, the charts from their scenes.
  for (const QLabel* label : m_charts->findChildren<QLabel*>()) {
    if (!label->isVisible()) continue;
    painter.setFont(screenSizedFont(label->font()));
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.drawText(QRect(label->mapTo(m_charts, QPoint()), label->size()),
                     static_cast<int>(label->alignment()) | Qt::TextWordWrap, label->text());
  }
  for (const PieLegend* legend : m_charts->findChildren<PieLegend*>()) {
    if (!legend->isVisible()) continue;
    painter.save();
    painter.translate(legend->mapTo(m_charts, QPoint()));
    legend->paintOn(painter);
    painter.restore();
  }
  for (QChartView* view : chartViews()) {
    const QWidget* viewport = view->viewport();
    const QRect target(viewport->mapTo(m_charts, QPoint()), viewport->size());
    view->scene()->render(&painter, target, view->mapToScene(viewport->rect()).boundingRect(),
                          Qt::IgnoreAspectRatio);
  }
  m_charts->resize(onScreen);
  m_grid->activate();
}

}  // namespace kor::designer
