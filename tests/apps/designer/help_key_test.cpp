// F1 in the designer opens the help page of the window it is typed in: the
// main window's page follows the design mode, a tool window and a modal
// dialog get their own pages (the dialog's help window stays usable beside it).

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "apps/designer/comments/frm_comments.h"
#include "apps/designer/rails/frm_v_design.h"
#include "apps/designer/shell/help_window.h"
#include "apps/designer/shell/main_window.h"
#include "core/board/board_file.h"
#include "core/settings/ini_settings_store.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using kor::designer::HelpWindow;
using kor::designer::Mf;

namespace {

// The page the help window of `owner` shows: "rails.html#v".
QString shownTopic(QWidget* owner) {
  auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help || !help->isVisible()) return {};
  const QUrl page = help->page();
  const QString name = page.fileName();
  return page.hasFragment() ? name + "#" + page.fragment() : name;
}

void typeF1(QWidget* window) {
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QTest::keyClick(target, Qt::Key_F1);
}

}  // namespace

class HelpKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void f1OpensTheWindowsOwnPage() {
    QTemporaryDir dir;
    kor::settings::IniSettingsStore store(dir.filePath("config").toStdString());
    kor::qt::ScriptedPrompter prompter;
    Mf mf(kor::designer::testing::testContext(store, prompter, KOR_SOURCE_DIR "/data"));
    mf.LoadMainWindow();
    const QString board = dir.filePath("Drawn.KV5");
    QVERIFY(kor::board::WriteBoardFile(board.toStdString(), kor::testing::shortboard()));
    mf.OpenBoard(kor::designer::OpenSource::CommandLine, board);

    typeF1(&mf);
    QCOMPARE(shownTopic(&mf), QString("panels.html"));

    mf.action("Shape")->trigger();
    typeF1(&mf);
    QCOMPARE(shownTopic(&mf), QString("analysis.html"));

    kor::designer::Frm_VDesign vDesign(mf, &mf);
    vDesign.show();
    vDesign.box(0)->setFocus();
    typeF1(&vDesign);
    QCOMPARE(shownTopic(&mf), QString("rails.html#v"));
    vDesign.close();

    // A modal dialog owns its help window.
    kor::designer::Frm_Comments comments(mf, &mf);
    QTimer::singleShot(0, &comments, [&comments] {
      typeF1(&comments);
      comments.reject();
    });
    comments.exec();
    QCOMPARE(shownTopic(&comments), QString("fittings.html#comments"));
  }
};

QTEST_MAIN(HelpKeyTest)
#include "help_key_test.moc"
