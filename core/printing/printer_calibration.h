#pragma once
// A printer's scale error, measured once by the user and undone on every
// full-size template printed there. Most printers shrink or stretch a page
// by a percent or two; the factors are how much larger than the true size
// the drawing must go on the page so that the paper shows the true size.
// They are kept per printer beside the full-size templates' printer setup.

#include <string>
#include <string_view>

#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::printing {

struct PrinterCalibration {
  double x = 1.0;  // across the sheet
  double y = 1.0;  // down the sheet
  bool applied() const { return x != 1.0 || y != 1.0; }
  bool operator==(const PrinterCalibration&) const = default;
};

// Factors further from 1 than this are a mistyped measure, not a printer.
inline constexpr double kCalibrationLimit = 0.2;

// The settings key of a printer's factors in the full-size templates'
// section; an empty name is the printer the user has not named.
std::string calibrationKey(std::string_view printer);
// The printer's factors, or none (1, 1) when nothing usable is stored.
PrinterCalibration loadPrinterCalibration(const settings::SettingsStore& store,
                                          std::string_view printer);
Status savePrinterCalibration(settings::SettingsStore& store, std::string_view printer,
                              const PrinterCalibration& calibration);

// "x,y" as typed or stored ("1.000,0.998"); an error says what is wrong.
Result<PrinterCalibration> parseCalibration(std::string_view text);
// "1.000000,0.998000", the form parseCalibration reads; six decimals keep a
// 3 m template true to a hundredth of a millimetre.
std::string formatCalibration(const PrinterCalibration& calibration);
// The factors from the bars of the calibration sheet: the bar's true length
// and the lengths the user measured across and down the paper, all in the
// same unit. A printer that printed the bar 98 mm long gets 100 / 98.
Result<PrinterCalibration> calibrationFromMeasured(double nominal, double measuredAcross,
                                                   double measuredDown);
// The line each full-size sheet carries about the factors.
std::string calibrationNote(const PrinterCalibration& calibration);

}  // namespace kor::printing
