/*
 * Drives the company details dialog with simulated clicks and checks what reaches the settings
 * store, the logo folder and the prompts. Each test builds an in-memory store and a scripted
 * prompter, both declared before the dialog so that they outlive it. Answers are queued before the
 * click that needs them; afterwards the test reads the store, prompter.asked or Logo.bmp. Logo
 * tests work in a temporary folder of their own, so no state passes from one test to the next.
 */
#include "apps/common/company/frm_company.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "apps/common/company/company_logo.h"
#include "core/converter/company_details.h"
#include "core/settings/designer_settings.h"
#include "core/settings/memory_settings_store.h"

using kor::converter::kCompanyFieldCount;
using kor::converter::kCompanyFields;
using kor::qt::Frm_Company;
using kor::qt::ScriptedPrompter;
using kor::settings::kDesignerApplication;
using kor::settings::sections::kCompany;

namespace {

// Remembers the keys in the order they were written.
class RecordingStore : public kor::settings::MemorySettingsStore {
 public:
  std::vector<std::string> writtenKeys;
  kor::Status set(std::string_view application, std::string_view section, std::string_view key,
                  std::string_view value) override {
    // Noted before the base class stores the value, so an empty list proves that no write was even
    // tried.
    writtenKeys.emplace_back(key);
    return MemorySettingsStore::set(application, section, key, value);
  }
};

// The fallback tells a key that was never written from one stored as an empty text.
std::string company(const kor::settings::SettingsStore& store, std::string_view key) {
  return store.get(kDesignerApplication, kCompany, key, "<missing>");
}

// A QImage made from a size starts with undefined pixels, so it must be filled before use.
QImage filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}

// Runs as the unprivileged user "nobody" while it lives, so that folder
// permissions apply even when the tests run as root.
class Unprivileged {
 public:
  // The group goes first: once the user id is dropped, the process may no longer change its group.
  Unprivileged() {
    if (::geteuid() != 0 || ::setegid(65534) != 0) return;
    if (::seteuid(65534) == 0) {
      m_dropped = true;
    } else {
      // The user change failed, so the group is put back rather than leaving the process half
      // changed.
      [[maybe_unused]] const int restored = ::setegid(0);
    }
  }
  ~Unprivileged() {
    if (m_dropped) {
      // The reverse order of the constructor: root must be regained before the group may be set
      // back.
      [[maybe_unused]] const int a = ::seteuid(0);
      [[maybe_unused]] const int b = ::setegid(0);
    }
  }
  // A copy's destructor would restore root while the first object still counts on being without
  // it.
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;
  // Also true when the process never was root, since folder permissions apply to it anyway.
  bool active() const { return m_dropped || ::geteuid() != 0; }

 private:
  bool m_dropped = false;
};

}  // namespace

// Qt Test runs each private slot as a test. A failed check returns from its slot at once, so
// clean-up is left to destructors.
class FrmCompanyTest : public QObject {
  Q_OBJECT

 private slots:
  void okWithEmptyBoxesMarksTheDetailsEnteredAfterTheTexts() {
    RecordingStore store;
    ScriptedPrompter prompter;
    QVERIFY(!kor::qt::companyDetailsEntered(store));
    Frm_Company dialog(store, prompter);
    QCOMPARE(dialog.windowTitle(), QString("Change Company Details"));
    QVERIFY(dialog.logoPicture() == nullptr);

    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // One write for each field, even an empty one, plus the Modified mark. Checking the size first
    // keeps the indexing below in range.
    QCOMPARE(store.writtenKeys.size(), std::size_t(kCompanyFieldCount + 1));
    for (int i = 0; i < kCompanyFieldCount; ++i) {
      QCOMPARE(store.writtenKeys[i], std::string(kCompanyFields[i].key));
      QCOMPARE(company(store, kCompanyFields[i].key), std::string());
    }
    QCOMPARE(store.writtenKeys.back(), std::string("Modified"));
    QCOMPARE(company(store, "Modified"), std::string("1"));
    QVERIFY(kor::qt::companyDetailsEntered(store));
  }

  void boxesShowTheStoredDetailsAndOkStoresTheEdits() {
    kor::settings::MemorySettingsStore store;
    QVERIFY(store.set(kDesignerApplication, kCompany, "City/Postcode", "Truro TR1"));
    ScriptedPrompter prompter;
    Frm_Company dialog(store, prompter);
    // Box 4 holds City/Postcode and box 6 is saved as Tel, so a change in the order of the boxes
    // fails here.
    QCOMPARE(dialog.detailBox(4)->text(), QString("Truro TR1"));
    QCOMPARE(dialog.detailBox(0)->text(), QString());

    dialog.detailBox(6)->setText("01872 555 123");
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    QCOMPARE(company(store, "Tel"), std::string("01872 555 123"));
    QCOMPARE(company(store, "City/Postcode"), std::string("Truro TR1"));
  }

  void cancelWritesNothing() {
    RecordingStore store;
    ScriptedPrompter prompter;
    Frm_Company dialog(store, prompter);
    dialog.detailBox(0)->setText("Quillmark Boards");
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(store.writtenKeys.empty());
    QCOMPARE(company(store, "Modified"), std::string("<missing>"));
    QVERIFY(!kor::qt::companyDetailsEntered(store));
  }

  void doubleClickOnTheLogoStoresARealBitmap() {
    QTemporaryDir temp;
    const QString logoFolder = temp.filePath("data");
    const QString source = temp.filePath("logo.png");
    QVERIFY(filled(QSize(40, 19), QColor(200, 30, 30)).save(source, "PNG"));

    kor::settings::MemorySettingsStore store;
    ScriptedPrompter prompter;
    prompter.messageAnswers = {QMessageBox::Ok};
    prompter.fileAnswers = {kor::qt::FileDialogAnswer{source, false}};
    Frm_Company dialog(store, prompter, logoFolder);
    QVERIFY(dialog.logoPicture() != nullptr);
    // The label exists but is empty: nothing has made the logo folder yet, so the save has to
    // create it too.
    QVERIFY(dialog.logoPicture()->pixmap().isNull());

    QTest::mouseDClick(dialog.logoPicture(), Qt::LeftButton);

    QCOMPARE(prompter.asked.size(), std::size_t(2));
    QCOMPARE(prompter.asked[0].title, QString("Load Company Logo"));
    QCOMPARE(prompter.asked[1].title, QString("Open Company Logo"));
    // The open dialog offers what can be read, and no metafiles.
    QVERIFY(prompter.asked[1].text.contains("*.png"));
    QVERIFY(!prompter.asked[1].text.contains("wmf", Qt::CaseInsensitive));
    const QString logo = QDir(logoFolder).filePath("Logo.bmp");
    QImageReader reader(logo);
    // The reader checks the contents as well as the name, so a PNG merely copied to Logo.bmp would
    // not pass.
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage stored = reader.read();
    QCOMPARE(stored.size(), QSize(40, 19));
    QCOMPARE(QColor(stored.pixel(5, 5)), QColor(200, 30, 30));
    QVERIFY(!dialog.logoPicture()->pixmap().isNull());
    QCOMPARE(QDir(logoFolder).entryList(QDir::Files), QStringList{"Logo.bmp"});
  }

  void cancelledQuestionOrUnreadablePictureKeepsTheLogo() {
    QTemporaryDir temp;
    const QString logoFolder = temp.filePath("data");
    QVERIFY(kor::qt::saveCompanyLogo(filled(QSize(8, 8), Qt::blue), logoFolder));
    // A Windows metafile is not a picture kind this program reads.
    const QString notAPicture = temp.filePath("shop.wmf");
    QFile file(notAPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();

    kor::settings::MemorySettingsStore store;
    ScriptedPrompter prompter;
    // One answer for each double click: the first stops at the question, the second goes on to the
    // file dialog.
    prompter.messageAnswers = {QMessageBox::Cancel, QMessageBox::Ok};
    prompter.fileAnswers = {kor::qt::FileDialogAnswer{notAPicture, false}};
    Frm_Company dialog(store, prompter, logoFolder);
    QTest::mouseDClick(dialog.logoPicture(), Qt::LeftButton);
    QCOMPARE(prompter.asked.size(), std::size_t(1));  // no file dialog after Cancel
    QTest::mouseDClick(dialog.logoPicture(), Qt::LeftButton);
    // The second try adds three prompts to the first one: the question, the file dialog and the
    // message about the picture, which is therefore asked[3].
    QCOMPARE(prompter.asked.size(), std::size_t(4));
    QCOMPARE(prompter.asked[3].kind, QString("message"));
    QVERIFY(prompter.asked[3].text.contains("shop.wmf"));

    const QImage stored(QDir(logoFolder).filePath("Logo.bmp"));
    QCOMPARE(QColor(stored.pixel(0, 0)), QColor(Qt::blue));
  }

  void failedWriteKeepsTheOldLogo() {
    QTemporaryDir temp;
    const QString logoFolder = temp.filePath("data");
    QVERIFY(kor::qt::saveCompanyLogo(filled(QSize(8, 8), Qt::blue), logoFolder));
    const QString source = temp.filePath("new.png");
    QVERIFY(filled(QSize(8, 8), Qt::green).save(source, "PNG"));
    // Others may read the pictures but not write into the logo folder.
    QVERIFY(QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther));
    // Closed only after the blue logo is stored. Without write permission on the folder no file in
    // it can be created, renamed or deleted.
    QVERIFY(QFile::setPermissions(
        logoFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));

    kor::settings::MemorySettingsStore store;
    ScriptedPrompter prompter;
    prompter.messageAnswers = {QMessageBox::Ok};
    prompter.fileAnswers = {kor::qt::FileDialogAnswer{source, false}};
    Frm_Company dialog(store, prompter, logoFolder);
    {
      // The block limits the dropped rights to the click, so the permissions below are restored
      // with the original ones.
      Unprivileged unprivileged;
      // Root ignores folder permissions, so the write would succeed and the test would prove
      // nothing.
      if (!unprivileged.active()) QSKIP("cannot drop root rights here");
      QTest::mouseDClick(dialog.logoPicture(), Qt::LeftButton);
    }
    // Without write permission the temporary folder's clean-up could not delete the logo when run
    // as an ordinary user.
    QFile::setPermissions(logoFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(prompter.asked.size(), std::size_t(2));
    const QImage stored(QDir(logoFolder).filePath("Logo.bmp"));
    QCOMPARE(QColor(stored.pixel(0, 0)), QColor(Qt::blue));
    // A failed save must leave no partial or temporary file beside the old logo.
    QCOMPARE(QDir(logoFolder).entryList(QDir::Files), QStringList{"Logo.bmp"});
  }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(FrmCompanyTest)
#include "frm_company_test.moc"
