#pragma once
// Frm_Calibrate, "Calibrate Printer": prints the ruler sheet on the full-size
// templates' printer, takes the lengths the user measured of its bars across
// and down, shows the factors they give and keeps them for that printer.

#include <QDialog>
#include <optional>

#include "core/printing/printer_calibration.h"
#include "core/settings/settings_store.h"

class QPrinter;
class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;

namespace kor::designer {

class DesignShell;

class Frm_Calibrate : public QDialog {
  Q_OBJECT

 public:
  Frm_Calibrate(DesignShell& shell, settings::SettingsStore& store, QPrinter& printer,
                QWidget* parent = nullptr);

  QComboBox* barBox() const { return m_bar; }
  QLineEdit* acrossBox() const { return m_across; }
  QLineEdit* downBox() const { return m_down; }
  QLabel* factorsText() const { return m_factors; }
  QPushButton* okButton() const { return m_ok; }
  QPushButton* printButton() const { return m_printSheet; }
  QPushButton* resetButton() const { return m_reset; }

  void accept() override;

 private:
  // The factors of the typed lengths, or nothing while they give none.
  std::optional<printing::PrinterCalibration> typed() const;
  void update();
  void printSheet();
  void save(const printing::PrinterCalibration& calibration);

  DesignShell& m_shell;
  settings::SettingsStore& m_store;
  QPrinter& m_printer;
  QLabel* m_printerText;
  QLabel* m_current;
  QComboBox* m_bar;
  QLineEdit* m_across;
  QLineEdit* m_down;
  QLabel* m_factors;
  QPushButton* m_printSheet;
  QPushButton* m_reset;
  QPushButton* m_ok;
};

}  // namespace kor::designer
