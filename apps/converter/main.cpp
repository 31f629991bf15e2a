// webconv98: the web converter wizard.

#include <QApplication>

#include "apps/common/prompter.h"
#include "apps/converter/form1.h"
#include "core/settings/ini_settings_store.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("webconv98");

  kor::settings::IniSettingsStore store(kor::settings::IniSettingsStore::defaultFolder());
  kor::qt::DialogPrompter prompter;
  kor::qt::Form1 wizard(store, prompter);
  wizard.start();
  // The wizard closes itself once the file is written, or on Cancel.
  if (!wizard.isVisible()) return 0;
  return QApplication::exec();
}
