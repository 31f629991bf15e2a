#pragma once
// Frm_PrintSetup, "K.O.R. Printout Setup": the printer settings of every
// printout kind on one tab strip. Changes go into the shown kind's settings;
// OK saves all kinds, Cancel none.

#include <QDialog>
#include <vector>

#include "apps/common/prompter.h"
#include "core/printing/printer_setup.h"
#include "core/settings/settings_store.h"

class QTabBar;
class QListWidget;
class QRadioButton;
class QComboBox;
class QCheckBox;

namespace kor::designer {

class Frm_PrintSetup : public QDialog {
  Q_OBJECT

 public:
  Frm_PrintSetup(settings::SettingsStore& store, qt::Prompter& prompter, QWidget* parent = nullptr);

  const std::vector<printing::PrinterSetup>& setups() const { return m_setups; }

  void accept() override;

 private:
  void showKind(int index);
  printing::PrinterSetup& shown() { return m_setups[static_cast<std::size_t>(m_shown)]; }

  settings::SettingsStore& m_store;
  qt::Prompter& m_prompter;
  std::vector<printing::PrinterSetup> m_setups;
  int m_shown = 0;
  bool m_filling = false;
  QTabBar* m_tabs;
  QListWidget* m_printers;
  QRadioButton* m_portrait;
  QRadioButton* m_landscape;
  QComboBox* m_paperSize;
  QComboBox* m_paperSource;
  QComboBox* m_quality;
  QCheckBox* m_showDialog;
  QCheckBox* m_colour;
};

}  // namespace kor::designer
