/*
 * Turns the stored text settings of a printout kind into a PrinterSetup and back, and looks up
 * paper by code or by measure. Loading starts from the kind's built-in defaults and lays each
 * stored value over them, but only when it parses completely and passes that setting's check. The
 * two constant tables are shared: they supply the lists handed out to callers, decide which paper
 * and bin codes are accepted from the store, and hold the sheet measures in millimetres.
 */
#include "core/printing/printer_setup.h"

#include <cmath>

#include <algorithm>
#include <charconv>

#include "core/settings/designer_settings.h"

namespace kor::printing {
namespace {

constexpr double kInch = 25.4;

// Row order matters, because paperSizeCode returns the first row that matches and several rows
// share the same measures. The last row has no measures: its code may be stored and loaded, but
// the lookups by code and by measure pass over it.
constexpr PaperSize kPaperSizes[] = {
    {1, "Letter, 8 1/2 x 11 in.", 8.5 * kInch, 11 * kInch},
    {2, "Letter Small, 8 1/2 x 11 in.", 8.5 * kInch, 11 * kInch},
    {3, "Tabloid, 11 x 17 in.", 11 * kInch, 17 * kInch},
    {4, "Ledger, 17 x 11 in.", 17 * kInch, 11 * kInch},
    {5, "Legal, 8 1/2 x 14 in.", 8.5 * kInch, 14 * kInch},
    {6, "Statement, 5 1/2 x 8 1/2 in.", 5.5 * kInch, 8.5 * kInch},
    {7, "Executive, 7 1/2 x 10 1/2 in.", 7.25 * kInch, 10.5 * kInch},
    {8, "A3, 297 x 420 mm", 297, 420},
    {9, "A4, 210 x 297 mm", 210, 297},
    {10, "A4 Small, 210 x 297 mm", 210, 297},
    {11, "A5, 148 x 210 mm", 148, 210},
    {12, "B4, 250 x 354 mm", 250, 354},
    {13, "B5, 182 x 257 mm", 182, 257},
    {14, "Folio, 8 1/2 x 13 in.", 8.5 * kInch, 13 * kInch},
    {15, "Quarto, 215 x 275 mm", 215, 275},
    {16, "10 x 14 in.", 10 * kInch, 14 * kInch},
    {17, "11 x 17 in.", 11 * kInch, 17 * kInch},
    {18, "Note, 8 1/2 x 11 in.", 8.5 * kInch, 11 * kInch},
    {19, "Envelope #9, 3 7/8 x 8 7/8 in.", 3.875 * kInch, 8.875 * kInch},
    {20, "Envelope #10, 4 1/8 x 9 1/2 in.", 4.125 * kInch, 9.5 * kInch},
    {21, "Envelope #11, 4 1/2 x 10 3/8 in.", 4.5 * kInch, 10.375 * kInch},
    {22, "Envelope #12, 4 1/2 x 11 in.", 4.5 * kInch, 11 * kInch},
    {23, "Envelope #14, 5 x 11 1/2 in.", 5 * kInch, 11.5 * kInch},
    {24, "C size sheet", 17 * kInch, 22 * kInch},
    {25, "D size sheet", 22 * kInch, 34 * kInch},
    {26, "E size sheet", 34 * kInch, 44 * kInch},
    {27, "Envelope DL, 110 x 220 mm", 110, 220},
    {28, "Envelope C5, 162 x 229 mm", 162, 229},
    {29, "Envelope C3, 324 x 458 mm", 324, 458},
    {30, "Envelope C4, 229 x 324 mm", 229, 324},
    {31, "Envelope C6, 114 x 162 mm", 114, 162},
    {32, "Envelope C65, 114 x 229 mm", 114, 229},
    {33, "Envelope B4, 250 x 353 mm", 250, 353},
    {34, "Envelope B5, 176 x 250 mm", 176, 250},
    {35, "Envelope B6, 176 x 125 mm", 176, 125},
    {36, "Envelope, 110 x 230 mm", 110, 230},
    {37, "Envelope Monarch, 3 7/8 x 7 1/2 in.", 3.875 * kInch, 7.5 * kInch},
    {38, "Envelope, 3 5/8 x 6 1/2 in.", 3.625 * kInch, 6.5 * kInch},
    // 14 7/8 in across the tractor, 11 in along the feed: in landscape the
    // drawing runs along the feed from one sheet into the next.
    {39, "U.S. Standard Fanfold, 14 7/8 x 11 in.", 14.875 * kInch, 11 * kInch},
    {40, "German Standard Fanfold, 8 1/2 x 12 in.", 8.5 * kInch, 12 * kInch},
    {41, "German Legal Fanfold, 8 1/2 x 13 in.", 8.5 * kInch, 13 * kInch},
    {kUserDefinedPaper, "User -defined", 0, 0},
};

// The codes have a gap, 12 and 13, so a stored bin has to be checked against these rows and not
// against a range from 1 to 14.
constexpr PaperSource kPaperSources[] = {
    {1, "upper bin."},
    {2, "lower bin."},
    {3, "middle bin."},
    {4, "Wait for manual insertion."},
    {5, "envelope feeder."},
    {6, "envelope feeder [manual insertion]."},
    {7, "(Default) current default bin."},
    {8, "tractor feeder."},
    {9, "small paper feeder."},
    {10, "large paper bin."},
    {11, "large capacity feeder."},
    {14, "attached cassette cartridge."},
};

bool isTemplate(std::string_view section) {
  return section == kFullTemplate || section == kRailTemplate || section == kThirdTemplate;
}

bool isKind(std::string_view section) {
  return std::find(kPrintoutSections.begin(), kPrintoutSections.end(), section) !=
         kPrintoutSections.end();
}

// The stored number when it is one of the allowed values, else the default.
template <class Allowed>
int readCode(const settings::SettingsStore& store, std::string_view section, std::string_view key,
             int fallback, Allowed&& allowed) {
  // The fallback is also handed to the store as text, so a key that is not there comes back as the
  // kind's own default and passes through the same parsing.
  const std::string text =
      store.get(settings::kDesignerApplication, section, key, std::to_string(fallback));
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "8" is accepted, while "8 bins", " 8" and an empty text all
  // give the fallback. The allowed test runs last, when value is known to have been parsed.
  if (error != std::errc() || end != text.data() + text.size() || !allowed(value)) return fallback;
  return value;
}

}  // namespace

// Both spans view constant tables with static storage, so callers may keep them for as long as the
// program runs.
std::span<const PaperSize> paperSizes() { return kPaperSizes; }
std::span<const PaperSource> paperSources() { return kPaperSources; }

// The pointer leads into the constant table, so it stays valid and must not be freed. The width
// test makes the user-defined code give nullptr like an unknown one, which spares callers a sheet
// of 0 by 0 mm.
const PaperSize* findPaperSize(int code) {
  for (const PaperSize& size : kPaperSizes) {
    if (size.code == code && size.widthMm > 0) return &size;
  }
  return nullptr;
}

// The first matching row wins, so a size listed more than once gives its earliest code. A sheet of
// 210 x 297 mm gives 9 and not 10, and 431.8 x 279.4 mm gives 3, since Tabloid turned round
// matches before Ledger is reached.
int paperSizeCode(double widthMm, double heightMm) {
  // The tolerance includes its limit and applies to each side separately: 216 x 279 mm still finds
  // Letter, which is 215.9 x 279.4 mm.
  const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
  for (const PaperSize& size : kPaperSizes) {
    if (size.widthMm <= 0) continue;
    if ((near(size.widthMm, widthMm) && near(size.heightMm, heightMm)) ||
        (near(size.widthMm, heightMm) && near(size.heightMm, widthMm))) {
      return size.code;
    }
  }
  return 0;
}

// Any name other than these two gives true, even one that is not a printout kind. Loading and
// saving do not consult this, so the setting is kept for those two kinds as well.
bool readsShowDialog(std::string_view section) {
  return section != kPrint3D && section != kPrintShape;
}

PrinterSetup defaultPrinterSetup(std::string_view section) {
  PrinterSetup setup;
  setup.section = std::string(section);
  // These codes belong together: bin 8 is the tractor feeder, size 39 the 14 7/8 x 11 in. fanfold
  // it feeds, and quality -2 asks for 300 dpi. The other kinds keep the initial values of
  // PrinterSetup.
  if (isTemplate(section)) {
    setup.orientation = kLandscape;
    setup.paperSource = 8;
    setup.paperSize = 39;
    setup.quality = -2;
    setup.colour = kMonochrome;
  }
  return setup;
}

PrinterSetup loadPrinterSetup(const settings::SettingsStore& store, std::string_view section) {
  PrinterSetup setup = defaultPrinterSetup(section);
  // A name that is not a printout kind never reaches the store, so it gets the plain defaults
  // whatever is saved under that name.
  if (!isKind(section)) return setup;
  const auto app = settings::kDesignerApplication;
  setup.deviceName = store.get(app, section, "Device Name", "");
  setup.orientation = readCode(store, section, "Orientation", setup.orientation,
                               [](int v) { return v == kPortrait || v == kLandscape; });
  setup.paperSource = readCode(store, section, "Paper Source", setup.paperSource, [](int v) {
    return std::any_of(std::begin(kPaperSources), std::end(kPaperSources),
                       [v](const PaperSource& s) { return s.code == v; });
  });
  // The user-defined code passes here because its row is in the table, although findPaperSize
  // gives nullptr for it. Code that uses the loaded size must allow for that.
  setup.paperSize = readCode(store, section, "Paper Size", setup.paperSize, [](int v) {
    return std::any_of(std::begin(kPaperSizes), std::end(kPaperSizes),
                       [v](const PaperSize& s) { return s.code == v; });
  });
  setup.quality = readCode(store, section, "Resolution", setup.quality,
                           [](int v) { return v <= -1 && v >= -4; });
  setup.colour = readCode(store, section, "Colour Mode", setup.colour,
                          [](int v) { return v == kMonochrome || v == kColour; });
  const std::string shown =
      store.get(app, section, "Show Dialog", setup.showDialog ? "True" : "False");
  // Two separate tests, so that a text that is neither word leaves the default standing instead of
  // counting as False.
  if (settings::sameName(shown, "True")) setup.showDialog = true;
  if (settings::sameName(shown, "False")) setup.showDialog = false;
  return setup;
}

// The values are written as they are, without the checks that loading makes. The first write that
// fails ends the loop and its error is returned; keys set before it are not put back.
Status savePrinterSetup(settings::SettingsStore& store, const PrinterSetup& setup) {
  const auto app = settings::kDesignerApplication;
  const std::pair<std::string_view, std::string> values[] = {
      {"Device Name", setup.deviceName},
      {"Orientation", std::to_string(setup.orientation)},
      {"Paper Source", std::to_string(setup.paperSource)},
      {"Paper Size", std::to_string(setup.paperSize)},
      {"Resolution", std::to_string(setup.quality)},
      {"Colour Mode", std::to_string(setup.colour)},
      {"Show Dialog", setup.showDialog ? "True" : "False"},
  };
  for (const auto& [key, value] : values) {
    if (Status written = store.set(app, setup.section, key, value); !written) return written;
  }
  return Ok{};
}

// Medium, -3, shares the default branch with codes outside -1 to -4, so an unexpected quality
// still gives a usable 600 dpi and never zero.
int qualityDpi(int quality) {
  switch (quality) {
    case -1:
      return 150;
    case -2:
      return 300;
    case -4:
      return 1200;
    default:
      return 600;
  }
}

}  // namespace kor::printing
