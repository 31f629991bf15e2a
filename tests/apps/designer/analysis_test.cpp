// The Shape Analysis mode in the designer: the Shape button shows the chart
// in the design view's place, the chart follows the current board and a
// designer window that changed it, the chart kinds and the all-boards
// comparison draw, the chart is saved and printed, and Return goes back to
// the plan view.

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QLineSeries>
#include <QPieSeries>
#include <QPrinter>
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

QTEST_MAIN(AnalysisTest)
#include "analysis_test.moc"
