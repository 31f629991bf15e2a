// The Shape Analysis mode in the designer: the Shape button shows the chart
// in the design view's place, the chart follows the current board and a
// designer window that changed it, the chart kinds and the all-boards
// comparison draw, the chart is saved and printed, and Return goes back to
// the plan view.

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "apps/designer/analysis/frm_chart.h"
#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;

namespace {

kor::board::BoardRecord named(kor::board::BoardRecord record, const char* name) {
  kor::board::setText(record.BoardName, name);
  return record;
}

QString chartTitle(Frm_Chart* form) { return QString::fromStdString(form->chartData().title); }

}  // namespace

class AnalysisTest : public QObject {
  Q_OBJECT
 private slots:
  void chartsFollowTheBoardAndReturn();
  void manyPiesShareTheRoomAndDrawAtOnce();
};

void AnalysisTest::chartsFollowTheBoardAndReturn() {
  testing::Designer designer;
  Mf& window = designer.start(named(kor::testing::shortboard(), "Short"));
  window.resize(1200, 800);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // The Shape button: the volume distribution of the current board.
  QVERIFY(window.action("Shape")->isEnabled());
  window.action("Shape")->trigger();
  QCOMPARE(window.designMode(), 3);
  auto* form = window.findChild<Frm_Chart*>("Frm_Chart");
  QVERIFY(form);
  QVERIFY(form->isVisible());
  QVERIFY(form->hasChart());
  QVERIFY(!window.view()->isVisible());
  KeyedToolBar* bar = window.toolbar("ToolbarShape");
  QVERIFY(bar->isVisible());
  QVERIFY(bar->keyedAction("Volume")->isChecked());
  QCOMPARE(chartTitle(form), QString("Volume Distribution of Short"));
  QCOMPARE(form->chartViews().size(), 1);
  const auto lines = form->chartViews()[0]->chart()->series();
  QCOMPARE(lines.size(), 1);
  QCOMPARE(qobject_cast<QLineSeries*>(lines[0])->count(), 150);
  QVERIFY(form->chartViews()[0]->isVisible());
  QVERIFY(form->chartViews()[0]->height() > 300);

  // Another board becomes current: the chart is drawn for it.
  QTemporaryDir dir;
  const QString box = dir.filePath("Box.KV5");
  QVERIFY(kor::board::WriteBoardFile(box.toStdString(), named(kor::testing::boxBoard(), "Box")));
  QVERIFY(window.OpenBoard(OpenSource::CommandLine, box));
  QCOMPARE(window.designMode(), 3);
  QCOMPARE(window.findChild<Frm_Chart*>("Frm_Chart"), form);
  QCOMPARE(chartTitle(form), QString("Volume Distribution of Box"));
  window.SelectBoard(0);
  QCOMPARE(chartTitle(form), QString("Volume Distribution of Short"));

  // A designer window that changed the board and closes leaves the mode as
  // it is and the chart drawn for the board as it now is.
  const std::string before = form->chartData().lines[0].name;
  window.session().currentBoard()->SectionRails = kor::testing::boxBoard().SectionRails;
  window.showPlanMode();
  QCOMPARE(window.designMode(), 3);
  QVERIFY(form->chartData().lines[0].name != before);

  // The weights of all loaded boards: one pie each, each with its own title.
  bar->keyedAction("All")->trigger();
  bar->keyedAction("Weight")->trigger();
  QCOMPARE(chartTitle(form), QString("Weight Comparison"));
  QCOMPARE(form->chartViews().size(), 2);
  QStringList pieTitles;
  for (QChartView* view : form->chartViews()) {
    QCOMPARE(qobject_cast<QPieSeries*>(view->chart()->series()[0])->count(), 12);
    pieTitles << view->chart()->title();
  }
  QVERIFY(pieTitles[0].contains("Short"));
  QVERIFY(pieTitles[1].contains("Box"));

  // Save Picture saves the chart as an image file; the printout goes to a PDF.
  const QString picture = dir.filePath("chart.png");
  designer.prompter.fileAnswers = {kor::qt::FileDialogAnswer{picture, false}};
  window.action("SavePicture")->trigger();
  const QImage saved(picture);
  QVERIFY(!saved.isNull());
  QCOMPARE(saved.size(), form->picture().size());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("chart.pdf"));
  QVERIFY(form->PrintGraph(printer).ok());
  QVERIFY(QFileInfo(dir.filePath("chart.pdf")).size() > 5000);

  // Back to the plan view.
  bar->keyedAction("Return")->trigger();
  QTRY_VERIFY(!window.findChild<Frm_Chart*>("Frm_Chart"));
  QCOMPARE(window.designMode(), 0);
  QVERIFY(window.view()->isVisible());
  QVERIFY(!bar->isVisible());
  QVERIFY(window.action("Plan")->isChecked());
  QVERIFY(!window.action("Shape")->isChecked());
}

// Ten boards' weights: the pies share the width equally, each keeps its
// legend entries and colours, a label cut to fit its legend is read whole
// under the pointer, and a picture taken at once (before any event is
// handled) already shows every pie.
void AnalysisTest::manyPiesShareTheRoomAndDrawAtOnce() {
  constexpr int kSlices = 12;
  kor::analysis::ChartData data;
  data.title = "Weight Comparison";
  for (int b = 0; b < 10; ++b) {
    kor::analysis::Pie pie;
    pie.label = "Weight Analysis for Board " + std::to_string(b) + "\n(Total Weight = 3.000Kg)";
    for (int k = 0; k < kSlices; ++k) {
      pie.slices.push_back({"Bottom Sandwich Foam " + std::to_string(k) + " 0.250Kg", 1.0 + k});
    }
    data.pies.push_back(pie);
  }
  Frm_Chart form(nullptr);
  form.resize(1200, 800);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.showChart(data);
  const QImage picture = form.picture();

  const QList<QChartView*> views = form.chartViews();
  QCOMPARE(views.size(), 10);
  for (QChartView* view : views) {
    QCOMPARE(view->width(), views[0]->width());
    QVERIFY(view->chart()->legend()->isVisible());
    QCOMPARE(view->chart()->legend()->markers().size(), kSlices);
    const auto* pie = qobject_cast<QPieSeries*>(view->chart()->series()[0]);
    QSet<QRgb> colours;
    for (QPieSlice* slice : pie->slices()) colours.insert(slice->color().rgb());
    QCOMPARE(colours.size(), kSlices);
    QVERIFY2(view->chart()->toolTip().contains("Bottom Sandwich Foam 11 0.250Kg"),
             qPrintable(view->chart()->toolTip()));
    // The largest slice's colour fills part of the pie's own cell.
    const QImage cell = picture.copy(view->geometry());
    const QRgb largest = pie->slices().back()->color().rgb();
    int filled = 0;
    for (int y = 0; y < cell.height(); ++y) {
      for (int x = 0; x < cell.width(); ++x) filled += cell.pixel(x, y) == largest ? 1 : 0;
    }
    QVERIFY2(filled > 300, qPrintable(QString::number(filled)));
  }
}

QTEST_MAIN(AnalysisTest)
#include "analysis_test.moc"
