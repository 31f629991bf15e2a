/*
 * Scales one board and writes the result to a second file. The options allow one kind of change
 * per run, and two paths lead to the resized record: a volume target is handed to a fit that
 * searches for the percentage, while the other options are turned into a percentage first and
 * applied once. Both paths fill the same record and description, which the shared end of the
 * command writes, reports and checks for shape warnings. Every failure returns before the write,
 * or from it.
 */
#include "tools/kor/resize_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/board/board_file.h"
#include "core/scaling/scale_answer.h"
#include "core/scaling/scale_board.h"
#include "core/scaling/volume_fit.h"
#include "core/shapelib/volume_library.h"
#include "core/units/length_format.h"
#include "core/units/length_parse.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"
#include "tools/kor/shape_warnings.h"

namespace kor::tool {
namespace {

using scaling::ScaleDimension;

constexpr const char* kResizeUsage =
    "usage: kor resize FILE OUT (--volume L [--by length|width|thickness] [--tolerance L] |\n"
    "                  --length TEXT | --plan-length TEXT | --width TEXT | --thickness TEXT |\n"
    "                  --rocker PERCENT)\n";

// The whole text must be a number: from_chars stops at the first character it cannot use, so
// "30.5" is read and "30.5l" is refused because the end is not reached. Leading spaces, a plus
// sign and empty text fail too. The finite check is needed because from_chars accepts "inf" and
// "nan". Negative numbers pass.
std::optional<double> litres(const std::string& text) {
  double v = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The percentage that brings the outline to the typed length, measured against the last plan
// station. On an outline of 200 cm, a typed 220 cm gives 220 / 200 * 100 = 110.
Result<double> planPercent(const std::string& text, const board::BoardRecord& board) {
  const auto length = units::ParseLength(text, units::ParseContext::Long);
  if (!length) return length.error();
  // Written as negated comparisons so that a NaN is refused as well. The lower bound of 0.1 keeps
  // the division away from a zero or nearly zero outline.
  if (!(*length > 0) || !(board.PlanPosition[4] > 0.1)) {
    return Error{"\"" + text + "\" is not a plan length this board can take."};
  }
  return *length / board.PlanPosition[4] * 100.0;
}

std::string fixed(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

}  // namespace

int runResizeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"Scales a board in one dimension, or to a volume by one dimension, into OUT.",
               "kor resize"};
  // The defaults are held as text because the tolerance goes through the same litres check as a
  // typed one. They do not count as given options, so they do not trip the rule that --by and
  // --tolerance need --volume.
  std::string file, outFile, volumeText, by = "width", toleranceText = "0.1";
  std::string lengthText, planLengthText, widthText, thicknessText, rockerText;
  app.add_option("FILE", file, "the board file")->required();
  app.add_option("OUT", outFile, "the board file to write")->required();
  auto* volume = app.add_option("--volume", volumeText, "the volume to reach, litres");
  app.add_option("--by", by, "the dimension the volume fit scales: length, width or thickness")
      ->check(CLI::IsMember({"length", "width", "thickness"}))
      ->needs(volume);
  app.add_option("--tolerance", toleranceText, "how close the volume must come, litres (0.1)")
      ->needs(volume);
  auto* length = app.add_option("--length", lengthText,
                                "a percentage, or a new foil length, along the rocker (7ft 2in)");
  auto* planLength = app.add_option("--plan-length", planLengthText,
                                    "a new plan length, the length the board lists as (7ft 2in)");
  auto* width = app.add_option("--width", widthText, "a percentage, or a new mid width (56cm)");
  auto* thickness =
      app.add_option("--thickness", thicknessText, "a percentage, or a new mid thickness (6.5cm)");
  auto* rocker = app.add_option("--rocker", rockerText, "a percentage of every rocker lift");
  // Excludes every pair among the six changes, so at most one can be given. An option cannot
  // exclude itself, hence the inner test.
  for (auto* one : {volume, length, planLength, width, thickness, rocker}) {
    for (auto* other : {volume, length, planLength, width, thickness, rocker}) {
      if (one != other) one->excludes(other);
    }
  }
  if (const auto exit = parseVerb(app, args, out, err, kResizeUsage, true)) return *exit;
  // An option tests true when it was given on the command line. Together with the exclusions this
  // leaves exactly one change from here on, which the choices below rely on.
  if (!*volume && !*length && !*planLength && !*width && !*thickness && !*rocker) {
    err << "kor resize: say what to change: --volume, --length, --plan-length, --width, "
           "--thickness or --rocker\n"
        << kResizeUsage;
    return kExitUsage;
  }

  auto loaded = loadBoardOrReport(file, err);
  if (!loaded) return kExitFailed;
  board::BoardRecord original = *loaded;
  // Taken from the unscaled board for the "was" figure in the closing message.
  const double before = shapelib::QuickVolume(original);

  std::optional<board::BoardRecord> resized;
  std::string what;
  if (*volume) {
    const auto target = litres(volumeText);
    const auto tolerance = litres(toleranceText);
    if (!target || !tolerance) {
      err << "kor resize: '" << (!target ? volumeText : toleranceText)
          << "' is not a number of litres\n";
      return kExitUsage;
    }
    // The parser has already limited the word to three values, so the last branch can only be
    // width, which is also the default.
    const ScaleDimension dimension = by == "length"      ? ScaleDimension::Length
                                     : by == "thickness" ? ScaleDimension::Thickness
                                                         : ScaleDimension::Width;
    scaling::VolumeFitOptions options;
    options.tolerance = *tolerance;
    const scaling::VolumeFit fit = scaling::fitVolume(original, *target, dimension, options);
    // A failed fit must carry one of two explanations: either the target is out of reach, or there
    // is a failure whose message is used. The second is dereferenced without a test.
    if (!fit.ok()) {
      err << "kor resize: " << (fit.outOfReach ? *fit.outOfReach : fit.failure->message) << "\n";
      return kExitFailed;
    }
    resized = fit.board;
    what = "the " + by + " by " + fixed(fit.percent, 3) + " %";
  } else {
    // The order of the tests does not matter, since only one option can be set, and rocker is what
    // remains. Plan length and foil length both scale the length dimension; they differ only in
    // which length a measurement is compared with. A --plan-length text that is not a measurement,
    // such as a percentage, is read like any other answer.
    const auto [dimension, text] = *length       ? std::pair{ScaleDimension::Length, lengthText}
                                   : *planLength ? std::pair{ScaleDimension::Length, planLengthText}
                                   : *width      ? std::pair{ScaleDimension::Width, widthText}
                                   : *thickness
                                       ? std::pair{ScaleDimension::Thickness, thicknessText}
                                       : std::pair{ScaleDimension::Rocker, rockerText};
    // A plan length is the percentage of the outline's length; the length
    // scales both, so the foil follows.
    const auto percent = *planLength && scaling::isMeasurement(text, dimension)
                             ? planPercent(text, original)
                             : scaling::readScaleAnswer(text, original, dimension);
    // Text that gives no percentage is a usage error, while a percentage that scaleBoard refuses
    // below is a failure of the operation, so the two exit codes differ.
    if (!percent) {
      err << "kor resize: " << percent.error().message << "\n";
      return kExitUsage;
    }
    auto scaled = scaling::scaleBoard(original, dimension, *percent);
    if (!scaled) {
      err << "kor resize: " << scaled.error().message << "\n";
      return kExitFailed;
    }
    resized = *scaled;
    what = "the " + std::string(scaling::dimensionName(dimension)) + " by " + fixed(*percent, 3) +
           " %";
    // The foil runs along the rocker and the plan does not, so one percentage gives two different
    // lengths. Both are shown, each in metric and imperial, so that the user can tell which of
    // them met the typed value.
    if (dimension == ScaleDimension::Length) {
      // Say which length was set: the foil (along the rocker) or the plan.
      const auto shown = [](double cm) {
        return units::FormatLength(units::DisplayUnits::Metric, units::LengthKind::Long, cm) +
               " (" +
               units::FormatLength(units::DisplayUnits::Imperial, units::LengthKind::Long, cm) +
               ")";
      };
      what += std::string(*planLength ? ", the plan length set" : ", the foil length set") +
              ": foil length " + shown(resized->FoilPosition[5]) + ", plan length " +
              shown(resized->PlanPosition[4]) +
              (*planLength ? "" : " (--plan-length sets the length the board lists as)");
    }
  }

  const Status written = board::WriteBoardFile(outFile, *resized);
  if (!written) {
    err << "kor: " << outFile << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  // The new volume is computed from the resized record and not taken from the target, so a fit
  // that ended within its tolerance shows the litres it really reached.
  out << "Scaled " << what << ": " << fixed(shapelib::QuickVolume(*resized), 2) << " litres (was "
      << fixed(before, 2) << ")\n";
  // Where the scaled stations leave no fair curve (a volume fit by thickness
  // that flattens the deck into its typed angles), the board says so.
  reportShapeWarnings(err, outFile, shapelib::BoardShape(*resized));
  // Shape warnings do not change the exit code, as the board has been written by then.
  return kExitOk;
}

}  // namespace kor::tool
