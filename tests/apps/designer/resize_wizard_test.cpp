// The resize wizard on a real main window: the volume path fitted to a
// target that the status bar then shows (or failing, the board untouched),
// the measurement path through its pages, a typed value reported only when
// the user moves on, Cancel from the tool bar's button, and a scaling
// command from the menu.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cmath>

#include "apps/designer/resize/frm_resize_wiz.h"
#include "apps/designer/shell/status_panels.h"
#include "core/shapelib/volume_library.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;

namespace {

// Looks a control up by its object name. A missing one gives a warning with the name and a null
// pointer, so a test that uses the result at once crashes right after the message that tells which
// name was wrong.
template <class W>
W* child(QWidget& wizard, const QString& name) {
  W* w = wizard.findChild<W*>(name);
  if (!w) qWarning("no %s", qPrintable(name));
  return w;
}

// Presses a button only if a user could. QAbstractButton::click() does nothing on a disabled
// button, so without these checks a blocked step would pass unnoticed. A failed QVERIFY here
// leaves only this helper: the failure is recorded, but the calling test runs on.
void click(QWidget& wizard, const QString& name) {
  auto* button = child<QAbstractButton>(wizard, name);
  QVERIFY(button);
  QVERIFY2(button->isEnabled() && button->isVisibleTo(&wizard), qPrintable(name));
  button->click();
}

kor::board::BoardRecord& boardOf(Mf& window) { return window.boards().current()->record; }

// The record is taken by value, so measuring cannot alter the open board, whatever QuickVolume
// does to its argument.
double volumeOf(kor::board::BoardRecord b) { return kor::shapelib::QuickVolume(b); }

}  // namespace

// Each slot builds its own Designer and opens a fresh shortboard, so the slots can run in any
// order and counts such as asked.size() start from nothing.
class ResizeWizardTest : public QObject {
  Q_OBJECT

 private slots:
  void theVolumePathReachesTheTargetAndTheStatusBarShowsIt() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    // A whole number of litres 2.5 to 3.5 above the present volume: 31.4 would give 31 + 3 = 34.
    // Being whole, it survives the trip through the text box exactly.
    const double target = std::round(volumeOf(boardOf(window))) + 3;
    const int snapshots = window.boards().current()->history.EntryCount();

    Frm_Resize_Wiz wizard(window);
    wizard.show();
    QCOMPARE(wizard.windowTitle(), QString("Board Resize Wizard"));
    click(wizard, "Opt_ScaleType_1");
    QVERIFY(child<QLineEdit>(wizard, "Txt_Volume")->isVisible());
    // The volume page does not let the user go on until a volume has been entered.
    QVERIFY(!child<QPushButton>(wizard, "Command1_1")->isEnabled());
    child<QLineEdit>(wizard, "Txt_Volume")->setText(QString::number(target));
    // The same 0.01 is the bound checked on the fitted volume below, so the two must be changed
    // together.
    child<QLineEdit>(wizard, "Txt_Tolerance")->setText("0.01");
    click(wizard, "Command1_1");
    // The point options serve both paths with different meanings: here option 0 is Length, while
    // on the measurement path option 2 is the mid point. Those without a meaning on this path must
    // be hidden.
    QVERIFY(!child<QRadioButton>(wizard, "Opt_Point_3")->isVisibleTo(&wizard));
    click(wizard, "Opt_Point_0");  // Length
    click(wizard, "Command1_2");
    QVERIFY(!wizard.isVisible());

    // Measured again from the stored record, so a correct text over a badly fitted board would
    // still fail.
    QVERIFY(std::abs(volumeOf(boardOf(window)) - target) < 0.01);
    // One decimal hides the remaining error: with a target of 34, a fitted 33.995 still reads
    // 34.0.
    QCOMPARE(window.statusPanels().text("QVol"),
             QString("Total Volume = %1 litres").arg(target, 0, 'f', 1));
    // Exactly one new entry: however the fit is reached, the user gets a single step to undo.
    QCOMPARE(window.boards().current()->history.EntryCount(), snapshots + 1);
    // The wizard ends by saying what it changed.
    QCOMPARE(designer.prompter.asked.size(), std::size_t{1});
    QCOMPARE(designer.prompter.asked[0].title, QString("Board Resize Wizard"));
    QVERIFY(designer.prompter.asked[0].text.contains(
        QString("-> %1 litres").arg(volumeOf(boardOf(window)), 0, 'f', 1)));
    QVERIFY(designer.prompter.asked[0].text.contains("Length: "));
  }

  void aFailedFitSaysSoAndLeavesTheBoardAsOpened() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    // A copy, although boardOf returns a reference: auto drops the reference. With auto& the
    // comparison at the end would hold the board against itself.
    const auto before = boardOf(window);
    const int snapshots = window.boards().current()->history.EntryCount();
    Frm_Resize_Wiz wizard(window);
    wizard.show();
    click(wizard, "Opt_ScaleType_1");
    child<QLineEdit>(wizard, "Txt_Volume")->setText("5000");
    click(wizard, "Command1_1");
    click(wizard, "Opt_Point_0");  // Length: far beyond the longest board there can be
    // Queued before the click, because the message is asked and answered inside it.
    designer.prompter.messageAnswers = {QMessageBox::Ok};
    click(wizard, "Command1_2");
    // A fit that fails still closes the wizard, unlike an unreadable value, which keeps the page
    // open.
    QVERIFY(!wizard.isVisible());
    QCOMPARE(designer.prompter.asked.size(), std::size_t{1});
    QVERIFY(designer.prompter.asked[0].text.contains("less extreme"));
    QVERIFY(boardOf(window) == before);
    // The history must not grow either, or Undo would offer a step that changes nothing.
    QCOMPARE(window.boards().current()->history.EntryCount(), snapshots);
  }

  void theMeasurementPathRunsLengthFirstAndAppliesAtFinish() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    const auto before = boardOf(window);
    Frm_Resize_Wiz wizard(window);
    wizard.show();
    click(wizard, "Opt_ScaleType_0");
    click(wizard, "Command1_1");
    click(wizard, "Chk_Dim_1");  // Width, then Length: the length still comes first
    click(wizard, "Chk_Dim_0");
    click(wizard, "Command1_1");
    // Length goes straight to the Method page, since it has no point to choose. Width passes
    // through Point first, so the pages run Method, Point, Method.
    QVERIFY(wizard.flow()->page() == ResizePage::Method);
    QVERIFY(child<QLabel>(wizard, "Instruct_2")->text().startsWith("The current length"));
    // Method 1 takes the new measurement itself, method 0 further down a percentage of the present
    // one.
    click(wizard, "Opt_Method_1");
    child<QLineEdit>(wizard, "Txt_Value_1")->setText("7ft 2in");
    click(wizard, "Command1_1");
    QVERIFY(wizard.flow()->page() == ResizePage::Point);
    QVERIFY(!child<QRadioButton>(wizard, "Opt_Point_5")->isVisibleTo(&wizard));
    QVERIFY(!child<QRadioButton>(wizard, "Opt_Point_4")->isEnabled());  // the bow has no width
    click(wizard, "Opt_Point_2");
    click(wizard, "Command1_1");
    QVERIFY(wizard.flow()->page() == ResizePage::Method);
    QVERIFY(child<QLabel>(wizard, "Instruct_2")->text().contains("mid point is"));
    // Finish stays disabled until the last chosen dimension has its method and value as well.
    QVERIFY(!child<QPushButton>(wizard, "Command1_2")->isEnabled());
    click(wizard, "Opt_Method_0");
    child<QLineEdit>(wizard, "Txt_Value_0")->setText("110");
    QVERIFY(boardOf(window) == before);  // nothing changes before Finish
    click(wizard, "Command1_2");

    const auto& b = boardOf(window);
    // The last foil station gives the board's length in centimetres: 7ft 2in is 86in, and 86 x
    // 2.54 = 218.44.
    QVERIFY(std::abs(b.FoilPosition[5] - 218.44f) < 1e-3);
    // 110 percent of the width before the wizard opened, which also shows that the length change
    // made first did not alter this width.
    QVERIFY(std::abs(b.PlanWidth[2] - 1.1f * before.PlanWidth[2]) < 1e-3);
    QCOMPARE(designer.prompter.asked.size(), std::size_t{1});
    const QString summary = designer.prompter.asked[0].text;
    QVERIFY2(summary.contains("Length: 6ft 0.0in -> 7ft 2.0in"), qPrintable(summary));
    QVERIFY(summary.contains("Width: "));
    // Dimensions that were not ticked are left out of the summary.
    QVERIFY(!summary.contains("Thickness: "));
  }

  void anUnreadableValueIsReportedAtFinishAndThePageStays() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    Frm_Resize_Wiz wizard(window);
    wizard.show();
    click(wizard, "Opt_ScaleType_0");
    click(wizard, "Command1_1");
    click(wizard, "Chk_Dim_3");  // Rocker Lift
    click(wizard, "Command1_1");
    QVERIFY(!child<QRadioButton>(wizard, "Opt_Point_2")->isEnabled());  // the zero-lift mid
    click(wizard, "Opt_Point_5");
    click(wizard, "Command1_1");
    click(wizard, "Opt_Method_0");
    child<QLineEdit>(wizard, "Txt_Value_0")->setText("ab");
    // Two changes, so that a check run on each keystroke would have asked at least once by now.
    child<QLineEdit>(wizard, "Txt_Value_0")->setText("abc");
    QVERIFY(designer.prompter.asked.empty());  // quiet while typing
    designer.prompter.messageAnswers = {QMessageBox::Ok};
    click(wizard, "Command1_2");
    QCOMPARE(designer.prompter.asked.size(), std::size_t{1});
    QCOMPARE(designer.prompter.asked[0].title, QString("Warning"));
    QVERIFY(wizard.isVisible());
    // Zero can be read as a number but is refused too, so the second message comes from the value
    // and not from its spelling.
    child<QLineEdit>(wizard, "Txt_Value_0")->setText("0");
    designer.prompter.messageAnswers = {QMessageBox::Ok};
    click(wizard, "Command1_2");
    QCOMPARE(designer.prompter.asked.size(), std::size_t{2});
    QVERIFY(wizard.isVisible());
  }

  void theToolBarButtonOpensItAndCancelLeavesTheBoard() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    const auto before = boardOf(window);
    const int snapshots = window.boards().current()->history.EntryCount();
    bool opened = false;
    // trigger() does not return while the modal wizard is open, so the cancelling click is queued
    // first and runs inside the wizard's own event loop. Queued after trigger(), it would never be
    // reached.
    QTimer::singleShot(0, &window, [&] {
      auto* wizard = qobject_cast<Frm_Resize_Wiz*>(QApplication::activeModalWidget());
      opened = wizard != nullptr;
      if (wizard) click(*wizard, "Command1_3");
    });
    window.action("ResizeWizard")->trigger();
    // Stays false if no wizard was the active modal window, so an action that opens nothing cannot
    // pass as a harmless cancel.
    QVERIFY(opened);
    QVERIFY(boardOf(window) == before);
    QCOMPARE(window.boards().current()->history.EntryCount(), snapshots);
  }

  void theMenuCommandAsksAndScales() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    const auto before = boardOf(window);
    designer.prompter.inputAnswers = {QString("90")};
    window.action("ScaleThickness")->trigger();
    // The prompter records input boxes in the same list as messages, and the list is not cleared
    // here, so the second command below brings it to two.
    QCOMPARE(designer.prompter.asked.size(), std::size_t{1});
    QCOMPARE(designer.prompter.asked[0].title, QString("Scaling Thickness"));
    // The answer is a percentage: 90 multiplies the thickness by 0.9.
    QVERIFY(std::abs(boardOf(window).FoilThickness[2] - 0.9f * before.FoilThickness[2]) < 1e-4);
    // The Lifts panel's button runs the menu's Scale Rocker.
    auto* button = window.findChild<QPushButton*>("ScaleLifts");
    QVERIFY(button && button->isEnabled());
    designer.prompter.inputAnswers = {QString("110")};
    button->click();
    QCOMPARE(designer.prompter.asked.size(), std::size_t{2});
    QCOMPARE(designer.prompter.asked[1].title, QString("Rocker Lift Scaling"));
  }
};

// Supplies a main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(ResizeWizardTest)
#include "resize_wizard_test.moc"
