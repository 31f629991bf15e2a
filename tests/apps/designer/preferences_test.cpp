// The designer's saved settings as the main window uses them: a fresh
// installation, Save Settings, what comes back at the next start, the scale
// choice and the tool-bar layouts.

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/shell/keyed_toolbar.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/status_panels.h"
#include "core/settings/ini_settings_store.h"
#include "tests/apps/designer/designer_fixture.h"

using namespace kor::designer;
using kor::qt::ScriptedPrompter;

namespace {

// Runs the main window on settings kept in an ini file in a temporary folder, and compares both
// what the window shows and what the store holds. A local fixture owns the folder, the store and
// the current window. Starting it again replaces the window but keeps the store, which plays the
// next run of the program on the same settings. Tests seed values before the start, drive the
// window through its actions, save, and read the stored values back.
constexpr const char* kApp = "K.O.R. Designer '98'";

class Designer {
 public:
  Designer() : m_store(folder()) {}

  // Builds a new window over the same store; the assignment then destroys the one before it. An
  // Mf& from an earlier call dangles from then on, which is why tests that start twice keep the
  // first one in an inner block.
  Mf& start() {
    m_window =
        std::make_unique<Mf>(kor::designer::testing::testContext(m_store, prompter, m_dir.path()));
    m_window->LoadMainWindow();
    return *m_window;
  }

  // The fallback text lets a comparison tell a key that was never written from one stored empty.
  std::string get(const char* section, const std::string& key) const {
    return m_store.get(kApp, section, key, "<missing>");
  }
  void set(const char* section, const char* key, const char* value) {
    QVERIFY(m_store.set(kApp, section, key, value).ok());
  }
  // The raw bytes let a test assert that a word occurs nowhere in the settings, whatever its
  // section or key, which get() cannot do.
  QByteArray file() const {
    QFile f(QString::fromStdString(m_store.fileFor(kApp).string()));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }

  ScriptedPrompter prompter;

 private:
  std::string folder() const { return m_dir.path().toStdString(); }

  // The order of the members matters: the store's constructor needs the folder's path, so the
  // folder comes first. Destruction runs backwards, so the window goes before the store, the
  // folder and the prompter it was started with.
  QTemporaryDir m_dir;
  kor::settings::IniSettingsStore m_store;
  std::unique_ptr<Mf> m_window;
};

QPoint placeOf(Mf& mf, PanelId id) { return mf.panel(id)->placeTwips(); }

}  // namespace

class PreferencesTest : public QObject {
  Q_OBJECT
 private slots:
  void freshInstallation() {
    Designer d;
    Mf& mf = d.start();
    QCOMPARE(placeOf(mf, PanelId::kPlanLengths), QPoint(0, 30));
    // Panels at their shipped places only move right, to clear each other.
    QCOMPARE(placeOf(mf, PanelId::kPlanAngles).y(), 720);
    // The shipped x is only a lower bound here, while y has to match exactly.
    QVERIFY(placeOf(mf, PanelId::kPlanAngles).x() >= 4725);
    QVERIFY(placeOf(mf, PanelId::kWatchWindow).x() >= 6930);
    QCOMPARE(placeOf(mf, PanelId::kWatchWindow).y(), 30);
    QCOMPARE(mf.panel(PanelId::kPlanLengths)->panelState(), int(kPanelNormal));
    QCOMPARE(mf.panel(PanelId::kKickAngles)->panelState(), int(kPanelMinimised));
    QCOMPARE(mf.displayUnits(), kor::units::DisplayUnits::Imperial);
    QVERIFY(mf.action("Imperial")->isChecked());
    QCOMPARE(mf.statusPanels().text("Unit"), QString("Imperial"));
    for (const char* on : {"AutoCLS", "Markers", "Datum", "Antialias", "MidRelative", "EntryStern",
                           "AutoScale", "BezTool"}) {
      QVERIFY2(mf.action(on)->isChecked(), on);
    }
    for (const char* off : {"Rulers", "Pattern", "Analysis", "MidPercent", "EntryBow"}) {
      QVERIFY2(!mf.action(off)->isChecked(), off);
    }
    QCOMPARE(mf.statusPanels().text("status"), QString("Status: Idle"));
    QCOMPARE(mf.statusPanels().text("3D2D"), QString("3D"));
    QCOMPARE(mf.statusPanels().toolTip("QVol"), QString("Board Volume"));
  }

  void saveSettingsStoresNormalPlacesAndTheChoices() {
    Designer d;
    d.set("Window Positions", "x(10)", "999");
    // A place the user chose stays, even where it covers another panel.
    d.set("Window Positions", "x(3)", "300");
    Mf& mf = d.start();
    QCOMPARE(mf.panel(PanelId::kFoilLengths)->panelState(), int(kPanelMinimised));
    mf.action("SaveSettings")->trigger();
    // Saving leaves a panel that was minimised in its normal state.
    QCOMPARE(mf.panel(PanelId::kFoilLengths)->panelState(), int(kPanelNormal));
    QCOMPARE(d.get("Window Positions", "x(5)"), std::string("0"));
    QCOMPARE(d.get("Window Positions", "y(5)"), std::string("30"));
    QCOMPARE(d.get("Window Positions", "x(3)"), std::string("300"));
    QCOMPARE(d.get("Window Positions", "y(3)"), std::string("720"));
    // No board with wingers: the Wingers panel's place stays as stored.
    QCOMPARE(d.get("Window Positions", "x(10)"), std::string("999"));
    QCOMPARE(d.get("Options", "Units"), std::string("1"));
    // On is written as -1 for this option but as 1 for antialiasing below, so each expected text
    // keeps its option's own form.
    QCOMPARE(d.get("Options", "Auto Clear Screen"), std::string("-1"));
    QCOMPARE(d.get("Options", "Rulers On"), std::string("0"));
    QCOMPARE(d.get("Options", "Antialiasing of lines"), std::string("1"));
    QCOMPARE(d.get("Options", "Display of Mid Point"), std::string("1"));
    // This one is stored the other way round: 0 while Auto Scale is chosen, 1 once a user scale
    // is, as the next test shows.
    QCOMPARE(d.get("Options", "Auto Scale"), std::string("0"));
    QCOMPARE(d.get("Configuration", "Quick Volume Calculation Speed"), std::string("150"));
    QCOMPARE(d.get("General", "Language"), std::string("0"));
  }

  void savedChoicesComeBackAtTheNextStart() {
    Designer d;
    {
      Mf& mf = d.start();
      mf.panel(PanelId::kPlanLengths)->move(20, 10);
      mf.action("Metric")->trigger();
      mf.action("Markers")->trigger();
      mf.action("MidPercent")->trigger();
      mf.action("EntryBow")->trigger();
      mf.action("UserScale8")->trigger();
      QVERIFY(mf.userScaleOn());
      mf.SavePreferences();
    }
    QCOMPARE(d.get("Options", "Auto Scale"), std::string("1"));
    Mf& mf = d.start();
    // The move above was in pixels and the place is read in twips, 15 to the pixel here: 20 x 15 =
    // 300 and 10 x 15 = 150.
    QCOMPARE(placeOf(mf, PanelId::kPlanLengths), QPoint(300, 150));
    QCOMPARE(mf.displayUnits(), kor::units::DisplayUnits::Metric);
    QCOMPARE(mf.statusPanels().text("Unit"), QString("Metric"));
    QVERIFY(!mf.action("Markers")->isChecked());
    // 0 is MidPercent, chosen before saving; a fresh installation has MidRelative, stored as 1.
    QCOMPARE(mf.midPointDisplay(), 0);
    QCOMPARE(mf.entryPointDisplay(), 1);
    // The scale choice starts at Auto Scale whatever was saved; the length stays.
    QVERIFY(!mf.userScaleOn());
    QVERIFY(mf.action("AutoScale")->isChecked());
    QVERIFY(!mf.action("UserScale8")->isChecked());
    // Eight feet, about 243.84 cm. The product is taken in float and then widened, because the
    // length that comes back from the store has float rounding.
    QCOMPARE(mf.userScaleLength(), double(8 * 30.48f));
  }

  void storedAutoScaleOfOneStillStartsInAutoScale() {
    Designer d;
    d.set("Options", "Auto Scale", "1");
    // The stored length must be taken over even though the stored scale choice is not.
    d.set("Configuration", "User Scale Size", "200");
    Mf& mf = d.start();
    QVERIFY(!mf.userScaleOn());
    QVERIFY(mf.action("AutoScale")->isChecked());
    QCOMPARE(mf.userScaleLength(), 200.0);
  }

  void theAnalysisSwitchIsNotSaved() {
    Designer d;
    {
      Mf& mf = d.start();
      mf.action("Analysis")->trigger();
      QVERIFY(mf.curveAnalysis());
      mf.SavePreferences();
    }
    QVERIFY(!d.file().contains("Analysis"));
    Mf& mf = d.start();
    QVERIFY(!mf.curveAnalysis());
    QVERIFY(!mf.action("Analysis")->isChecked());
  }

  void enterYourOwnScaleRefusesWhatIsNotALength() {
    Designer d;
    Mf& mf = d.start();
    mf.chooseUserScale(7);
    const double sevenFeet = 7 * 30.48;
    // Zero, a negative length, a percentage, no answer at all and unreadable text. "abc" has to
    // stay last: the record of questions is cleared on each round, and the checks after the loop
    // read what the last round left.
    for (std::optional<QString> answer :
         {std::optional<QString>("0"), std::optional<QString>("-5cm"),
          std::optional<QString>("50%"), std::optional<QString>(), std::optional<QString>("abc")}) {
      d.prompter.asked.clear();
      d.prompter.inputAnswers = {answer};
      mf.action("OwnScale")->trigger();
      QCOMPARE(d.prompter.asked[0].title, QString("User Defined Scale"));
      QCOMPARE(mf.userScaleLength(), sevenFeet);
      // The refused entry must also leave the check mark on the scale still in use, although
      // OwnScale was the action triggered.
      QVERIFY(mf.action("UserScale7")->isChecked());
      QVERIFY(!mf.action("OwnScale")->isChecked());
    }
    // The text that is not a length was reported by the unit reader's box.
    QCOMPARE(d.prompter.asked.size(), 2u);
    QCOMPARE(d.prompter.asked[1].title, QString("K.O.R. Error"));

    d.prompter.inputAnswers = {QString("6ft 2in")};
    mf.action("OwnScale")->trigger();
    QVERIFY(mf.userScaleOn());
    // 6 ft 2 in is 74 inches, and 74 x 2.54 = 187.96 cm. Comparing as float drops the last digits
    // of the conversion.
    QCOMPARE(float(mf.userScaleLength()), 187.96f);
    QVERIFY(mf.action("OwnScale")->isChecked());
    QVERIFY(!mf.action("UserScale7")->isChecked());
    mf.action("AutoScale")->trigger();
    QVERIFY(!mf.userScaleOn());
    QVERIFY(!mf.action("OwnScale")->isChecked());
  }

  void toolbarLayoutsAreRestoredAndSaved() {
    Designer d;
    d.set("Tool bars", "Main Toolbar", "Open,Save,|,Calculate,Nonsense");
    {
      Mf& mf = d.start();
      KeyedToolBar* main = mf.toolbar("ToolbarMain");
      // A name that is no known item is dropped; the order and the separator stay.
      QCOMPARE(main->layoutItems(), (QStringList{"Open", "Save", "|", "Calculate"}));
      // Nothing was stored for this bar, so it has its default layout.
      QCOMPARE(mf.toolbar("ToolbarBez")->layoutItems(), mf.toolbar("ToolbarBez")->defaultLayout());
      main->applyLayout({"Plan", "Foil"});
      mf.saveToolbarLayouts();
    }
    // The bar is found as ToolbarMain but stored under this key, its items joined by commas.
    QCOMPARE(d.get("Tool bars", "Main Toolbar"), std::string("Plan,Foil"));
    Mf& mf = d.start();
    QCOMPARE(mf.toolbar("ToolbarMain")->layoutItems(), (QStringList{"Plan", "Foil"}));
  }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
