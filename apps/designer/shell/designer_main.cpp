#include "apps/designer/shell/designer_main.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "apps/common/prompter.h"
#include "apps/designer/shell/designer_icons.h"
#include "apps/designer/shell/designer_style.h"
#include "apps/designer/shell/designer_texts.h"
#include "apps/designer/shell/main_window.h"
#include "apps/designer/shell/program_folder.h"
#include "apps/designer/shell/single_instance.h"
#include "apps/designer/shell/startup_window.h"
#include "apps/designer/view3d/opengl_window.h"
#include "core/designer/command_line_board.h"
#include "core/settings/designer_settings.h"
#include "core/settings/ini_settings_store.h"

namespace kor::designer {

QString commandLineBoard(const QStringList& arguments, const QString& startFolder) {
  std::vector<std::string> words;
  for (const QString& argument : arguments) words.push_back(argument.toStdString());
  return QString::fromStdString(designer::commandLineBoard(words, startFolder.toStdString()));
}

void openHandedBoards(SingleInstance& instance, Mf& mainWindow) {
  QObject::connect(&instance, &SingleInstance::boardRequested, &mainWindow,
                   [&mainWindow](const QString& path) {
                     mainWindow.OpenBoard(OpenSource::CommandLine, path);
                     mainWindow.raise();
                     mainWindow.activateWindow();
                   });
}

int Main(int argc, char** argv) {
  OpenGLWindow::useCompatibilityProfile();
  QApplication app(argc, argv);
  const QString title = texts::kProgramTitle;
  app.setApplicationName(title);
  app.setWindowIcon(applicationIcon());
  applyDesignerStyle(app);
  kor::qt::DialogPrompter prompter;
  try {
    // A relative board path names a file of the folder the program was
    // started in. The current folder stays that folder: the program folder
    // holds the shipped files and is no place to save in (every program file
    // is found by its full path).
    const QString board = commandLineBoard(app.arguments(), QDir::currentPath());
    const QString folder = programFolder();

    SingleInstance instance;
    if (!instance.acquire()) {
      // A board handed to the running designer opens there; this one ends
      // without a word. Otherwise the user is told why nothing opens.
      if (!board.isEmpty() && instance.handOff(board)) return 0;
      prompter.message(texts::qtText(texts::kWarningTitle), texts::kOneInstance, QMessageBox::Ok,
                       kor::qt::Icon::Critical);
      return 0;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    kor::settings::IniSettingsStore store(kor::settings::IniSettingsStore::defaultFolder());

    auto startup = std::make_unique<StartupWindow>(findProgramFile("Logo.bmp"));
    startup->show();
    startup->repaint();

    DesignerContext context;
    context.store = &store;
    context.programFolder = folder;
    Mf mainWindow(std::move(context));
    openHandedBoards(instance, mainWindow);
    mainWindow.LoadMainWindow(board);
    startup.reset();
    QApplication::restoreOverrideCursor();
    return app.exec();
  } catch (const std::exception& e) {
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    prompter.message(texts::qtText(texts::kErrorTitle),
                     texts::startError(QString::fromLocal8Bit(e.what())), QMessageBox::Ok,
                     kor::qt::Icon::Exclamation);
    return 1;
  }
}

}  // namespace kor::designer
