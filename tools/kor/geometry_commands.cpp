/*
 * Answers questions about a board's geometry: its shape at one position, its volume and areas, and
 * its closed surface as an STL file. The three verbs follow one path: parse the words, check
 * option values, load the board through loadBoard, which also reports the shape warnings, then
 * compute and print. Bad words end with the usage exit code before any file is read, and later
 * failures with the failed code. Eval and volume compile their own BoardShape from the returned
 * record, while mesh passes the record itself to the mesh builder.
 */
#include "tools/kor/geometry_commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/board/board_file.h"
#include "core/board/board_json.h"
#include "core/shapelib/board_measures.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/rocker_length.h"
#include "core/shapelib/shape3d.h"
#include "core/shapelib/volume_library.h"
#include "core/view3d/export_mesh.h"
#include "core/view3d/stl_file.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"
#include "tools/kor/shape_warnings.h"

namespace kor::tool {
namespace {

constexpr const char* kEvalUsage = "usage: kor eval FILE --at X [--json]\n";
constexpr const char* kVolumeUsage = "usage: kor volume FILE [--json]\n";
constexpr const char* kMeshUsage = "usage: kor mesh FILE OUT.stl [--detail 1|3|5]\n";

// The chart tables' sample count, the "Quick Volume Calculation Speed" default.
constexpr int kSamples = 150;

// The whole text must be a finite number. from_chars stops at the first character it cannot use,
// so "12.5cm" leaves ptr short of end and is refused, as are empty text and a leading space or
// plus sign. It does accept "inf" and "nan", which is why isfinite is needed. The decimal mark is
// a point in any locale.
std::optional<double> number(const std::string& text) {
  double v = 0.0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The value is narrowed to float first, so it is printed as a single and not with the extra digits
// of a double.
std::string json(double v) { return board::jsonSingle(static_cast<float>(v)); }

// The engine's warnings as a JSON array (its messages are plain text).
std::string warningsJson(const shapelib::BoardShape& shape) {
  // The opening bracket makes the length 1, so a length above 1 means an entry is already there
  // and a comma is due.
  std::string s = "[";
  for (const std::string& w : shape.warningMessages())
    s += (s.size() > 1 ? ", \"" : "\"") + w + "\"";
  return s + "]";
}

std::string fixed(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

// Loads the board and compiles it, warning when it fails the checks.
std::optional<board::BoardRecord> loadBoard(const std::string& file, std::ostream& err) {
  // An empty result means the load failed; callers add no message of their own and just return the
  // failed code.
  auto record = loadBoardOrReport(file, err);
  if (!record) return std::nullopt;
  // This shape serves the warnings only and is dropped on return. The record goes back as loaded,
  // so a caller that needs the shape compiles it again.
  const shapelib::BoardShape shape(*record);
  reportShapeWarnings(err, file, shape);
  return *record;
}

}  // namespace

int runEvalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"The shape of a board at one position.", "kor eval"};
  std::string file, atText;
  bool asJson = false;
  app.add_option("FILE", file, "the board file")->required();
  // The position is read as text so that number() can judge it and the message can quote what was
  // typed.
  app.add_option("--at", atText, "the position in cm from the stern")->required();
  app.add_flag("--json", asJson, "print the figures as JSON");
  if (const auto exit = parseVerb(app, args, out, err, kEvalUsage)) return *exit;
  const auto at = number(atText);
  if (!at) {
    err << "kor: '" << atText << "' is not a position in cm\n" << kEvalUsage;
    return kExitUsage;
  }
  const auto record = loadBoard(file, err);
  if (!record) return kExitFailed;
  const shapelib::BoardShape shape(*record);
  // The ends as printed (to the float the file holds) are on the board.
  const double slack = 1e-5 * std::max(1.0, shape.foilLength());
  // The range starts at stern(), which need not be zero. With a foil length of 275 cm, 275.002 is
  // accepted and 275.01 refused.
  if (*at < shape.stern() - slack || *at > shape.foilLength() + slack) {
    err << "kor: " << *at << " cm is outside the board (" << shape.stern() << " to "
        << shape.foilLength() << " cm)\n";
    // The position is well formed and merely off this board, so this counts as a failure and not
    // as wrong usage.
    return kExitFailed;
  }
  // A position let in by the slack is moved back onto the board, so 275.002 is measured at 275.
  // The output shows this clamped value.
  const double x = std::clamp<double>(*at, shape.stern(), shape.foilLength());
  // The figures the designer's Measure and watch window and the file
  // manager's Measure Board show at the same position.
  const shapelib::BoardMeasures m = shapelib::measuresAt(shape, x);
  // A reference into m, so m has to outlive both output branches.
  const board::RailShape& rail = m.rail;
  if (asJson) {
    const auto list = [](const std::array<board::Single, 4>& v) {
      std::string s = "[";
      for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + board::jsonSingle(v[i]);
      return s + "]";
    };
    // JSON carries more than the text table below: the full width, vee lift, rail tuck and plan
    // shape height appear only here.
    out << "{\n  \"x\": " << json(x) << ",\n  \"halfWidth\": " << json(m.halfWidth)
        << ",\n  \"width\": " << json(m.width) << ",\n  \"deck\": " << json(m.deck)
        << ",\n  \"rocker\": " << json(m.rocker) << ",\n  \"thickness\": " << json(m.thickness)
        << ",\n  \"vAngle\": " << json(m.vAngleDegrees) << ",\n  \"rail\": {\"A\": " << list(rail.A)
        << ", \"B\": " << list(rail.B) << "}"
        << ",\n  \"veeLift\": " << json(m.veeLift) << ",\n  \"railTuck\": " << json(m.railTuck)
        << ",\n  \"planShapeHeight\": " << json(m.planShapeHeight)
        << ",\n  \"warnings\": " << warningsJson(shape) << "\n}\n";
    return kExitOk;
  }
  // Each fraction brings its own leading space, which is why the rail labels below end one column
  // earlier than the others.
  const auto fractions = [](const std::array<board::Single, 4>& v) {
    std::string s;
    for (const board::Single f : v) s += " " + fixed(f, 3);
    return s;
  };
  out << "Position    " << fixed(x, 2) << " cm\n"
      << "Half width  " << fixed(m.halfWidth, 3) << " cm\n"
      << "Deck        " << fixed(m.deck, 3) << " cm\n"
      << "Rocker      " << fixed(m.rocker, 3) << " cm\n"
      << "Thickness   " << fixed(m.thickness, 3) << " cm\n"
      << "V angle     " << fixed(m.vAngleDegrees, 2) << " degrees\n"
      << "Rail A     " << fractions(rail.A) << "\n"
      << "Rail B     " << fractions(rail.B) << "\n";
  return kExitOk;
}

int runVolumeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"The volume, surface areas, stringer volume and rocker length of a board.",
               "kor volume"};
  std::string file;
  bool asJson = false;
  app.add_option("FILE", file, "the board file")->required();
  app.add_flag("--json", asJson, "print the figures as JSON");
  if (const auto exit = parseVerb(app, args, out, err, kVolumeUsage)) return *exit;
  auto record = loadBoard(file, err);
  if (!record) return kExitFailed;
  const shapelib::BoardShape shape(*record);

  // Through the library calls, as the designer's charts and status bar ask.
  std::vector<float> xs(kSamples), vols(kSamples), total(kSamples), deck(kSamples),
      planing(kSamples);
  // Filled by SurfArea in the order total, deck, planing, as the labels below read it.
  std::array<float, 3> areas{};
  const float quick = shapelib::QuickVolume(*record);
  // The sample arrays hold kSamples values, and the calls get kSamples - 1, which is 149, the
  // index of the last one. Change the array size and this argument together. The samples are not
  // printed; only the returned figures and areas are.
  const float volume = shapelib::Volume(*record, xs, vols, kSamples - 1);
  shapelib::SurfArea(*record, static_cast<float>(shape.stern()),
                     static_cast<float>(shape.foilLength()), xs, total, deck, planing, kSamples - 1,
                     areas);
  const float stringer = shapelib::StringVol(*record);
  // A rocker line without a length becomes NaN, so the other figures are still printed.
  const double rockerLength = shapelib::rockerLineLength(*record).value_or(std::nan(""));

  if (asJson) {
    out << "{\n  \"quickVolume\": " << json(quick) << ",\n  \"volume\": " << json(volume)
        << ",\n  \"totalArea\": " << json(areas[0]) << ",\n  \"deckArea\": " << json(areas[1])
        << ",\n  \"planingArea\": " << json(areas[2])
        << ",\n  \"stringerVolume\": " << json(stringer)
        << ",\n  \"rockerLength\": " << json(rockerLength)
        << ",\n  \"warnings\": " << warningsJson(shape) << "\n}\n";
    return kExitOk;
  }
  out << "Quick volume     " << fixed(quick, 2) << " litres\n"
      << "Volume           " << fixed(volume, 2) << " litres\n"
      << "Surface area     " << fixed(areas[0], 4) << " m2\n"
      << "  deck           " << fixed(areas[1], 4) << " m2\n"
      << "  planing        " << fixed(areas[2], 4) << " m2\n"
      << "Stringer volume  " << fixed(stringer, 3) << " litres\n"
      << "Rocker length    " << fixed(rockerLength, 2) << " cm\n";
  return kExitOk;
}

int runMeshCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"The closed surface of a board as a binary STL file in millimetres.", "kor mesh"};
  std::string file, stlFile, detailText = "5";
  app.add_option("FILE", file, "the board file")->required();
  app.add_option("OUT.stl", stlFile, "the STL file to write")->required();
  app.add_option("--detail", detailText, "stations per section: 1, 3 or 5 (the finest)");
  if (const auto exit = parseVerb(app, args, out, err, kMeshUsage)) return *exit;
  // Comparing text allows exactly these three spellings, so "05" and "3.0" are refused.
  if (detailText != "1" && detailText != "3" && detailText != "5") {
    err << "kor: the detail level is 1, 3 or 5\n" << kMeshUsage;
    return kExitUsage;
  }
  // Works only because the check above leaves a single digit: '3' - '0' is 3.
  const int detail = detailText[0] - '0';
  const auto record = loadBoard(file, err);
  if (!record) return kExitFailed;
  // The mesh is built completely before the output file is touched, so a board that cannot be
  // meshed writes nothing.
  const auto mesh = view3d::boardExportMesh(*record, detail);
  if (!mesh) {
    err << "kor: " << file << ": " << mesh.error().message << "\n";
    return kExitFailed;
  }
  const std::filesystem::path path(stlFile);
  const Status written = view3d::writeStlFile(path, mesh->mesh, mesh->alongOrigin, mesh->header);
  if (!written) {
    err << "kor: " << path.string() << ": " << written.error().message << "\n";
    return kExitFailed;
  }
  // Dividing by 1000 turns cubic centimetres into litres: 34500 prints as 34.50. The line appears
  // only after the file was written.
  out << "Wrote " << path.string() << ": " << mesh->mesh.triangles.size() << " triangles, "
      << mesh->stations << " stations, " << fixed(view3d::signedVolume(mesh->mesh) / 1000.0, 2)
      << " litres enclosed\n";
  return kExitOk;
}

}  // namespace kor::tool
