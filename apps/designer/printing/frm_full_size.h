#pragma once
// Frm_FullSize: before a full-size template is printed, the printer and its
// paper, the overlap of the sheets, the printer's calibration, the sheets
// the template needs and the range to print; a preview of the sheets;
// Print shows the print dialog when the kind asks for it, then prints with
// progress and a Cancel between sheets.

#include <QDialog>

#include "core/board/board_record.h"
#include "core/printing/full_size_printout.h"
#include "core/settings/settings_store.h"

class QPrinter;
class QLabel;
class QDoubleSpinBox;
class QSpinBox;
class QPushButton;

namespace kor::designer {

class DesignShell;

class Frm_FullSize : public QDialog {
  Q_OBJECT

 public:
  Frm_FullSize(DesignShell& shell, settings::SettingsStore& store, QPrinter& printer,
               printing::FullSizeKind kind, QWidget* parent = nullptr);

  // The request as the dialog now stands (range, overlap, calibration).
  printing::FullSizeRequest request() const;
  // The sheets the template needs on the printer's paper; 0 when the paper
  // is too small.
  int sheetsNeeded() const { return m_count; }

  QDoubleSpinBox* overlapBox() const { return m_overlap; }
  QSpinBox* fromBox() const { return m_from; }
  QSpinBox* toBox() const { return m_to; }
  QPushButton* printButton() const { return m_print; }
  QPushButton* previewButton() const { return m_preview; }

 private:
  // Reads the printer, the calibration and the count again.
  void refresh();
  void preview();
  void print();

  DesignShell& m_shell;
  settings::SettingsStore& m_store;
  QPrinter& m_printer;
  printing::FullSizeKind m_kind;
  board::BoardRecord m_board;
  std::string m_fileName;
  printing::PrinterCalibration m_calibration;
  int m_count = 0;
  QLabel* m_printerText;
  QLabel* m_paperText;
  QLabel* m_calibrationText;
  QLabel* m_sheets;
  QDoubleSpinBox* m_overlap;
  QSpinBox* m_from;
  QSpinBox* m_to;
  QPushButton* m_preview;
  QPushButton* m_print;
};

}  // namespace kor::designer
