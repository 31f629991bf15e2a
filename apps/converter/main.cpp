// webconv98: the web converter wizard.

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "apps/common/help_key.h"
#include "apps/common/prompter.h"
#include "apps/common/shipped_data_folder.h"
#include "apps/converter/form1.h"
#include "core/settings/ini_settings_store.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("webconv98");

  kor::settings::IniSettingsStore store(kor::settings::IniSettingsStore::defaultFolder());
  kor::qt::DialogPrompter prompter;
  // F1 opens this program's help page in the desktop's browser.
  kor::qt::installHelpKey(&app, [](QWidget*) {
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(kor::qt::shippedDataFolder() + "/help/converter.html"));
  });
  kor::qt::Form1 wizard(store, prompter);
  wizard.start();
  // The wizard closes itself once the file is written, or on Cancel.
  if (!wizard.isVisible()) return 0;
  return QApplication::exec();
}
