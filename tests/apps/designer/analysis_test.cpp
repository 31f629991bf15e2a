// The Shape Analysis mode in the designer: the Shape button shows the chart
// in the design view's place, the chart follows the current board and a
// designer window that changed it, the chart kinds and the all-boards
// comparison draw, the chart is saved and printed, and Return goes back to
// the view and tool bars that were left.

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineSeries>
#include <QPageSize>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "apps/designer/analysis/frm_chart.h"
#include "apps/designer/analysis/pie_legend.h"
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
  void returnGivesBackTheModeAndToolBarsLeft();
  void tenComparedBoardsHaveTenColours();
  void manyPiesShareTheRoomAndDrawAtOnce();
  void legendLabelsKeepTheirAmounts();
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
  QCOMPARE(window.designMode(), DesignMode::ShapeAnalysis);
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

  // Printed, the chart is laid out again for the page: its plot reaches down
  // the page, not only across it as the wide screen's shape would.
  if (const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm"); !pdftoppm.isEmpty()) {
    QTemporaryDir printed;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(printed.filePath("volume.pdf"));
    QVERIFY(form->PrintGraph(printer).ok());
    QCOMPARE(
        QProcess::execute(pdftoppm, {"-r", "30", "-gray", "-png", "-singlefile",
                                     printed.filePath("volume.pdf"), printed.filePath("volume")}),
        0);
    const QImage page(printed.filePath("volume.png"));
    QVERIFY(!page.isNull());
    int lowest = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        if (qGray(page.pixel(x, y)) < 160) lowest = y;
      }
    }
    QVERIFY2(lowest > page.height() * 3 / 4, qPrintable(QString::number(lowest)));
    QVERIFY(form->chartViews()[0]->isVisible());
    // The chart's words are printed as text, not as a picture of them.
    if (const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        !pdftotext.isEmpty()) {
      QProcess text;
      text.start(pdftotext, {printed.filePath("volume.pdf"), "-"});
      QVERIFY(text.waitForFinished());
      QVERIFY(
          QString::fromUtf8(text.readAllStandardOutput()).contains("Volume Distribution of Short"));
    }
  }

  // Another board becomes current: the chart is drawn for it.
  QTemporaryDir dir;
  const QString box = dir.filePath("Box.KV5");
  QVERIFY(kor::board::WriteBoardFile(box.toStdString(), named(kor::testing::boxBoard(), "Box")));
  QVERIFY(window.OpenBoard(OpenSource::CommandLine, box));
  QCOMPARE(window.designMode(), DesignMode::ShapeAnalysis);
  QCOMPARE(window.findChild<Frm_Chart*>("Frm_Chart"), form);
  QCOMPARE(chartTitle(form), QString("Volume Distribution of Box"));
  window.SelectBoard(0);
  QCOMPARE(chartTitle(form), QString("Volume Distribution of Short"));

  // A designer window that changed the board and closes leaves the mode as
  // it is and the chart drawn for the board as it now is.
  const std::string before = form->chartData().lines[0].name;
  kor::board::BoardRecord* edited = window.session().beginEdit();
  QVERIFY(edited);
  edited->SectionRails = kor::testing::boxBoard().SectionRails;
  window.refresh(window.session().commit());
  window.returnFromDesigner();
  QCOMPARE(window.designMode(), DesignMode::ShapeAnalysis);
  QVERIFY(form->chartData().lines[0].name != before);

  // The weights of all loaded boards: one pie each, each with its own title.
  bar->keyedAction("All")->trigger();
  bar->keyedAction("Weight")->trigger();
  QCOMPARE(chartTitle(form), QString("Weight Comparison"));
  QCOMPARE(form->chartViews().size(), 2);
  QStringList pieTitles;
  for (QChartView* view : form->chartViews()) {
    QCOMPARE(qobject_cast<QPieSeries*>(view->chart()->series()[0])->count(), 12);
    pieTitles << view->parentWidget()->findChild<QLabel*>("PieTitle")->text();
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
  // The titles and the legends are printed as text as well.
  if (const QString pdftotext = QStandardPaths::findExecutable("pdftotext"); !pdftotext.isEmpty()) {
    QProcess text;
    text.start(pdftotext, {dir.filePath("chart.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(words.contains("Weight Comparison"));
    QVERIFY(words.contains("Core Foam"));
  }

  // Back to the plan view.
  bar->keyedAction("Return")->trigger();
  QTRY_VERIFY(!window.findChild<Frm_Chart*>("Frm_Chart"));
  QCOMPARE(window.designMode(), DesignMode::PlanShape);
  QVERIFY(window.view()->isVisible());
  QVERIFY(!bar->isVisible());
  QVERIFY(window.action("Plan")->isChecked());
  QVERIFY(!window.action("Shape")->isChecked());
  // The board picked in the analysis is shown, and the view answers again.
  QVERIFY(window.view()->isEnabled());
  QVERIFY(window.toolbar("ToolbarBez")->isVisible());
  QVERIFY(window.action("BezTool")->isChecked());
}

// Return gives back the drawing mode and the tool bars that were left: the
// foil view, and the flexi tool bar only when its toggle is on.
void AnalysisTest::returnGivesBackTheModeAndToolBarsLeft() {
  for (const bool flexiBar : {true, false}) {
    testing::Designer designer;
    Mf& window = designer.start(named(kor::testing::shortboard(), "Short"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.action("Foil")->trigger();
    QCOMPARE(window.designMode(), DesignMode::FoilShape);
    if (window.action("BezTool")->isChecked() != flexiBar) window.action("BezTool")->trigger();
    QCOMPARE(window.toolbar("ToolbarBez")->isVisible(), flexiBar);

    window.action("Shape")->trigger();
    QCOMPARE(window.designMode(), DesignMode::ShapeAnalysis);
    QVERIFY(!window.toolbar("ToolbarBez")->isVisible());
    window.toolbar("ToolbarShape")->keyedAction("Return")->trigger();

    QCOMPARE(window.designMode(), DesignMode::FoilShape);
    QVERIFY(window.action("Foil")->isChecked());
    QVERIFY(!window.action("Plan")->isChecked());
    QVERIFY(window.view()->isVisible() && window.view()->isEnabled());
    QVERIFY(window.toolbar("ToolbarMain")->isVisible());
    QCOMPARE(window.toolbar("ToolbarBez")->isVisible(), flexiBar);
  }
}

// The area comparison of ten boards: each board's three lines share its own
// colour, told apart by their dashes, and no two boards share one.
void AnalysisTest::tenComparedBoardsHaveTenColours() {
  testing::Designer designer;
  Mf& window = designer.start(named(kor::testing::shortboard(), "B0"));
  QTemporaryDir dir;
  for (int k = 1; k < 10; ++k) {
    const QString path = dir.filePath(QString("B%1.KV5").arg(k));
    QVERIFY(kor::board::WriteBoardFile(path.toStdString(), named(kor::testing::shortboard(), "B")));
    QVERIFY(window.OpenBoard(OpenSource::CommandLine, path));
  }
  window.action("Shape")->trigger();
  KeyedToolBar* bar = window.toolbar("ToolbarShape");
  bar->keyedAction("All")->trigger();
  bar->keyedAction("Area")->trigger();
  auto* form = window.findChild<Frm_Chart*>("Frm_Chart");
  QVERIFY(form);
  const auto series = form->chartViews()[0]->chart()->series();
  QCOMPARE(series.size(), 30);
  QSet<QRgb> boardColours;
  for (qsizetype board = 0; board < 10; ++board) {
    QSet<int> styles;
    const QColor colour = qobject_cast<QLineSeries*>(series[board * 3])->pen().color();
    for (qsizetype part = 0; part < 3; ++part) {
      const QPen pen = qobject_cast<QLineSeries*>(series[board * 3 + part])->pen();
      QCOMPARE(pen.color(), colour);
      styles.insert(static_cast<int>(pen.style()));
    }
    QCOMPARE(styles.size(), 3);
    boardColours.insert(colour.rgb());
  }
  QCOMPARE(boardColours.size(), 10);
}

// Ten boards' weights: the pies share the width equally, each has its title
// over it and its legend
// beside it with its slices' colours, the legend's whole labels are its
// tooltip, and a picture taken at once (before any event is handled) already
// shows every pie and its legend.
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
    QWidget* cell = view->parentWidget();
    QCOMPARE(cell->width(), views[0]->parentWidget()->width());
    // The whole title, over the pie.
    const auto* title = cell->findChild<QLabel*>("PieTitle");
    QCOMPARE(
        title->text(),
        QString("Weight Analysis for Board %1\n(Total Weight = 3.000Kg)").arg(views.indexOf(view)));
    QVERIFY(title->geometry().bottom() <= view->geometry().top());
    const auto* pie = qobject_cast<QPieSeries*>(view->chart()->series()[0]);
    auto* legend = cell->findChild<PieLegend*>();
    QVERIFY(legend);
    QCOMPARE(legend->entries().size(), kSlices);
    QSet<QRgb> colours;
    for (int k = 0; k < kSlices; ++k) {
      QCOMPARE(legend->entries()[k].colour, pie->slices()[k]->color());
      colours.insert(legend->entries()[k].colour.rgb());
    }
    QCOMPARE(colours.size(), kSlices);
    QVERIFY(legend->toolTip().contains("Bottom Sandwich Foam 11 0.250Kg"));
    // The largest slice's colour fills part of the pie and marks its entry in
    // the legend, both in the picture.
    auto pixelsOf = [&picture](QRect area, QRgb colour) {
      int count = 0;
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += picture.pixel(x, y) == colour;
      }
      return count;
    };
    const QRgb largest = pie->slices().back()->color().rgb();
    const QPoint at = cell->pos();
    QVERIFY(pixelsOf(view->geometry().translated(at), largest) > 300);
    QVERIFY(pixelsOf(legend->geometry().translated(at), largest) > 10);
  }
}

// A legend label too long for its room loses the end of its name and keeps
// its amount; without an amount it is cut at its end.
void AnalysisTest::legendLabelsKeepTheirAmounts() {
  const QFontMetricsF metrics(QApplication::font());
  struct Case {
    QString label;
    QString kept;  // the end the cut label keeps
  };
  for (const Case& c : {Case{"Bottom Sandwich Foam 0.168Kg", "... 0.168Kg"},
                        Case{"Deck Sandwich Foam 3.15 ltrs", "... 3.15 ltrs"},
                        Case{"Weight of Boxes and Plugs", "..."}}) {
    const double room = metrics.horizontalAdvance(c.label) * 0.7;
    const QString cut = legendLabel(c.label, metrics, room);
    QVERIFY2(cut.endsWith(c.kept) && cut.size() > c.kept.size(), qPrintable(cut));
    QVERIFY(metrics.horizontalAdvance(cut) <= room);
    QCOMPARE(legendLabel(c.label, metrics, room * 2), c.label);
  }
}

QTEST_MAIN(AnalysisTest)
#include "analysis_test.moc"
