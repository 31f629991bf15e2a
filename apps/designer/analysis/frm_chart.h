#pragma once
// Frm_Chart: the shape analysis chart window, shown in place of the design
// view in the "Shape Analysis" mode. It draws one chart's data: the line
// series of a distribution in one chart, or each board's pie in a chart of
// its own (its label as the title, its slices in its own legend beside it). The chart
// area MSChart1 stays hidden until the first chart is shown.
//
// The chart is printed fitted to the page under the program's logo, and
// saved as an image file; neither goes through the clipboard.

#include <QImage>
#include <QList>
#include <QWidget>
#include <filesystem>

#include "core/analysis/chart_data.h"
#include "core/result.h"

class QGridLayout;
class QPainter;
class QPrinter;
class QChartView;

namespace kor::designer {

class Frm_Chart : public QWidget {
  Q_OBJECT
 public:
  explicit Frm_Chart(QWidget* parent);

  // Replaces the chart shown.
  void showChart(const analysis::ChartData& shown);
  bool hasChart() const;
  const analysis::ChartData& chartData() const { return m_data; }
  // The chart views shown: one for a line chart, one per pie.
  QList<QChartView*> chartViews() const;

  // The chart area as a picture at its size on the screen.
  QImage picture();
  Status SaveGraph(const std::filesystem::path& path);
  // The chart's sheet: the logo at the top, the chart filling the rest.
  Status PrintGraph(QPrinter& printer);
  // Lays the charts out afresh for the box (as wide as on the screen, the
  // box's shape) and paints them into it as lines and words, then gives the
  // screen its layout back.
  void paintChart(QPainter& painter, const QRectF& box);

 private:
  void clearCharts();

  QWidget* m_charts = nullptr;  // MSChart1
  QGridLayout* m_grid = nullptr;
  analysis::ChartData m_data;
};

}  // namespace kor::designer
