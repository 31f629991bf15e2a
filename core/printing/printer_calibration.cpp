/*
 * Keeps a pair of scale factors per printer as text in the settings store and works them out from
 * measured bars. Typed text and stored text go through the same parseCalibration, so both meet the
 * same range check; a load drops its error and falls back to 1, 1, while other callers receive the
 * message. Factors derived from measurements pass that range check as well.
 */
#include "core/printing/printer_calibration.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/printing/printer_setup.h"
#include "core/settings/designer_settings.h"

namespace kor::printing {
namespace {

Error calibrationError(const std::string& text) { return Error{text, "Printer Calibration"}; }

// The finite test turns away infinity and NaN, which number parsing can accept as words. Both ends
// of the range, 0.8 and 1.2, are allowed.
bool usable(double factor) {
  return std::isfinite(factor) && std::abs(factor - 1.0) <= kCalibrationLimit;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The whole trimmed text must be one number, so "1.0x" fails. from_chars ignores the locale and
// takes a point as the decimal mark, leaving the comma free to separate the factors. The value may
// already have been written when this returns false.
bool readNumber(std::string_view text, double& value) {
  text = trim(text);
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

std::string fixed(double value, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

}  // namespace

// The key contains the printer's name as given, so a printer that is renamed starts again without
// factors.
std::string calibrationKey(std::string_view printer) {
  return printer.empty() ? std::string("Calibration") : "Calibration " + std::string(printer);
}

PrinterCalibration loadPrinterCalibration(const settings::SettingsStore& store,
                                          std::string_view printer) {
  const std::string text =
      store.get(settings::kDesignerApplication, kFullTemplate, calibrationKey(printer), "");
  const auto parsed = parseCalibration(text);
  return parsed ? *parsed : PrinterCalibration{};
}

Status savePrinterCalibration(settings::SettingsStore& store, std::string_view printer,
                              const PrinterCalibration& calibration) {
  return store.set(settings::kDesignerApplication, kFullTemplate, calibrationKey(printer),
                   formatCalibration(calibration));
}

Result<PrinterCalibration> parseCalibration(std::string_view text) {
  const auto comma = text.find(',');
  PrinterCalibration calibration;
  // Only the first comma splits the text; a second one stays in the down part, where readNumber
  // rejects it.
  if (comma == std::string_view::npos || !readNumber(text.substr(0, comma), calibration.x) ||
      !readNumber(text.substr(comma + 1), calibration.y)) {
    return calibrationError(
        "The calibration must be two factors, across and down, such as "
        "1.000,1.000.");
  }
  if (!usable(calibration.x) || !usable(calibration.y)) {
    return calibrationError("A calibration factor must lie between 0.8 and 1.2.");
  }
  return calibration;
}

std::string formatCalibration(const PrinterCalibration& calibration) {
  return fixed(calibration.x, 6) + "," + fixed(calibration.y, 6);
}

Result<PrinterCalibration> calibrationFromMeasured(double nominal, double measuredAcross,
                                                   double measuredDown) {
  if (!(measuredAcross > 0) || !(measuredDown > 0) || !(nominal > 0)) {
    return calibrationError("Please type the measured length of both bars.");
  }
  // A bar that printed short needs a factor above 1. With a nominal 100, a measured 98 gives about
  // 1.0204, while 80 gives 1.25 and is refused.
  const PrinterCalibration calibration{nominal / measuredAcross, nominal / measuredDown};
  if (!usable(calibration.x) || !usable(calibration.y)) {
    return calibrationError(
        "The measured lengths are too far from the bars' length: please measure the bars "
        "again.");
  }
  return calibration;
}

// Four decimals are shown but six are stored, so a factor of 1.00001 counts as applied and still
// reads x1.0000.
std::string calibrationNote(const PrinterCalibration& calibration) {
  if (!calibration.applied()) return "No printer calibration applied: print at 100%, no scaling.";
  return "Printer calibration applied: across x" + fixed(calibration.x, 4) + ", down x" +
         fixed(calibration.y, 4) + ". Print at 100%, no scaling.";
}

}  // namespace kor::printing
