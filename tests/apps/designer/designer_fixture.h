#pragma once
// A designer main window for the window tests: its settings in a temporary
// folder, a scripted prompter answering every box, and a board written to
// disk and opened as the user would open it. Markers, datum lines,
// antialiasing and patterned lines are off and auto clear is on, so the
// pixels the tests look at are plain one-colour curves.

#include <QAction>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

#include "apps/common/prompter.h"
#include "apps/designer/shell/main_window.h"
#include "core/board/board_file.h"
#include "core/settings/ini_settings_store.h"

namespace kor::designer::testing {

// A context whose program end and browser do nothing, for windows under
// test.
inline DesignerContext testContext(kor::settings::SettingsStore& store, kor::qt::Prompter& prompter,
                                   const QString& programFolder) {
  DesignerContext context;
  context.store = &store;
  context.prompter = &prompter;
  context.endProgram = [] {};
  context.openUrl = [](const QUrl&) { return true; };
  context.userName = "tester";
  context.programFolder = programFolder;
  context.userDataFolder = programFolder + "/user";
  return context;
}

class Designer {
 public:
  Designer() : m_store(m_dir.path().toStdString() + "/config") {}

  Mf& start(const kor::board::BoardRecord& board) {
    const QString path = m_dir.filePath("Drawn.KV5");
    if (!kor::board::WriteBoardFile(path.toStdString(), board)) qFatal("cannot write a board");
    m_window = std::make_unique<Mf>(testContext(m_store, prompter, m_dir.path()));
    m_window->LoadMainWindow();
    for (const char* key : {"Markers", "Datum", "Antialias", "Pattern"}) {
      m_window->action(key)->setChecked(false);
    }
    m_window->action("AutoCLS")->setChecked(true);
    m_window->OpenBoard(OpenSource::CommandLine, path);
    return *m_window;
  }

  QString boardPath() const { return m_dir.filePath("Drawn.KV5"); }

  kor::qt::ScriptedPrompter prompter;

 private:
  QTemporaryDir m_dir;
  kor::settings::IniSettingsStore m_store;
  std::unique_ptr<Mf> m_window;
};

}  // namespace kor::designer::testing
