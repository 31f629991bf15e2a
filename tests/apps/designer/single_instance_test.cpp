// One designer at a time: a second instance finds the first and hands its
// board path over, in a folder and through a socket only the user can use.

#include <sys/stat.h>

#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "apps/designer/shell/designer_main.h"
#include "apps/designer/shell/single_instance.h"
#include "designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::SingleInstance;

namespace {

// A private folder for one test's lock and socket.
struct PrivateFolder {
  PrivateFolder() {
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QString path() const { return dir.path(); }
  QTemporaryDir dir;
};

mode_t modeOf(const QString& path) {
  struct stat info {};
  ::lstat(QFile::encodeName(path).constData(), &info);
  return info.st_mode;
}

// Spins an event loop as a modal box does while the user reads it.
void spinLikeAModalBox() {
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
}

// Answers like the scripted prompter, but keeps each box open for a moment
// the way a real one runs its own event loop.
class ModalPrompter : public kor::qt::ScriptedPrompter {
 public:
  QMessageBox::StandardButton message(const QString& title, const QString& text,
                                      QMessageBox::StandardButtons buttons,
                                      kor::qt::Icon icon) override {
    spinLikeAModalBox();
    return ScriptedPrompter::message(title, text, buttons, icon);
  }
};

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT
 private slots:
  void pathsArriveWhole_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("plain") << QStringList{"/boards/My Gun.KV5"};
    QTest::newRow("line break") << QStringList{"/boards/two\nlines.KV5"};
    QTest::newRow("trailing space and accents")
        << QStringList{QString::fromUtf8("/boards/Planche \xc3\xa9t\xc3\xa9 .KV5")};
    QTest::newRow("one after another") << QStringList{"/a/One.KV5", "/b/Two\r\n.KVB"};
  }
  void pathsArriveWhole() {
    QFETCH(QStringList, paths);
    PrivateFolder folder;
    SingleInstance first(folder.path());
    QVERIFY(first.acquire());
    QSignalSpy requested(&first, &SingleInstance::boardRequested);

    SingleInstance second(folder.path());
    QVERIFY(!second.acquire());
    for (const QString& path : paths) QVERIFY(second.handOff(path));
    QTRY_COMPARE(requested.count(), paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) QCOMPARE(requested[i][0].toString(), paths[i]);
  }

  void framesSplitAnywhereAreJoinedAndForeignLengthsRefused() {
    const QByteArray both = SingleInstance::frame("/x/A.KV5") + SingleInstance::frame("/y/B.KV5");
    QByteArray buffer = both.left(5);
    QCOMPARE(SingleInstance::takeFrames(buffer)->size(), 0);
    buffer += both.mid(5, 10);
    QCOMPARE(*SingleInstance::takeFrames(buffer), QStringList{"/x/A.KV5"});
    buffer += both.mid(15);
    QCOMPARE(*SingleInstance::takeFrames(buffer), QStringList{"/y/B.KV5"});
    QVERIFY(buffer.isEmpty());

    QByteArray foreign("GET / HTTP/1.1\r\n");
    QVERIFY(!SingleInstance::takeFrames(foreign));
  }

  // A handler that opens a modal box runs an event loop in which the
  // connection ends; the next board must still arrive.
  void aHandlerThatShowsABoxSurvivesTheConnectionEnding() {
    PrivateFolder folder;
    SingleInstance first(folder.path());
    QVERIFY(first.acquire());
    QStringList opened;
    connect(&first, &SingleInstance::boardRequested, this, [&opened](const QString& path) {
      spinLikeAModalBox();
      opened << path;
    });
    SingleInstance second(folder.path());
    QVERIFY(second.handOff("/boards/Fish.KVB"));
    QTRY_COMPARE(opened.size(), 1);
    QVERIFY(second.handOff("/boards/Gun.KV5"));
    QTRY_COMPARE(opened, (QStringList{"/boards/Fish.KVB", "/boards/Gun.KV5"}));
  }

  // The designer itself: a handed-over board that raises a message (a file
  // that is not there) is followed by one that opens.
  void theDesignerOpensHandedBoardsAfterAMessage() {
    PrivateFolder folder;
    QTemporaryDir boards;
    const QString good = boards.filePath("Blank.KV5");
    QVERIFY(kor::board::WriteBoardFile(good.toStdString(), kor::testing::shortboard()));
    ModalPrompter prompter;
    kor::settings::IniSettingsStore store(boards.filePath("config").toStdString());
    kor::designer::Mf window(kor::designer::testing::testContext(store, prompter, boards.path()));
    window.LoadMainWindow();

    SingleInstance first(folder.path());
    QVERIFY(first.acquire());
    kor::designer::openHandedBoards(first, window);
    SingleInstance second(folder.path());
    QVERIFY(second.handOff(boards.filePath("Missing.KV5")));
    QTRY_COMPARE(prompter.asked.size(), size_t{1});
    QCOMPARE(prompter.asked[0].title, QString("File Error"));
    QVERIFY(second.handOff(good));
    QTRY_VERIFY(window.session().currentBoard() != nullptr);
  }

  void theLockIsFreeAgainOnceTheFirstEnds() {
    PrivateFolder folder;
    {
      SingleInstance first(folder.path());
      QVERIFY(first.acquire());
    }
    SingleInstance next(folder.path());
    QVERIFY(next.acquire());
  }

  // The folder does not depend on the user's name and is closed to others;
  // a runtime folder others may enter is not used.
  void theFolderIsTheUsersOwnAndPrivate() {
    const QByteArray savedUser = qgetenv("USER");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir open;
    QFile::setPermissions(open.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::ExeOther);
    qunsetenv("USER");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
    const QString folder = SingleInstance::defaultFolder();
    qputenv("USER", savedUser);
    qputenv("XDG_RUNTIME_DIR", savedRuntime);

    QVERIFY(!folder.isEmpty());
    QVERIFY(folder != open.path());
    QVERIFY(S_ISDIR(modeOf(folder)));
    QCOMPARE(modeOf(folder) & 077, mode_t{0});

    PrivateFolder runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QCOMPARE(SingleInstance::defaultFolder(), runtime.path());
    qputenv("XDG_RUNTIME_DIR", savedRuntime);

    SingleInstance first(runtime.path());
    QVERIFY(first.acquire());
    QVERIFY(S_ISSOCK(modeOf(first.socketPath())));
    QCOMPARE(modeOf(first.socketPath()) & 077, mode_t{0});
  }
};

QTEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
