/*
 * Drives the converter wizard through its real widgets: mouse clicks and typed keys go in, and
 * page numbers, label texts, stored settings and the written web file are checked. Each test
 * queues answers in a scripted prompter before the click that opens a dialog, then reads back what
 * was asked, in order. The settings store is shared by two applications: company details and units
 * are set up under the designer's name, while list entries are looked up under the converter's. A
 * temporary folder, made anew for each test, holds the settings, the test board and the output.
 */
#include "apps/converter/form1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "apps/common/company/frm_company.h"
#include "core/board/board_file.h"
#include "core/converter/converter_wizard.h"
#include "core/converter/web_file.h"
#include "core/settings/designer_settings.h"
#include "core/settings/ini_settings_store.h"

using kor::converter::UnitSystem;
using kor::converter::WebSaleDetails;
using kor::qt::FileDialogAnswer;
using kor::qt::FileDialogRequest;
using kor::qt::Form1;
using kor::settings::kConverterApplication;
using kor::settings::kDesignerApplication;
using kor::settings::sections::kCompany;
using kor::settings::sections::kOptions;

namespace {

// A scripted prompter that also keeps the file dialog requests.
class Prompter : public kor::qt::ScriptedPrompter {
 public:
  // Kept apart from the texts in asked, so that a test can check the proposed path and the default
  // suffix as well.
  std::vector<FileDialogRequest> saveRequests;
  // Records the request first and then lets the base class answer it, so a cancelled dialog is
  // recorded too.
  std::optional<FileDialogAnswer> saveFile(const FileDialogRequest& request) override {
    saveRequests.push_back(request);
    return ScriptedPrompter::saveFile(request);
  }
  // Open and save dialogs both take their answer from this one queue, so answers must be queued in
  // the order the dialogs will appear.
  void answerFile(const QString& path) { fileAnswers.push_back(FileDialogAnswer{path, false}); }
  // Joins kind, title and text of each prompt into one line, such as "message: File Error: ...",
  // so that one comparison covers both the wording and the order of the prompts.
  QStringList askedTexts() const {
    QStringList texts;
    for (const auto& a : asked) texts << a.kind + ": " + a.title + ": " + a.text;
    return texts;
  }
};

// A board with its stations in order and every width above zero.
kor::board::BoardRecord testBoard() {
  kor::board::BoardRecord b;
  kor::board::setText(b.VersionSignature, kor::board::kSignatureV41);
  kor::board::setText(b.BoardName, "Test Gun");
  kor::board::setDesignerName(b, "A. Shaper");
  b.AnglesConverted = kor::board::kTrue;
  // Each row is position, width and angle. The last position, 245, is also the last one in the
  // foil table, so both outlines end at the same place.
  const float plan[5][3] = {
      {0, 20, 0.3f}, {40, 36, 0.2f}, {120, 52, 0}, {200, 30, -0.3f}, {245, 0.5f, -0.6f}};
  for (int i = 0; i < 5; ++i) {
    b.PlanPosition[i] = plan[i][0];
    b.PlanWidth[i] = plan[i][1];
    b.PlanAngle[i] = plan[i][2];
  }
  // Each row is position, thickness and lift.
  const float foil[6][3] = {{0, 2.0f, 4},   {30, 4.5f, 2},  {110, 6.2f, 0},
                            {180, 5.0f, 3}, {220, 3.0f, 8}, {245, 1.0f, 14}};
  for (int i = 0; i < 6; ++i) {
    b.FoilPosition[i] = foil[i][0];
    b.FoilThickness[i] = foil[i][1];
    b.FoilLift[i] = foil[i][2];
  }
  b.VSmoothing = 1;
  b.FinBox = {25, 3, 2, 12, 0.1f, kor::board::kTrue, 0};
  return b;
}

// Finds a descendant by object name on whatever page it sits. A wrong name or type ends the whole
// test run through qFatal, so callers may use the result without a null check.
template <class T>
T* child(const QWidget& parent, const QString& name) {
  T* found = parent.findChild<T*>(name);
  if (found == nullptr) qFatal("no child %s", qPrintable(name));
  return found;
}

// The fallback "<missing>" tells a key that was never written from one that was stored with an
// empty value.
std::string setting(const kor::settings::SettingsStore& store, std::string_view section,
                    std::string_view key) {
  return store.get(kConverterApplication, section, key, "<missing>");
}

}  // namespace

// Holds the state the tests share. Qt Test runs the private slots as tests, except init() and the
// _data function; the helpers stay outside that section so that they are not run as tests.
class Form1Test : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> m_temp;
  // Keeps its settings under a path inside m_temp, so the folder has to exist before the store is
  // made.
  std::unique_ptr<kor::settings::IniSettingsStore> m_store;
  QString m_boardPath;

  // A QVERIFY that fails in a helper marks the test as failed but returns from the helper alone;
  // the calling test runs on. The same holds for choose() and goToPage().
  void setDesigner(std::string_view section, std::string_view key, std::string_view value) {
    QVERIFY(m_store->set(kDesignerApplication, section, key, value));
  }

  // Makes a file of 2000 equal bytes: it exists and can be read, so the wizard has to turn it down
  // for its content.
  QString writeJunk(const QString& name) {
    const QString path = m_temp->filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(2000, 'x'));
    return path;
  }

  // Clicks near the left edge, where option and check boxes have their box and text.
  void click(Form1& form, const char* name) {
    auto* button = child<QAbstractButton>(form, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

  // Picks an entry by its exact text, so a test also fails when the list does not offer the
  // expected value.
  void choose(Form1& form, const QString& name, const QString& item) {
    auto* box = child<QComboBox>(form, name);
    const int index = box->findText(item);
    QVERIFY2(index >= 0, qPrintable(name + " has no " + item));
    box->setCurrentIndex(index);
  }

  // Replaces the text of an editable list box key by key. With enter the Return key follows, which
  // is what offers the text to the stored list; without it the text merely stands in the box.
  static void typeInto(Form1& form, const QString& name, const QString& text, bool enter) {
    QLineEdit* edit = child<QComboBox>(form, name)->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, text);
    if (enter) QTest::keyClick(edit, Qt::Key_Return);
  }

  // From the first page to `page`: reads the test board and chooses a sailboard.
  void goToPage(Form1& form, Prompter& prompter, int page) {
    // The answer must be waiting before the click, because Next on the first page opens the file
    // dialog at once.
    prompter.answerFile(m_boardPath);
    click(form, "Cmd_Next");
    QCOMPARE(form.page(), 1);
    // Next stays disabled on page 1 until a board type is chosen, so the clicks below depend on
    // this one.
    click(form, "Opt_Type1");
    // Starts at 1 because page 1 is already showing: for page 4 it clicks three times, for page 1
    // not at all.
    for (int step = 1; step < page; ++step) click(form, "Cmd_Next");
    QCOMPARE(form.page(), page);
  }

  // Every entry the wizard would ask about is filled in.
  void fillEveryEntry(Form1& form, Prompter& prompter) {
    for (auto [key, value] : {std::pair{"Name", "Quill Surf"},
                              {"email", "shop@quill.example"},
                              {"Tel", "555 0100"},
                              {"Fax", "555 0101"},
                              {"Modified", "1"}}) {
      // The form was constructed before this helper runs, so these details reach it only if it
      // reads them from start() onwards, not in its constructor.
      setDesigner(kCompany, key, value);
    }
    form.start();
    goToPage(form, prompter, 2);
    typeInto(form, "Cmb_Volume", "120", false);
    typeInto(form, "Cmb_Weight", "7", false);
    typeInto(form, "Cmb_Price", "900", false);
  }

 private slots:
  // Qt Test calls this before each test function and before each data row, so entries added to a
  // list by one row are gone for the next.
  void init() {
    m_temp = std::make_unique<QTemporaryDir>();
    m_store = std::make_unique<kor::settings::IniSettingsStore>(
        m_temp->filePath("settings").toStdString());
    m_boardPath = m_temp->filePath("Test Gun.kv5");
    QVERIFY(kor::board::WriteBoardFile(m_boardPath.toStdString(), testBoard()));
  }

  void convertsABoardFromTheFirstPageToFinish() {
    setDesigner(kOptions, "Units", "0");
    for (auto [key, value] :
         {std::pair{"Name", "Quill Surf"}, {"Tel", "555 0100"}, {"Modified", "1"}}) {
      // "Modified" set to "1" marks the details as entered and keeps start() from asking for them.
      // The email and fax are left out on purpose; the wizard asks about both at Finish.
      setDesigner(kCompany, key, value);
    }
    Prompter prompter;
    Form1 form(*m_store, prompter);
    form.start();
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QString("Wavetrail Converter Wizard"));
    QVERIFY(prompter.asked.empty());  // the details were entered before
    QCOMPARE(form.page(), 0);
    QVERIFY(!child<QPushButton>(form, "Cmd_Back")->isEnabled());

    prompter.answerFile(m_boardPath);
    click(form, "Cmd_Next");
    QCOMPARE(form.page(), 1);
    QCOMPARE(form.windowTitle(), QString("Converting Test Gun"));
    QCOMPARE(child<QLabel>(form, "Lbl_Designer")->text(), QString("Designer: A. Shaper"));
    QVERIFY(child<QPushButton>(form, "Cmd_Back")->isEnabled());
    QVERIFY(!child<QPushButton>(form, "Cmd_Next")->isEnabled());
    click(form, "Opt_Type1");
    QVERIFY(child<QPushButton>(form, "Cmd_Next")->isEnabled());

    click(form, "Cmd_Next");
    typeInto(form, "Cmb_Volume", "120", true);
    typeInto(form, "Cmb_Weight", "7.5", true);
    // Typed without Return, so the price goes into the file but not into the stored list, as the
    // last check of this test shows.
    typeInto(form, "Cmb_Price", "1200", false);
    click(form, "Cmd_Next");
    QCOMPARE(form.page(), 3);
    typeInto(form, "Cmb_Conditions", "Cross-shore", true);
    typeInto(form, "Cmb_StrongPoint", "Speed", false);
    choose(form, "Cmb_WeightFrom", "60");
    choose(form, "Cmb_WeightTo", "80");
    click(form, "Cmd_Next");
    choose(form, "Cmb_WaveFrom", "0.5");
    choose(form, "Cmb_WaveTo", "3");
    choose(form, "Cmb_FinsFrom", "30");
    choose(form, "Cmb_FinsTo", "40");
    choose(form, "Cmb_WindFrom", "3");
    choose(form, "Cmb_WindTo", "6");
    choose(form, "Cmb_SailFrom", "4.5");
    choose(form, "Cmb_SailTo", "6.5");
    QCOMPARE(child<QPushButton>(form, "Cmd_Next")->text(), QString("Next"));
    click(form, "Cmd_Next");
    QCOMPARE(form.page(), 5);
    QCOMPARE(child<QPushButton>(form, "Cmd_Next")->text(), QString("Finish"));
    click(form, "Chk_Level1");
    click(form, "Chk_Level2");

    const QString output = m_temp->filePath("out.kvi");
    // Drops the prompts of the earlier pages, so that the list compared below holds just those
    // raised by Finish.
    prompter.asked.clear();
    // One Yes for the missing email and one for the missing fax number, in the order they are
    // asked.
    prompter.messageAnswers = {QMessageBox::Yes, QMessageBox::Yes};
    prompter.answerFile(output);
    click(form, "Cmd_Next");

    QCOMPARE(prompter.askedTexts(),
             (QStringList{
                 "message: Warning: You have not entered a email address. Do you wish to continue?",
                 "message: Warning: You have not entered a fax number. Do you wish to continue?",
                 "save: Save As: Internet Files (*.kvi *.KVI);;All Files (*)",
                 "message: Wavetrail Conversion: Conversion Complete"}));
    // The proposed path is the board's own path with its ending replaced: "Test Gun.kv5" becomes
    // "Test Gun.KVI" in the same folder.
    QCOMPARE(prompter.saveRequests.at(0).initialPath, m_temp->filePath("Test Gun.KVI"));
    QCOMPARE(prompter.saveRequests.at(0).defaultSuffix, QString("KVI"));
    QVERIFY(form.converted());
    QVERIFY(!form.isVisible());

    // Built by hand from the values entered above rather than taken from the form, so a box wired
    // to the wrong field shows up as a difference in the bytes.
    WebSaleDetails expected;
    expected.units = UnitSystem::Metric;
    expected.company = "Quill Surf";
    expected.telephone = "555 0100";
    expected.volume = "120";
    expected.weight = "7.5";
    expected.price = "1200";
    expected.conditions = "Cross-shore";
    expected.strongPoint = "Speed";
    expected.riderWeight = {"60", "80"};
    expected.waveHeight = {"0.5", "3"};
    expected.finSize = {"30", "40"};
    expected.wind = {"3", "6"};
    expected.sail = {"4.5", "6.5"};
    expected.boardType = kor::converter::kSailboard;
    // One flag for each level box, by index: boxes 1 and 2 were clicked and box 0 was not.
    expected.levels = {false, true, true};
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const auto encoded = kor::converter::encodeWebFile(testBoard(), expected);
    // Checks the start of the file without the encoder, which the next comparison uses for its
    // expected side. The byte before each text is its length: 8 for "Test Gun" and 10 (0x0A) for
    // "Quill Surf". A text starting with a digit or a letter from A to F would be read as part of
    // the hex escape, so split the literal if the names change.
    QVERIFY(bytes.startsWith("K.O.R. Version 5.b\x08Test Gun\x0AQuill Surf"));
    QCOMPARE(bytes, QByteArray(reinterpret_cast<const char*>(encoded.data()),
                               static_cast<qsizetype>(encoded.size())));

    // The new list entries stay for the next run; the price was never entered.
    QCOMPARE(setting(*m_store, "Volume", "Entry 1"), std::string("120"));
    QCOMPARE(setting(*m_store, "Weight", "Number of Entries"), std::string("1"));
    QCOMPARE(setting(*m_store, "Conditions", "Entry 1"), std::string("Cross-shore"));
    QCOMPARE(setting(*m_store, "Price", "Number of Entries"), std::string("<missing>"));
  }

  void aFileThatIsNoBoardKeepsTheWizardWhereItWas() {
    setDesigner(kCompany, "Modified", "1");
    const QString junk = writeJunk("notes.kv5");
    const QString notABoard = "This is not a K.O.R. version 4.0 or 5.0 File!";
    Prompter prompter;
    Form1 form(*m_store, prompter);
    form.start();

    prompter.answerFile(junk);
    click(form, "Cmd_Next");
    QCOMPARE(prompter.askedTexts().last(), "message: File Error: " + notABoard);
    QCOMPARE(form.page(), 0);
    QVERIFY(!form.boardRead());

    // Runs the normal path on the same form, which shows that the rejected file left the first
    // page usable.
    goToPage(form, prompter, 2);
    // Back shows the board read before; another file is chosen on purpose.
    const auto askedBack = prompter.asked.size();
    click(form, "Cmd_Back");
    QCOMPARE(prompter.asked.size(), askedBack);
    QCOMPARE(form.page(), 1);
    prompter.answerFile(junk);
    // This button asks for a file again from page 1, where Next would move on with the board
    // already read.
    child<QPushButton>(form, "Cmd_Board")->click();
    QCOMPARE(prompter.askedTexts().last(), "message: File Error: " + notABoard);
    QCOMPARE(form.page(), 1);
    QVERIFY(form.boardRead());
    // Compares the whole record, so a failed read that had overwritten part of the board would be
    // noticed.
    QVERIFY(form.board() == testBoard());
    QCOMPARE(form.windowTitle(), QString("Converting Test Gun"));
    QCOMPARE(child<QLabel>(form, "Lbl_Designer")->text(), QString("Designer: A. Shaper"));

    // Cancel in the file dialog keeps the board as well, without a message.
    const auto askedBefore = prompter.asked.size();
    child<QPushButton>(form, "Cmd_Board")->click();
    QCOMPARE(prompter.asked.size(), askedBefore + 1);
    QCOMPARE(prompter.asked.back().kind, QString("open"));
    QCOMPARE(form.page(), 1);
    QVERIFY(child<QPushButton>(form, "Cmd_Next")->isEnabled());
  }

  void enterAddsOnlyNewEntries_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("added");
    QTest::newRow("same text") << "Cmb_Conditions"
                               << "Conditions"
                               << "Onshore" << false;
    QTest::newRow("new text") << "Cmb_Conditions"
                              << "Conditions"
                              << "Light wind" << true;
    QTest::newRow("text differing in case") << "Cmb_Conditions"
                                            << "Conditions"
                                            << "onshore" << true;
    // Stored as "95.5" and typed as "95.50": the volume list compares by value, so this is no new
    // entry, whereas the conditions list compares the text exactly, case included.
    QTest::newRow("same number") << "Cmb_Volume"
                                 << "Volume"
                                 << "95.50" << false;
    QTest::newRow("new number") << "Cmb_Volume"
                                << "Volume"
                                << "96" << true;
    QTest::newRow("blank") << "Cmb_Price"
                           << "Price"
                           << "   " << false;
  }

  void enterAddsOnlyNewEntries() {
    QFETCH(QString, box);
    QFETCH(QString, section);
    QFETCH(QString, typed);
    QFETCH(bool, added);
    const std::string name = section.toStdString();
    setDesigner(kCompany, "Modified", "1");
    // The second stored entry is the one the "same" rows must match, so it has to suit the kind of
    // list: a number for the volume, a text for the others.
    const QString second = section == "Volume" ? "95.5" : "Onshore";
    QVERIFY(m_store->set(kConverterApplication, name, "Number of Entries", "2"));
    QVERIFY(m_store->set(kConverterApplication, name, "Entry 1", "Big waves"));
    QVERIFY(m_store->set(kConverterApplication, name, "Entry 2", second.toStdString()));
    Prompter prompter;
    Form1 form(*m_store, prompter);
    form.start();
    // The conditions list is on page 3; the volume and price lists are on page 2.
    goToPage(form, prompter, box == "Cmb_Conditions" ? 3 : 2);
    auto* list = child<QComboBox>(form, box);
    // The volume list also offers the board's own volume, first.
    const int offered = box == "Cmb_Volume" ? 1 : 0;
    QCOMPARE(list->count(), 2 + offered);

    typeInto(form, box, typed, true);

    QCOMPARE(list->count(), (added ? 3 : 2) + offered);
    QCOMPARE(list->currentText(), typed);  // what was typed is what is converted
    QCOMPARE(setting(*m_store, name, "Number of Entries"), std::string(added ? "3" : "2"));
    // A new text takes the next free number, here 3 after the two stored ones; a rejected one must
    // leave no such key behind.
    QCOMPARE(setting(*m_store, name, "Entry 3"),
             added ? typed.toStdString() : std::string("<missing>"));
    // With the board's own volume at index 0 the stored entries are at 1 and 2 and the new one is
    // at 3; without it the new one is at 2.
    if (added) QCOMPARE(list->itemText(2 + offered), typed);
  }

  // A number box says when its text is no number and keeps the wizard on
  // its page; a comma decimal is read as meant; bad text never enters the list.
  void quotedNumbersAreNumbersOrSaySo() {
    setDesigner(kCompany, "Modified", "1");
    Prompter prompter;
    Form1 form(*m_store, prompter);
    form.start();
    goToPage(form, prompter, 2);
    auto* volume = child<QComboBox>(form, "Cmb_Volume");
    const int items = volume->count();
    // One Ok for the Return key on "abc" and one for Next with "12kg" still in the weight box.
    prompter.messageAnswers = {QMessageBox::Ok, QMessageBox::Ok};
    typeInto(form, "Cmb_Volume", "abc", true);
    QCOMPARE(prompter.asked.back().title, QString("Warning"));
    QVERIFY(prompter.asked.back().text.contains("\"abc\" is not a number"));
    QCOMPARE(volume->count(), items);
    QCOMPARE(setting(*m_store, "Volume", "Number of Entries"), std::string("<missing>"));
    typeInto(form, "Cmb_Weight", "12kg", false);
    // Replaces "abc" with a number the wizard accepts, so that the weight is what stops Next.
    typeInto(form, "Cmb_Volume", "32,8", false);
    click(form, "Cmd_Next");
    QCOMPARE(form.page(), 2);
    QVERIFY(prompter.asked.back().text.contains("\"12kg\" is not a number"));
    typeInto(form, "Cmb_Weight", "7,5", false);
    // With both signs present the point groups thousands and the comma is the decimal sign, so
    // this reads as 1249.50; the closing zero is kept.
    typeInto(form, "Cmb_Price", "1.249,50", false);
    click(form, "Cmd_Next");
    QCOMPARE(form.page(), 3);
    QCOMPARE(form.saleDetails().volume, std::string("32.8"));
    QCOMPARE(form.saleDetails().weight, std::string("7.5"));
    QCOMPARE(form.saleDetails().price, std::string("1249.50"));
  }

  // The board's own volume is offered; a surfboard writes no wind or sail
  // range; Cancel asks before the details are lost.
  void aSurfboardsFileAndCancel() {
    setDesigner(kCompany, "Modified", "1");
    Prompter prompter;
    Form1 form(*m_store, prompter);
    form.start();
    prompter.answerFile(m_boardPath);
    click(form, "Cmd_Next");
    click(form, "Opt_Type0");
    click(form, "Cmd_Next");
    // Taken from the converter's own function instead of a fixed number, so the test follows the
    // board if its measurements change.
    const QString own = QString::fromStdString(kor::converter::boardVolumeText(testBoard()));
    QVERIFY(!own.isEmpty());
    QCOMPARE(child<QComboBox>(form, "Cmb_Volume")->currentText(), own);
    click(form, "Cmd_Next");
    click(form, "Cmd_Next");
    // Chooses a wind value although the board is a surfboard, to show that the details leave it
    // out even when the list holds one.
    choose(form, "Cmb_WindFrom", "3");
    const WebSaleDetails details = form.saleDetails();
    QCOMPARE(details.wind.from, std::string());
    QCOMPARE(details.sail.to, std::string());

    // No must keep the window open; the Yes further down closes it without marking the board as
    // converted.
    prompter.messageAnswers = {QMessageBox::No};
    click(form, "Cmd_Cancel");
    QCOMPARE(prompter.asked.back().text,
             QString::fromUtf8(kor::converter::kCancelQuestion.data(),
                               static_cast<qsizetype>(kor::converter::kCancelQuestion.size())));
    QVERIFY(form.isVisible());
    prompter.messageAnswers = {QMessageBox::Yes};
    click(form, "Cmd_Cancel");
    QVERIFY(!form.isVisible());
    QVERIFY(!form.converted());
  }

  void theUnitSwitchRelabelsAndRefillsTheLists() {
    setDesigner(kCompany, "Modified", "1");
    setDesigner(kOptions, "Units", "0.0");  // read with Val: metric
    Prompter prompter;
    Form1 form(*m_store, prompter);
    form.start();
    // The unit buttons are on page 1. The labels and lists checked below belong to other pages,
    // but can be read without going there.
    goToPage(form, prompter, 1);
    QVERIFY(child<QRadioButton>(form, "Opt_Units0")->isChecked());
    QCOMPARE(child<QLabel>(form, "Lbl_QuotedWeight")->text(), QString("Quoted Weight (kg)"));
    QCOMPARE(child<QLabel>(form, "Lbl_SailUnit")->text(), QString::fromUtf8("m\u00B2"));
    QCOMPARE(child<QComboBox>(form, "Cmb_WeightTo")->itemText(0), QString("40"));

    click(form, "Opt_Units1");

    QCOMPARE(child<QLabel>(form, "Lbl_QuotedWeight")->text(), QString("Quoted Weight (lbs)"));
    QCOMPARE(child<QLabel>(form, "Lbl_WeightUnit")->text(), QString("lbs"));
    QCOMPARE(child<QLabel>(form, "Lbl_WaveUnit")->text(), QString("feet"));
    QCOMPARE(child<QLabel>(form, "Lbl_FinsUnit")->text(), QString("inches"));
    QCOMPARE(child<QLabel>(form, "Lbl_SailUnit")->text(), QString("square feet"));
    QCOMPARE(child<QLabel>(form, "Lbl_WindUnit")->text(), QString("Beaufort"));
    auto* weights = child<QComboBox>(form, "Cmb_WeightFrom");
    // The list is filled anew with round values for the unit, not converted: the weights started
    // at 40 in kg and now run from 70 to 250 in lbs.
    QCOMPARE(weights->itemText(0), QString("70"));
    QCOMPARE(weights->itemText(weights->count() - 1), QString("250"));
    // Thirteen entries, as many as the Beaufort scale has forces from 0 to 12.
    QCOMPARE(child<QComboBox>(form, "Cmb_WindFrom")->count(), 13);
    QVERIFY(form.saleDetails().units == UnitSystem::Imperial);
  }

  void aBadRangeStopsTheConversionAndEmptyEntriesAreAskedOnce() {
    setDesigner(kCompany, "Modified", "1");
    Prompter prompter;
    Form1 form(*m_store, prompter);
    form.start();
    goToPage(form, prompter, 4);
    // From 5 to 3 runs backwards, which is what makes the range invalid.
    choose(form, "Cmb_WindFrom", "5");
    choose(form, "Cmb_WindTo", "3");
    click(form, "Cmd_Next");
    click(form, "Chk_Level0");

    prompter.asked.clear();
    // Six empty entries (the volume holds the board's own) and the range.
    prompter.messageAnswers.assign(6, QMessageBox::Yes);
    click(form, "Cmd_Next");
    // Company name, email, telephone, fax, weight and price make six questions, and the range
    // warning is the seventh. It comes last, so the ranges are checked after the empty entries are
    // confirmed.
    QCOMPARE(prompter.asked.size(), std::size_t(7));
    QCOMPARE(prompter.asked.back().title, QString("Warning"));
    QCOMPARE(prompter.asked.back().text, QString("Your wind range is invalid."));
    QCOMPARE(form.page(), 5);
    QVERIFY(form.isVisible());

    // Confirmed entries are not asked again; Cancel in the save dialog writes nothing.
    choose(form, "Cmb_WindTo", "5");
    prompter.asked.clear();
    // The wind range is now 5 to 5, and equal ends are accepted. No file answer is queued, so the
    // save dialog counts as cancelled.
    click(form, "Cmd_Next");
    QCOMPARE(prompter.askedTexts(),
             QStringList{"save: Save As: Internet Files (*.kvi *.KVI);;All Files (*)"});
    QCOMPARE(form.page(), 5);
    QVERIFY(form.isVisible());
    QVERIFY(!form.converted());
  }

  void noAnswerToAnEmptyEntryStopsBeforeTheChecks() {
    setDesigner(kCompany, "Modified", "1");
    Prompter prompter;
    Form1 form(*m_store, prompter);
    form.start();
    goToPage(form, prompter, 5);
    prompter.asked.clear();
    // The No to the second question must end the run there: the telephone number, also empty, is
    // not asked about.
    prompter.messageAnswers = {QMessageBox::Yes, QMessageBox::No};
    click(form, "Cmd_Next");
    QCOMPARE(prompter.askedTexts(),
             (QStringList{
                 "message: Warning: You have not entered a company name. Do you wish to continue?",
                 "message: Warning: You have not entered a email address. Do you wish to "
                 "continue?"}));
    QCOMPARE(form.page(), 5);
  }

  void aWriteErrorIsReportedAndTheWizardStaysOpen() {
    Prompter prompter;
    Form1 form(*m_store, prompter);
    fillEveryEntry(form, prompter);
    // fillEveryEntry() leaves the wizard on page 2, so three clicks reach page 5.
    for (int step = 2; step < 5; ++step) click(form, "Cmd_Next");
    QCOMPARE(form.page(), 5);
    click(form, "Chk_Level2");

    prompter.asked.clear();
    // The folder in this path is never created, so the file cannot be opened for writing.
    prompter.answerFile(m_temp->filePath("missing folder/out.kvi"));
    click(form, "Cmd_Next");
    // Just the save dialog and the error: with every entry filled in, no question comes before
    // them.
    QCOMPARE(prompter.asked.size(), std::size_t(2));
    QCOMPARE(prompter.asked.back().title, QString("File Error"));
    QVERIFY(prompter.asked.back().text != "Conversion Complete");
    QVERIFY(form.isVisible());
    QCOMPARE(form.page(), 5);
    QVERIFY(!form.converted());

    // The second try on the same form shows that a failed write loses nothing: a new path is
    // enough to finish.
    const QString output = m_temp->filePath("out.KVI");
    prompter.answerFile(output);
    click(form, "Cmd_Next");
    QCOMPARE(prompter.asked.back().text, QString("Conversion Complete"));
    QVERIFY(form.converted());
    QVERIFY(QFile::exists(output));
  }

  void startAsksForTheCompanyDetailsUntilEntered() {
    Prompter prompter;
    prompter.messageAnswers = {QMessageBox::No};
    {
      // The inner scope destroys this form before the second one is made, so the dialog search
      // below deals with the later form alone.
      Form1 form(*m_store, prompter);
      form.start();
    }
    QCOMPARE(prompter.askedTexts(),
             QStringList{"message: Company Details: You have not entered your company details, "
                         "these details will be embedded in the internet file produced by "
                         "this program for your copyright protection. Would you like to enter them "
                         "now?"});

    // Yes opens the company details; what is entered there goes into the file.
    prompter.messageAnswers = {QMessageBox::Yes};
    bool shown = false;
    // Must be set up before start(), which does not return while the modal dialog is open. The
    // timer fires in the dialog's own event loop, fills in the company name and presses OK;
    // without that the test would wait there.
    QTimer::singleShot(0, this, [&shown] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<kor::qt::Frm_Company*>(window);
        if (dialog == nullptr || !dialog->isVisible()) continue;
        // Left false if no visible dialog is found, so the check after start() also proves that
        // the dialog did appear.
        shown = dialog->isModal() && dialog->logoPicture() == nullptr;
        dialog->detailBox(0)->setText("Quill Surf");
        dialog->okButton()->click();
      }
    });
    Form1 form(*m_store, prompter);
    form.start();
    QVERIFY(shown);
    QCOMPARE(form.saleDetails().company, std::string("Quill Surf"));
    QVERIFY(kor::converter::companyDetailsEntered(*m_store));
    // One question for each of the two forms; asked is not cleared between them.
    QCOMPARE(prompter.asked.size(), std::size_t(2));
  }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
