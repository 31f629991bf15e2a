// "Measure" and "Scan" on a real main window: the questions are asked
// through the window's prompter, the answers reach the board's geometry, and
// the scan is drawn on the view.

#include <QAction>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include "apps/designer/shell/design_view.h"
#include "apps/designer/shell/main_window.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::Mf;
using kor::designer::testing::Designer;
using kor::testing::savedBoard;

namespace {

const QString kTitle = "Dimension Scan";

// Pixels that are clearly red: the scan's colour; the board's curves are
// dark blue and dark red, so only strong red counts.
int redPixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb c = picture.pixel(x, y);
      if (qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80) ++count;
    }
  }
  return count;
}

// The position the scan report gives, in cm.
double reportedPosition(const QString& report) {
  const QRegularExpressionMatch m = QRegularExpression(" At ([0-9.]+)cm").match(report);
  return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

}  // namespace

class DimensionScanTest : public QObject {
  Q_OBJECT
 private slots:
  void measureReportsTheDimensionsAtTheTypedPosition() {
    Designer d;
    Mf& mf = d.start(savedBoard("Measured"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    d.prompter.asked.clear();
    d.prompter.inputAnswers = {QString("90cm")};
    mf.action("Measure")->trigger();
    QCOMPARE(d.prompter.asked.size(), 2u);
    QCOMPARE(d.prompter.asked[0].kind, QString("input"));
    QCOMPARE(d.prompter.asked[0].title, kTitle);
    const QString report = d.prompter.asked[1].text;
    QCOMPARE(d.prompter.asked[1].title, kTitle);
    QVERIFY2(report.contains("of the board called '" + d.boardPath() + "' are:"),
             qPrintable(report));
    // The mid station: 40 cm wide, 6.2 cm thick, no rocker lift.
    QVERIFY2(report.contains("Width=40.00cm"), qPrintable(report));
    QVERIFY2(report.contains("Thickness=6.20cm"), qPrintable(report));
    QVERIFY2(report.contains("Rocker Lift=0.00cm"), qPrintable(report));
  }

  void measureOffTheBoardWarnsAndAnEmptyAnswerDoesNothing() {
    Designer d;
    Mf& mf = d.start(savedBoard("Measured"));
    d.prompter.asked.clear();
    d.prompter.inputAnswers = {QString("184cm"), QString("")};
    mf.action("Measure")->trigger();
    QCOMPARE(d.prompter.asked.size(), 2u);
    QCOMPARE(d.prompter.asked[1].title, QString("Warning"));
    QCOMPARE(d.prompter.asked[1].text, QString("This distance is behind or in front of board!"));
    mf.action("Measure")->trigger();
    QCOMPARE(d.prompter.asked.size(), 3u);  // only the question
  }

  void scanDrawsOnTheViewAndReportsWhereTheLiftIsReached() {
    Designer d;
    Mf& mf = d.start(savedBoard("Scanned"));
    mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
    mf.SetDesignMode(kor::designer::DesignMode::FoilShape, true);
    QCOMPARE(redPixels(mf.view()->picture()), 0);
    d.prompter.asked.clear();
    d.prompter.inputAnswers = {QString("2.0cm")};
    d.prompter.messageAnswers = {QMessageBox::Yes};
    mf.action("Scan")->trigger();
    QCOMPARE(d.prompter.asked.size(), 3u);
    QCOMPARE(d.prompter.asked[1].text, QString("Do you wish to scan forward of the mid point?"));
    const QString report = d.prompter.asked[2].text;
    QVERIFY2(report.startsWith("The rocker line crosses 2.000cm At "), qPrintable(report));
    // The rocker rises from 1.5 cm at the entry (120 cm) to 5 cm at the nose
    // (160 cm).
    const double x = reportedPosition(report);
    QVERIFY2(x > 120 && x < 160, qPrintable(report));
    QVERIFY(redPixels(mf.view()->picture()) > 0);
  }

  void scanAnswersThatEndTheCommand() {
    struct Case {
      const char* name;
      std::optional<QString> lift;
      QMessageBox::StandardButton direction;
      int questions;   // boxes asked, the report included
      QString report;  // expected start of the last box, empty for none
    };
    const std::vector<Case> cases = {
        {"cancelled lift", std::nullopt, QMessageBox::Yes, 1, {}},
        {"zero lift", QString("0cm"), QMessageBox::Yes, 1, {}},
        {"cancelled direction", QString("2cm"), QMessageBox::Cancel, 2, {}},
        {"lift never reached", QString("50cm"), QMessageBox::No, 3,
         "The rocker line does not appear to go above 50.000cm."},
    };
    for (const Case& c : cases) {
      Designer d;
      Mf& mf = d.start(savedBoard("Scanned"));
      mf.SetDisplayUnits(kor::units::DisplayUnits::Metric);
      mf.SetDesignMode(kor::designer::DesignMode::FoilShape, true);
      d.prompter.asked.clear();
      d.prompter.inputAnswers = {c.lift};
      d.prompter.messageAnswers = {c.direction};
      mf.action("Scan")->trigger();
      QVERIFY2(static_cast<int>(d.prompter.asked.size()) == c.questions, c.name);
      if (!c.report.isEmpty()) QCOMPARE(d.prompter.asked.back().text, c.report);
    }
  }
};

QTEST_MAIN(DimensionScanTest)
#include "dimension_scan_test.moc"
