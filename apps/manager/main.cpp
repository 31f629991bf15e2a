// ember98: the board file manager.

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>

#include "apps/common/help_key.h"
#include "apps/common/prompter.h"
#include "apps/common/shipped_data_folder.h"
#include "apps/manager/spreed.h"
#include "core/settings/ini_settings_store.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("ember98");

  // The store and the prompter are declared before the window so that they outlive it: locals are
  // destroyed in reverse order, and the window is built from both.
  kor::settings::IniSettingsStore store(kor::settings::IniSettingsStore::defaultFolder());
  kor::qt::DialogPrompter prompter;
  // F1 opens this program's help page in the desktop's browser.
  kor::qt::installHelpKey(&app, [](QWidget*) {
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(kor::qt::shippedDataFolder() + "/help/manager.html"));
  });
  kor::qt::Spreed window(store, prompter, QCoreApplication::applicationDirPath());
  // ember98 [FOLDER [PATTERN]]
  if (argc > 2) window.patternBox()->setEditText(QString::fromLocal8Bit(argv[2]));
  // The pattern is already in its box when the folder opens. Without arguments neither is touched,
  // and a pattern can only be given after a folder.
  if (argc > 1) window.openFolder(argv[1]);
  window.show();
  return QApplication::exec();
}
