// The designer's menus and its main and flexi-curve tool bars, as the user
// meets them with a board open in the plan mode: every caption, shortcut,
// check box, separator and disabled entry in order, and every button's key
// and tip. The help pages and the users' saved tool-bar
// layouts name them, so the tree is compared with the one written down in
// tests/apps/designer/data/menu_tree.txt; a change to a caption or to the
// order shows there as a line of difference.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "apps/designer/shell/keyed_toolbar.h"
#include "tests/apps/designer/designer_fixture.h"
#include "tests/support/test_boards.h"

using namespace kor::designer;

namespace {

void dumpMenu(const QMenu* menu, int depth, QStringList& lines) {
  const QString indent(depth * 2, ' ');
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      lines << indent + "----";
    } else if (action->menu()) {
      lines << indent + action->text() + " >";
      dumpMenu(action->menu(), depth + 1, lines);
    } else if (!action->objectName().startsWith("RecentFile")) {
      QString line = indent + action->text();
      if (!action->shortcut().isEmpty()) line += "\t" + action->shortcut().toString();
      if (action->isCheckable()) line += "\t[check]";
      if (!action->isEnabled()) line += "\t[off]";
      lines << line;
    }
  }
}

QStringList menuTree(Mf& window) {
  QStringList lines;
  for (const QAction* top : window.menuBar()->actions()) {
    if (!top->menu()) continue;
    lines << top->text();
    // The Boards and Control Panels entries are the loaded boards and the
    // shown panels; they are not part of the fixed tree.
    if (top->menu()->objectName() != "Boards") dumpMenu(top->menu(), 1, lines);
  }
  for (const char* name : {"ToolbarMain", "ToolbarBez"}) {
    const KeyedToolBar* bar = window.toolbar(name);
    lines << QString("[%1]").arg(name);
    for (const QString& key : bar->defaultLayout()) {
      if (key == "|") {
        lines << "  ----";
        continue;
      }
      const QAction* action = bar->keyedAction(key);
      lines << "  " + key + "\t" + action->toolTip() + (action->isCheckable() ? "\t[check]" : "") +
                   (action->isEnabled() ? "" : "\t[off]");
    }
  }
  return lines;
}

}  // namespace

class MenuTreeTest : public QObject {
  Q_OBJECT
 private slots:
  void theMenusAndToolBarsAreAsWrittenDown() {
    testing::Designer designer;
    Mf& window = designer.start(kor::testing::shortboard());
    const QStringList shown = menuTree(window);
    QFile file(KOR_SOURCE_DIR "/tests/apps/designer/data/menu_tree.txt");
    if (qEnvironmentVariableIsSet("KOR_WRITE_MENU_TREE")) {
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
      file.write((shown.join('\n') + '\n').toUtf8());
      return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList expected = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::max(shown.size(), expected.size()); ++i) {
      const QString got = i < shown.size() ? shown[i] : "(nothing)";
      const QString want = i < expected.size() ? expected[i] : "(nothing)";
      QVERIFY2(got == want,
               qPrintable(QString("line %1: %2 instead of %3").arg(i + 1).arg(got, want)));
    }
  }
};

QTEST_MAIN(MenuTreeTest)
#include "menu_tree_test.moc"
