#pragma once
// The printer settings of one kind of printout: which printer, orientation,
// paper, quality, colour and whether the print dialog comes first. Each kind
// keeps its own section in the designer's settings; templates default to
// landscape fanfold on a tractor feed, the other printouts to A4 portrait.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::printing {

// The section names of the printout kinds, in the setup form's tab order.
inline constexpr std::string_view kFullTemplate = "Full Size Templates";
inline constexpr std::string_view kRailTemplate = "Rail Templates";
inline constexpr std::string_view kThirdTemplate = "1/3 Size Templates";
inline constexpr std::string_view kFullDetails = "Full Details";
inline constexpr std::string_view kOrder = "Order/Summary";
inline constexpr std::string_view kPrint3D = "3D Printout";
inline constexpr std::string_view kPrintShape = "Shape Analysis";
inline constexpr std::array<std::string_view, 7> kPrintoutSections = {
    kFullTemplate, kRailTemplate, kThirdTemplate, kFullDetails, kOrder, kPrint3D, kPrintShape};

inline constexpr int kPortrait = 1, kLandscape = 2;
inline constexpr int kMonochrome = 1, kColour = 2;

struct PrinterSetup {
  std::string section;
  std::string deviceName;  // empty: the current printer, left as it is
  int orientation = kPortrait;
  int paperSource = 7;  // a paper bin code (kPaperSources)
  int paperSize = 9;    // a paper size code (kPaperSizes)
  int quality = -3;     // -1 draft, -2 low, -3 medium, -4 high
  int colour = kColour;
  bool showDialog = true;

  bool operator==(const PrinterSetup&) const = default;
};

// The kind's built-in settings; a section that is not a kind gets A4 portrait.
PrinterSetup defaultPrinterSetup(std::string_view section);
// The kind's settings from the store over its defaults. A value that is
// missing, unreadable or out of range keeps the kind's default.
PrinterSetup loadPrinterSetup(const settings::SettingsStore& store, std::string_view section);
// Writes all seven keys of the section.
Status savePrinterSetup(settings::SettingsStore& store, const PrinterSetup& setup);
// Whether the kind's printout ever reads the show-dialog setting.
bool readsShowDialog(std::string_view section);

// The printer resolution, dots per inch, a print quality asks for: draft
// 150, low 300, medium 600, high 1200.
int qualityDpi(int quality);

struct PaperSize {
  int code;
  std::string_view text;
  double widthMm, heightMm;  // as the sheet is fed
};
struct PaperSource {
  int code;
  std::string_view text;
};
std::span<const PaperSize> paperSizes();
std::span<const PaperSource> paperSources();
// The size with that code, or nullptr (user-defined sizes have no dimensions).
const PaperSize* findPaperSize(int code);
// The code of the paper size of these measures as the sheet is fed, either
// way round, within a millimetre; 0 when no listed size has them.
int paperSizeCode(double widthMm, double heightMm);
inline constexpr int kUserDefinedPaper = 256;

}  // namespace kor::printing
