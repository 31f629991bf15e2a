// The plan and foil option windows on a real main window: opened by their
// commands, driven by mouse clicks on their check boxes, and what OK, Apply
// and Cancel leave in the board, the panels and the segment buttons.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/editing/parameter_panels.h"
#include "apps/designer/options/frm_foil_opt.h"
#include "apps/designer/options/frm_plan_opt.h"
#include "apps/designer/shell/main_window.h"
#include "core/board/board_file.h"
#include "core/settings/memory_settings_store.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;
using kor::board::BoardRecord;
using kor::board::kFalse;
using kor::board::kTrue;
using kor::designer::BoxRef;
using kor::designer::Panel;

namespace {

// A main window with the test board open in the plan mode.
class Designer {
 public:
  // Writes the board to a temporary file and loads it by path, so the window starts from a board
  // read from disk. A failure ends the whole run through qFatal, because no test here can do
  // anything without a current board; the other helpers rely on this and do not check for one.
  Designer() {
    const QString path = m_dir.filePath("Options.KV5");
    if (!kor::board::WriteBoardFile(path.toStdString(), kor::testing::savedBoard("Options")))
      qFatal("cannot write a test board");
    window =
        std::make_unique<Mf>(kor::designer::testing::testContext(m_store, prompter, m_dir.path()));
    window->LoadMainWindow(path);
    if (!window->boards().current()) qFatal("the test board did not open");
  }

  // Returns the live record of the current board, not a copy. A test that compares before and
  // after must copy it into a BoardRecord first, or both sides would be the same object.
  BoardRecord& board() { return window->boards().current()->record; }
  bool boxEnabled(Panel panel, int index) {
    return window->parameterPanels().box(BoxRef{panel, index})->isEnabled();
  }
  bool buttonEnabled(const char* key) { return window->action(key)->isEnabled(); }

  kor::qt::ScriptedPrompter prompter;
  std::unique_ptr<Mf> window;

 private:
  QTemporaryDir m_dir;
  kor::settings::MemorySettingsStore m_store;
};

// The modal window the command left open, or nullptr.
QDialog* openWindow(Mf& mf, const QString& key) {
  // The trigger has to return while the window is still open, or the test could never click in it.
  // Handling the pending events then lets the window finish showing. The result is also nullptr
  // when the active modal widget is not a dialog.
  mf.action(key)->trigger();
  QApplication::processEvents();
  return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

// A mouse click on the box's square, after bringing its tab to the front.
bool clickBox(QDialog* dialog, const QString& name) {
  // Returns false when the box or the tab control is missing, or when the box is still hidden
  // after its tab was chosen. True only says that the click was sent, so callers read the box
  // states or the board to see its effect.
  auto* box = dialog->findChild<QCheckBox*>(name);
  auto* tabs = dialog->findChild<QTabWidget*>("TabStrip1");
  if (!box || !tabs) return false;
  // The box sits somewhere inside a tab page, so the page is found by ancestry. Without the switch
  // a box on a back page would stay invisible and the function would return false.
  for (int i = 0; i < tabs->count(); ++i) {
    if (tabs->widget(i)->isAncestorOf(box)) tabs->setCurrentIndex(i);
  }
  if (!box->isVisible()) return false;
  // The style is asked where it draws the square, since the widget also covers the label and may
  // be wider than both. A click on the centre of the whole widget could miss the part that reacts.
  QStyleOptionButton option;
  option.initFrom(box);
  const QPoint at =
      box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
  return true;
}

// A failed check here marks the test as failed but returns only from this helper, so the caller
// runs on. The events are handled after the click so that a window the button closes is no longer
// the active modal widget when the caller looks.
void clickButton(QDialog* dialog, const QString& name) {
  auto* button = dialog->findChild<QPushButton*>(name);
  QVERIFY2(button, qPrintable(name));
  QVERIFY2(button->isEnabled(), qPrintable(name));
  QTest::mouseClick(button, Qt::LeftButton);
  QApplication::processEvents();
}

// "x" ticked, "." clear; upper case "X" or "-" when the box cannot be clicked.
QString boxState(QDialog* dialog, const QString& name) {
  // A name that matches no check box gives "?", so a renamed box shows up in the compared string
  // instead of crashing the test.
  auto* box = dialog->findChild<QCheckBox*>(name);
  if (!box) return "?";
  if (box->isEnabled()) return box->isChecked() ? "x" : ".";
  return box->isChecked() ? "X" : "-";
}
// Joins one character per box in index order: "PCurves" with first 0 and count 6 reads PCurves0 to
// PCurves5, and "..-..." means that only PCurves2 cannot be clicked and none is ticked.
QString boxStates(QDialog* dialog, const QString& prefix, int first, int count) {
  QString states;
  for (int i = first; i < first + count; ++i)
    states += boxState(dialog, prefix + QString::number(i));
  return states;
}

}  // namespace

// Each test builds its own Designer, so no board, setting or open window carries over. Where a
// test compares whole records, a change to a field it did not expect fails it too.
class CurveOptionsTest : public QObject {
  Q_OBJECT
 private slots:
  // Both plan commands open the same tab, while the three foil commands share one window and
  // differ in the tab they bring to the front.
  void commandsOpenTheirWindowCentredOnItsTab_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tab");
    QTest::newRow("menu plan") << "PlanProperties"
                               << "Frm_PlanOpt"
                               << "Plan Shape Properties"
                               << "Plan Curves";
    QTest::newRow("toolbar plan") << "PlanProp"
                                  << "Frm_PlanOpt"
                                  << "Plan Shape Properties"
                                  << "Plan Curves";
    QTest::newRow("menu foil") << "FoilProperties"
                               << "Frm_FoilOpt"
                               << "Foil Shape Properties"
                               << "Deck Angles";
    QTest::newRow("toolbar deck") << "FoilPropDeck"
                                  << "Frm_FoilOpt"
                                  << "Foil Shape Properties"
                                  << "Deck Flexi Curve Options";
    QTest::newRow("toolbar rocker") << "FoilPropRock"
                                    << "Frm_FoilOpt"
                                    << "Foil Shape Properties"
                                    << "Rocker Flexi Curve Options";
  }
  void commandsOpenTheirWindowCentredOnItsTab() {
    QFETCH(QString, key);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QString, tab);
    Designer d;
    QVERIFY(d.window->action(key)->isEnabled());
    QDialog* dialog = openWindow(*d.window, key);
    QVERIFY(dialog);
    QCOMPARE(dialog->objectName(), form);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
    auto* tabs = dialog->findChild<QTabWidget*>("TabStrip1");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), tab);
    // Centres are whole pixels, so halving an odd size may shift them a little. The two distances
    // are added: an offset of 1, 1 passes and 2, 1 fails.
    const QPoint offset =
        dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QString("offset %1, %2").arg(offset.x()).arg(offset.y())));
    // Each window has its own names for its buttons; these two are the cancelling ones.
    clickButton(dialog, form == "Frm_PlanOpt" ? "OK1" : "Command3D1_1");
    QVERIFY(!QApplication::activeModalWidget());
  }

  void sternTailFlexiAcceptedWritesTheFlagAndReleasesTheTailAngle() {
    Designer d;
    QLineEdit* midWidth = d.window->parameterPanels().box(BoxRef{Panel::Widths, 2});
    // Selecting the old text makes the typed digits replace it. No Enter or Tab follows, which
    // leaves the entry pending while the options window is used.
    midWidth->selectAll();
    QTest::keyClicks(midWidth, "41");
    QVERIFY(d.boxEnabled(Panel::PlanRound, 0));
    QVERIFY(!d.boxEnabled(Panel::PlanAngles, 0));
    QVERIFY(!d.buttonEnabled("pS-T"));
    // Copied after the typing, so the comparison below covers only what the options window does.
    const BoardRecord before = d.board();

    QDialog* dialog = openWindow(*d.window, "PlanProperties");
    QVERIFY(dialog);
    QVERIFY(clickBox(dialog, "PCurves0"));
    clickButton(dialog, "OK0");
    QVERIFY(!QApplication::activeModalWidget());

    // Only the flag changes: the shape waits for the next recalculation.
    BoardRecord expected = before;
    expected.FlexiSegment[0] = kTrue;
    QVERIFY(d.board() == expected);
    QVERIFY(!d.boxEnabled(Panel::PlanRound, 0));
    QVERIFY(d.boxEnabled(Panel::PlanAngles, 0));
    QVERIFY(d.buttonEnabled("pS-T"));
    // A box typed in but not yet recalculated keeps what was typed.
    QCOMPARE(midWidth->text(), QString("41"));
    QCOMPARE(QString::fromStdString(d.window->parameterPanels().values().Widths.PWidth[2].text),
             QString("41"));
  }

  void wingersApplyThenUncheckingWinger1Accepts() {
    Designer d;
    QDialog* dialog = openWindow(*d.window, "PlanProp");
    QVERIFY(dialog);
    // PCurves2 cannot be clicked until PCurves1 is ticked, which fixes the order of the next two
    // clicks.
    QCOMPARE(boxStates(dialog, "PCurves", 0, 6), QString("..-..."));
    QVERIFY(clickBox(dialog, "PCurves1"));
    QVERIFY(clickBox(dialog, "PCurves2"));
    QCOMPARE(boxStates(dialog, "PCurves", 0, 6), QString(".xx..."));
    clickButton(dialog, "OK2");
    // Apply writes to the board but keeps the window open, so the same dialog takes the next
    // clicks.
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(dialog));
    QCOMPARE(d.board().HasWingers, kTrue);
    QCOMPARE(d.board().WingerCount, kor::board::Integer{2});
    QVERIFY(d.window->panel(PanelId::kWingers)->isVisible());
    for (int box = 0; box < 4; ++box) QVERIFY(d.boxEnabled(Panel::Wingers, box));
    QVERIFY(d.buttonEnabled("pW1"));
    QVERIFY(d.buttonEnabled("pW2"));

    // Clearing PCurves1 also clears PCurves2 and locks it again, so one click takes back both.
    QVERIFY(clickBox(dialog, "PCurves1"));
    QCOMPARE(boxStates(dialog, "PCurves", 0, 6), QString("..-..."));
    clickButton(dialog, "OK0");
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(d.board().HasWingers, kFalse);
    // Without wingers the count goes back to 1, not 0; HasWingers is what tells that there are
    // none.
    QCOMPARE(d.board().WingerCount, kor::board::Integer{1});
    QCOMPARE(d.board().FlexiSegment[1], kFalse);
    QCOMPARE(d.board().FlexiSegment[2], kFalse);
    QVERIFY(!d.window->panel(PanelId::kWingers)->isVisible());
    QVERIFY(!d.buttonEnabled("pW1"));
    QVERIFY(!d.buttonEnabled("pW2"));
  }

  void noseCurvesFixTheNoseAngle() {
    Designer d;
    QDialog* dialog = openWindow(*d.window, "PlanProperties");
    QVERIFY(dialog);
    QVERIFY(clickBox(dialog, "PCurves5"));
    // While PCurves5 is ticked both angle boxes are locked, VarNoseAng on and VarBowAng off.
    // Clearing it unlocks them and leaves their ticks as they were.
    QCOMPARE(boxState(dialog, "VarNoseAng") + boxState(dialog, "VarBowAng"), QString("X-"));
    QVERIFY(clickBox(dialog, "PCurves5"));
    QCOMPARE(boxState(dialog, "VarNoseAng") + boxState(dialog, "VarBowAng"), QString("x."));
    QVERIFY(clickBox(dialog, "VarBowAng"));
    clickButton(dialog, "OK0");
    QCOMPARE(d.board().PlanAngleVariable[3], kTrue);
    QCOMPARE(d.board().PlanAngleVariable[4], kTrue);
    QCOMPARE(d.board().FlexiSegment[5], kFalse);
    QVERIFY(d.boxEnabled(Panel::PlanAngles, 1));
    QVERIFY(d.boxEnabled(Panel::PlanAngles, 2));
  }

  void deckEntryNoseFlexiForcesItsAnglesOn() {
    Designer d;
    QDialog* dialog = openWindow(*d.window, "FoilPropDeck");
    QVERIFY(dialog);
    auto* apply = dialog->findChild<QPushButton*>("Command3D1_2");
    // Apply stays disabled until something in the window has changed.
    QVERIFY(!apply->isEnabled());
    QVERIFY(clickBox(dialog, "FL3"));
    QVERIFY(apply->isEnabled());
    // Ticking FL3 also ticks Dangles2 and Dangles3 and locks them, the "XX" below; the Kangles
    // boxes stay free and clear.
    QCOMPARE(boxStates(dialog, "FL", 0, 5), QString("...x."));
    QCOMPARE(boxStates(dialog, "Dangles", 0, 5), QString("..XX."));
    QCOMPARE(boxStates(dialog, "Kangles", 0, 5), QString("....."));
    const BoardRecord before = d.board();
    clickButton(dialog, "Command3D1_0");
    QVERIFY(!QApplication::activeModalWidget());

    BoardRecord expected = before;
    // The foil boxes lie six places further on in the board's flags: FL3 is entry 9.
    expected.FlexiSegment[9] = kTrue;
    expected.FoilAngleVariable[9] = kTrue;   // deck entry
    expected.FoilAngleVariable[10] = kTrue;  // deck nose
    expected.FoilAngleVariable[2] = kTrue;   // the mid station's angles
    expected.FoilAngleVariable[8] = kTrue;
    QVERIFY(d.board() == expected);
    QVERIFY(d.boxEnabled(Panel::DeckAngles, 3));
    QVERIFY(d.boxEnabled(Panel::DeckAngles, 4));
    QVERIFY(!d.boxEnabled(Panel::DeckAngles, 1));
    QVERIFY(!d.boxEnabled(Panel::KickAngles, 3));
    // The new flexi segment's button belongs to the foil modes.
    QVERIFY(!d.buttonEnabled("dE-N"));
    d.window->action("Foil")->trigger();
    QVERIFY(d.buttonEnabled("dE-N"));

    // Opened again, the accepted board shows the forced boxes grey.
    dialog = openWindow(*d.window, "FoilProperties");
    QVERIFY(dialog);
    QCOMPARE(boxStates(dialog, "Dangles", 0, 5), QString("..XX."));
    clickButton(dialog, "Command3D1_1");
  }

  void cancelLeavesTheBoardUntouched_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("applyButton");
    QTest::addColumn<QString>("cancelButton");
    QTest::newRow("plan") << "PlanProperties" << QStringList{"PCurves0", "PCurves1", "VarBowAng"}
                          << ""
                          << "OK1";
    QTest::newRow("foil") << "FoilPropRock" << QStringList{"FL5", "FL8", "Dangles0"} << ""
                          << "Command3D1_1";
    // Cancel after Apply keeps what was applied and adds nothing.
    QTest::newRow("plan applied") << "PlanProp" << QStringList{"PCurves3"} << "OK2"
                                  << "OK1";
    QTest::newRow("foil applied") << "FoilProperties" << QStringList{"Kangles4"} << "Command3D1_2"
                                  << "Command3D1_1";
  }
  void cancelLeavesTheBoardUntouched() {
    QFETCH(QString, key);
    QFETCH(QStringList, clicks);
    QFETCH(QString, applyButton);
    QFETCH(QString, cancelButton);
    Designer d;
    QDialog* dialog = openWindow(*d.window, key);
    QVERIFY(dialog);
    // No row may list PCurves4 or FL0, because the extra click below would then clear the box
    // instead of ticking it.
    for (const QString& name : clicks) QVERIFY2(clickBox(dialog, name), qPrintable(name));
    if (!applyButton.isEmpty()) clickButton(dialog, applyButton);
    // Taken after the optional Apply, so it holds what Cancel has to preserve in either kind of
    // row.
    const BoardRecord applied = d.board();
    // Leaves one more change pending in the window, so that Cancel has something to drop even
    // right after Apply.
    QVERIFY(clickBox(dialog, key.startsWith("Plan") ? "PCurves4" : "FL0"));
    clickButton(dialog, cancelButton);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(d.board() == applied);
    // These flags are checked by value as well: the plan row ticks the box for entry 0, and the
    // foil rows tick FL0, which stands for entry 6.
    QCOMPARE(d.board().FlexiSegment[0], kFalse);
    QCOMPARE(d.board().FlexiSegment[6], kFalse);
    QVERIFY(d.boxEnabled(Panel::PlanRound, 0));
  }
};

// Supplies a main with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(CurveOptionsTest)
#include "curve_options_test.moc"
