// random_use designer|manager [SEED [ACTIONS]]: runs the designer or the file
// manager in a sandbox folder and uses it at random (random_use.h). The
// sandbox is a new temporary folder holding the program's data, the
// settings, a few boards and some bad files; HOME and the XDG folders point
// into it, so nothing outside is read or written. Exit 0 when every action
// passed, 1 when a saved board did not read back, 2 for bad arguments; a
// crash or a hang ends the process abnormally.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/view3d/opengl_window.h"
#include "apps/manager/spreed.h"
#include "core/board/board_file.h"
#include "core/settings/ini_settings_store.h"
#include "tests/apps/random_use/random_use.h"
#include "tests/support/test_boards.h"

namespace {

void copyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  const QDir source(from);
  for (const QFileInfo& entry :
       source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (entry.isDir()) {
      copyFolder(entry.filePath(), to + "/" + entry.fileName());
    } else {
      QFile::copy(entry.filePath(), to + "/" + entry.fileName());
    }
  }
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
}

// Boards to open and save, and files that only look like boards.
void fillBoards(const QString& folder, const QString& data) {
  QDir().mkpath(folder);
  for (const QFileInfo& blank : QDir(data + "/blanks").entryInfoList({"*.KVB"}, QDir::Files)) {
    QFile::copy(blank.filePath(), folder + "/" + blank.completeBaseName() + ".KV5");
  }
  const auto written = kor::board::WriteBoardFile((folder + "/Drawn.KV5").toStdString(),
                                                  kor::testing::savedBoard("Drawn"));
  if (!written) qFatal("cannot write a board");
  QFile drawn(folder + "/Drawn.KV5");
  if (!drawn.open(QIODevice::ReadOnly)) qFatal("cannot read a board");
  const QByteArray board = drawn.readAll();
  writeFile(folder + "/Cut short.KV5", board.left(700));
  writeFile(folder + "/Empty.KV5", {});
  writeFile(folder + "/Picture.KV5", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(400, '\x7f'));
  writeFile(folder + "/Notes.txt", "not a board\n");
}

}  // namespace

int main(int argc, char** argv) {
  const QString program = argc > 1 ? QString(argv[1]) : QString();
  if (program != "designer" && program != "manager") {
    std::fprintf(stderr, "usage: random_use designer|manager [SEED [ACTIONS]]\n");
    return 2;
  }
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1);
  const int actions = argc > 3 ? std::atoi(argv[3]) : 1000;

  QTemporaryDir sandboxDir;
  if (!sandboxDir.isValid()) qFatal("no temporary folder");
  const QString sandbox = sandboxDir.path();
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    const QString folder = sandbox + "/" + name;
    QDir().mkpath(folder);
    qputenv(name, folder.toLocal8Bit());
  }
  const QString data = sandbox + "/program";
  copyFolder(KOR_SOURCE_DIR "/data", data);
  fillBoards(sandbox + "/boards", data);
  QDir::setCurrent(sandbox + "/boards");

  // Qt's own file dialogs, which the answering code knows how to fill.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  kor::designer::OpenGLWindow::useCompatibilityProfile();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);

  kor::settings::IniSettingsStore store((sandbox + "/config").toStdString());
  kor::qt::DialogPrompter prompter;
  QPointer<QWidget> window;
  bool ended = false;
  // Opens the program's window, again after the program's Exit.
  const auto mainWindow = [&]() -> QWidget* {
    if (window && !ended && window->isVisible()) return window;
    if (window) window->deleteLater();
    ended = false;
    if (program == "designer") {
      kor::designer::DesignerContext context;
      context.store = &store;
      context.prompter = &prompter;
      context.endProgram = [&ended] { ended = true; };
      context.openUrl = [](const QUrl&) { return true; };
      context.programFolder = data;
      context.userDataFolder = sandbox + "/user";
      auto* designer = new kor::designer::Mf(std::move(context));
      designer->setAttribute(Qt::WA_DeleteOnClose, false);
      designer->LoadMainWindow(sandbox + "/boards/Drawn.KV5");
      window = designer;
    } else {
      auto* manager = new kor::qt::Spreed(store, prompter, data);
      manager->setProgramStarter([](const kor::manager::ProgramStart&) { return true; });
      manager->openFolder((sandbox + "/boards").toStdString());
      manager->show();
      window = manager;
    }
    return window;
  };
  mainWindow();
  int result = 0;
  {
    kor::testing::RandomUse use(seed, actions, sandbox, mainWindow);
    result = use.run();
  }
  delete window.data();
  return result;
}
