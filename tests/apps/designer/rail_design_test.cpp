// The rail designer on a real main window: opened by its command on a
// board, its sliders writing the section rails, a rail kept in a new library
// and found again after reopening, and what the two exits leave in the board.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "apps/designer/rails/frm_rail_design.h"
#include "apps/designer/rails/rail_library_list.h"
#include "apps/designer/rails/rail_picture.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "core/board/board_file.h"
#include "core/rails/rail_sliders.h"
#include "core/settings/designer_settings.h"
#include "core/settings/ini_settings_store.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;
namespace rails = kor::rails;

namespace {

Frm_RailDesign* openRailDesigner(Mf& window) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  window.action("RailDesigner")->trigger();
  for (Frm_RailDesign* open : window.findChildren<Frm_RailDesign*>()) {
    if (open->isVisible()) return open;
  }
  return nullptr;
}

kor::board::BoardRecord& boardOf(Mf& window) { return window.boards().current()->record; }

// A box that takes the activation while it is open, as a real dialog does:
// it hands it to the main window, the box's parent.
class ActivatingPrompter : public kor::qt::ScriptedPrompter {
 public:
  QWidget* takesActivation = nullptr;
  std::optional<QString> input(const QString& title, const QString& prompt,
                               const QString& proposal) override {
    if (takesActivation) {
      QApplication::setActiveWindow(takesActivation);
      QApplication::processEvents();
    }
    return ScriptedPrompter::input(title, prompt, proposal);
  }
};

}  // namespace

class RailDesignTest : public QObject {
  Q_OBJECT

 private slots:
  void sliderWritesTheRailAndALibraryKeepsIt() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    Frm_RailDesign* rail = openRailDesigner(window);
    QVERIFY(rail);
    QCOMPARE(rail->windowTitle(), QString("Rail Design"));
    rail->setCurrentSection(2);
    // The read-out at the bottom of the section on the stringer.
    const QSize picture = rail->picture()->size();
    rail->showPointer({picture.width() / 2, picture.height() - 30});
    QCOMPARE(rail->windowTitle(), QString("Rail Design - [Wide=0.00in][Height=0.00in]"));

    // Deck Flat dragged past Dome Deck pushes it along; the board keeps Deck
    // Flat 0.01 below.
    const int dome = rail->slider(rails::kDomeDeck)->value();
    rail->slider(rails::kDeckFlat)->setValue(dome + 100);
    QCOMPARE(rail->slider(rails::kDomeDeck)->value(), dome + 100);
    const auto& mid = boardOf(window).SectionRails[2];
    QCOMPARE(mid.A[1], static_cast<float>(dome + 100) / 1000.0f);
    QCOMPARE(mid.A[0], static_cast<float>(dome + 100) / 1000.0f - 0.01f);
    const kor::board::RailShape designed = mid;

    rail->newLibrary();
    designer.prompter.inputAnswers = {QString("My tucked rail"), QString("Test rails")};
    rail->addToLibrary();
    QCOMPARE(rail->libraryList()->count(), 1);
    rail->saveLibrary();
    QVERIFY(
        QFileInfo(
            QFileInfo(designer.boardPath()).dir().filePath("user/Rail Libraries/Test rails.lib"))
            .isFile());
    rail->exitSaving();
    QVERIFY(!rail->isVisible());
    QCOMPARE(boardOf(window).SectionRails[2], designed);

    // Reopened, the last library is open again and holds the rail.
    const QPointer<Frm_RailDesign> closed(rail);
    Frm_RailDesign* again = openRailDesigner(window);
    QVERIFY(again && (closed.isNull() || again != closed));
    QCOMPARE(again->libraryList()->count(), 1);
    QCOMPARE(again->libraryList()->item(0)->text(), QString("My tucked rail"));
    QCOMPARE(again->findChild<QLabel*>("LibCaption")->text(), QString("Rail Library: Test rails"));
    QCOMPARE(again->library().library().GetRail("My tucked rail")->shape(), designed);
    again->exitSaving();
  }

  void discardRestoresTheFiveRailsExactly() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    const auto before = boardOf(window).SectionRails;
    Frm_RailDesign* rail = openRailDesigner(window);
    QVERIFY(rail);
    for (int section : {0, 3, 4}) {
      rail->setCurrentSection(section);
      rail->slider(rails::kRailTuck)->setValue(300 + 100 * section);
      rail->slider(rails::kThickRail)->setValue(100);
    }
    QVERIFY(boardOf(window).SectionRails != before);
    rail->exitDiscarding();
    QVERIFY(!rail->isVisible());
    QCOMPARE(boardOf(window).SectionRails, before);
  }

  void sliceTabHidesWhatDoesNotApply() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    Frm_RailDesign* rail = openRailDesigner(window);
    QVERIFY(rail);
    rail->setView(Frm_RailDesign::View::Values);
    rail->setCurrentSection(rails::kSliceTab);
    QCOMPARE(rail->view(), Frm_RailDesign::View::Whole);
    QVERIFY(!rail->slider(0)->isEnabled());
    QVERIFY(!rail->command("Values")->isEnabled());
    QVERIFY(!rail->libraryList()->isVisible());
    QVERIFY(rail->sliceSlider()->isVisible());
    const auto before = boardOf(window).SectionRails;
    for (int value : {0, rail->sliceSlider()->maximum()}) rail->sliceSlider()->setValue(value);
    QCOMPARE(boardOf(window).SectionRails, before);
    rail->setCurrentSection(1);
    QVERIFY(rail->slider(0)->isEnabled());
    QVERIFY(rail->libraryList()->isVisible());
    rail->exitSaving();
  }

  void toolbarLayoutIsRestoredAndStored() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    auto& store = window.settingsStore();
    const std::string_view app = kor::settings::kDesignerApplication;
    QVERIFY(store.set(app, "Tool bars", "Rail Design Toolbar", "Whole,Half,|,Hold,Clear").ok());
    Frm_RailDesign* rail = openRailDesigner(window);
    QVERIFY(rail);
    QCOMPARE(rail->toolbar()->layoutKey(), QString("Rail Design Toolbar"));
    QCOMPARE(rail->toolbar()->layoutItems(), QStringList({"Whole", "Half", "|", "Hold", "Clear"}));
    rail->toolbar()->applyLayout({"Flow", "Values"});
    rail->exitSaving();
    QCOMPARE(QString::fromStdString(store.get(app, "Tool bars", "Rail Design Toolbar", "")),
             QString("Flow,Values"));
    // The library shown last is the one opened next time: a new, unsaved one
    // is remembered by its (blank) description and the default is not forced.
    QCOMPARE(QString::fromStdString(store.get(app, "Recent Files", "Rail Library", "none")),
             QString(""));
  }

  void onlyAnotherWindowsActivationCloses() {
    QTemporaryDir dir;
    kor::settings::IniSettingsStore store(dir.path().toStdString() + "/config");
    ActivatingPrompter prompter;
    const QString path = dir.filePath("Drawn.KV5");
    QVERIFY(kor::board::WriteBoardFile(path.toStdString(), kor::testing::shortboard()).ok());
    Mf window(testing::testContext(store, prompter, dir.path()));
    window.LoadMainWindow(path);
    // The window deletes itself once closed.
    QPointer<Frm_RailDesign> rail = openRailDesigner(window);
    QVERIFY(rail);
    QApplication::setActiveWindow(rail);
    QApplication::processEvents();

    // The window's own box takes the activation: the window stays.
    prompter.takesActivation = &window;
    prompter.inputAnswers = {QString("Kept rail")};
    rail->addToLibrary();
    QTest::qWait(50);
    QVERIFY(rail->isVisible());
    QCOMPARE(rail->libraryList()->count(), 1);

    // The user goes to the main window (after the box has settled): the
    // window asks about the changed library and closes.
    prompter.takesActivation = nullptr;
    QApplication::setActiveWindow(rail);
    QTest::qWait(600);
    prompter.messageAnswers = {QMessageBox::No};
    QApplication::setActiveWindow(&window);
    QTRY_VERIFY(!rail || !rail->isVisible());
    QCOMPARE(prompter.asked.back().text,
             QString("The rail library has changed, do you want to save the changes"));
  }

  void droppedRailBecomesTheSectionsRail() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    Frm_RailDesign* rail = openRailDesigner(window);
    QVERIFY(rail);
    rail->setCurrentSection(0);
    designer.prompter.inputAnswers = {QString("Stern rail")};
    rail->addToLibrary();
    rail->setCurrentSection(3);
    rail->dropRail("Stern rail");
    QCOMPARE(boardOf(window).SectionRails[3], boardOf(window).SectionRails[0]);
    QCOMPARE(rail->slider(rails::kRailTuck)->value(),
             rails::slidersFromRail(boardOf(window).SectionRails[0])[rails::kRailTuck]);
    // Leaving asks about the changed library; No keeps nothing on disk.
    designer.prompter.messageAnswers = {QMessageBox::No};
    rail->exitSaving();
    QVERIFY(!rail->isVisible());
    QCOMPARE(designer.prompter.asked.back().text,
             QString("The rail library has changed, do you want to save the changes"));
  }

  // A library rail is also given by a double click or the Apply button, which
  // waits for a rail to be chosen.
  void doubleClickOrApplyGivesTheChosenRail() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    Frm_RailDesign* rail = openRailDesigner(window);
    QVERIFY(rail);
    rail->setCurrentSection(0);
    designer.prompter.inputAnswers = {QString("Stern rail")};
    rail->addToLibrary();
    auto* apply = rail->findChild<QPushButton*>("Cmd_Apply");
    QVERIFY(apply && apply->isVisible());
    const auto& rails = boardOf(window).SectionRails;

    rail->setCurrentSection(3);
    QVERIFY(rails[3] != rails[0]);
    rail->libraryList()->clearSelection();
    QVERIFY(!apply->isEnabled());
    QListWidget* list = rail->libraryList();
    const QRect item = list->visualItemRect(list->item(0));
    // A double click is a click followed by a second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(rails[3], rails[0]);

    rail->setCurrentSection(4);
    QVERIFY(rails[4] != rails[0]);
    list->setCurrentRow(0);
    QVERIFY(apply->isEnabled());
    apply->click();
    QCOMPARE(rails[4], rails[0]);
    designer.prompter.messageAnswers = {QMessageBox::No};
    rail->exitSaving();
  }

  // Every slider move of one opening is one edit: a single Undo takes the
  // board back to the rails it had when the window opened, Redo brings the
  // last ones back.
  void oneUndoTakesBackTheWholeOpening() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    const auto before = boardOf(window).SectionRails;
    Frm_RailDesign* rail = openRailDesigner(window);
    QVERIFY(rail);
    for (int section : {1, 2, 3}) {
      rail->setCurrentSection(section);
      QSlider* tuck = rail->slider(rails::kRailTuck);
      for (int step = 1; step <= 3; ++step) tuck->setValue(tuck->value() + 40);
    }
    const auto designed = boardOf(window).SectionRails;
    QVERIFY(designed != before);
    rail->exitSaving();
    QVERIFY(!rail->isVisible());
    QCOMPARE(boardOf(window).SectionRails, designed);

    QVERIFY(window.action("Undo")->isEnabled());
    window.action("Undo")->trigger();
    QCOMPARE(boardOf(window).SectionRails, before);
    QVERIFY(window.action("Redo")->isEnabled());
    window.action("Redo")->trigger();
    QCOMPARE(boardOf(window).SectionRails, designed);
  }

  // Escape asks before throwing changed rails away: No stays with the
  // changes, Yes restores the rails; unchanged rails leave without a question.
  void escapeAsksBeforeDiscardingChanges() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    const auto before = boardOf(window).SectionRails;
    Frm_RailDesign* rail = openRailDesigner(window);
    QVERIFY(rail);
    rail->setCurrentSection(2);
    rail->slider(rails::kRailTuck)->setValue(rail->slider(rails::kRailTuck)->value() + 150);
    const auto changed = boardOf(window).SectionRails;
    QVERIFY(changed != before);

    designer.prompter.messageAnswers = {QMessageBox::No};
    QTest::keyClick(rail, Qt::Key_Escape);
    QVERIFY(rail->isVisible());
    QCOMPARE(designer.prompter.asked.size(), std::size_t(1));
    QCOMPARE(boardOf(window).SectionRails, changed);

    designer.prompter.messageAnswers = {QMessageBox::Yes};
    QTest::keyClick(rail, Qt::Key_Escape);
    QVERIFY(!rail->isVisible());
    QCOMPARE(boardOf(window).SectionRails, before);

    Frm_RailDesign* again = openRailDesigner(window);
    QVERIFY(again);
    designer.prompter.asked.clear();
    QTest::keyClick(again, Qt::Key_Escape);
    QVERIFY(!again->isVisible());
    QVERIFY(designer.prompter.asked.empty());
  }
};

QTEST_MAIN(RailDesignTest)
#include "rail_design_test.moc"
