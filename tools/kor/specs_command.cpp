/*
 * Computes a datasheet per board file and prints them all as a table or a JSON array. Each file
 * goes through the same steps: load the record, build its shape, report the shape's warnings,
 * derive the datasheet and append one row or object to a text buffer. The buffer is printed once
 * after the last file, while problems go to the error stream as they occur. A failing file changes
 * the exit code but does not stop the loop.
 */
#include "tools/kor/specs_command.h"

#include <cstdio>
#include <filesystem>

#include "core/analysis/board_datasheet.h"
#include "core/board/board_file.h"
#include "core/board/board_json.h"
#include "core/shapelib/board_shape.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"
#include "tools/kor/shape_warnings.h"

namespace kor::tool {

namespace {

constexpr const char* kSpecsUsage = "usage: kor specs FILE... [--json]\n";

std::string fixed(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

// Narrows to single precision first, so a figure computed in double prints with no more digits
// than a float holds.
std::string json(double v) { return board::jsonSingle(static_cast<float>(v)); }

// Right-aligned in a column of the given width.
std::string cell(const std::string& text, std::size_t width) {
  // Text that fills or exceeds its column gets one leading space, so neighbouring figures never
  // run together; the rest of that row then shifts right. With a width of 8, "31.25" gets three
  // spaces, and an eight-character text becomes nine.
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}

// The spacing here is matched by hand to the cell widths in tableRow, so a column changed in one
// must be changed in the other.
std::string tableHeading() {
  return "Volume L  Plan m2  Deck m2  Bottom m2  Stringer L  CofV cm  Rocker cm"
         "      Widest cm @     Thickest cm @   Tail 1ft  Tail 2ft  Nose 2ft  Nose 1ft"
         "  Weight kg  File\n";
}

std::string tableRow(const std::string& file, const analysis::BoardDatasheet& s) {
  std::string row =
      cell(fixed(s.volume, 2), 8) + cell(fixed(s.planArea, 4), 9) + cell(fixed(s.deckArea, 4), 9) +
      cell(fixed(s.bottomArea, 4), 11) + cell(fixed(s.stringerVolume, 3), 12) +
      cell(fixed(s.centreOfVolume, 1), 9) + cell(fixed(s.rockerLength, 1), 11) +
      cell(fixed(s.widest.width, 2), 10) + cell(fixed(s.widest.position, 1), 8) +
      cell(fixed(s.thickest.thickness, 2), 10) + cell(fixed(s.thickest.position, 1), 8);
  // Widths at the four stations, from the tail to the nose.
  for (const int k : {0, 1, 3, 2}) row += cell(fixed(s.stations[std::size_t(k)].width, 2), 10);
  // A board whose weights were refused keeps its row with a dash in this column; the JSON form has
  // null instead.
  row += cell(s.weights ? fixed(s.weights->total(), 3) : "-", 11);
  return row + "  " + file + "\n";
}

std::string jsonObject(const std::string& file, const analysis::BoardDatasheet& s) {
  std::string o = "  {\"file\": " + board::jsonString(file) + ", \"volume\": " + json(s.volume) +
                  ", \"planArea\": " + json(s.planArea) + ", \"deckArea\": " + json(s.deckArea) +
                  ", \"bottomArea\": " + json(s.bottomArea) +
                  ", \"stringerVolume\": " + json(s.stringerVolume) +
                  ", \"centreOfVolume\": " + json(s.centreOfVolume) +
                  ", \"rockerLength\": " + json(s.rockerLength) +
                  ",\n   \"widest\": {\"position\": " + json(s.widest.position) +
                  ", \"width\": " + json(s.widest.width) +
                  "}, \"thickest\": {\"position\": " + json(s.thickest.position) +
                  ", \"thickness\": " + json(s.thickest.thickness) + "},\n   \"stations\": [";
  // Stations keep their stored order here, whereas the table prints entry 3 before entry 2 to run
  // from tail to nose. Each object names its end and distance, so a reader need not rely on the
  // order.
  for (std::size_t k = 0; k < s.stations.size(); ++k) {
    const analysis::StationFigures& st = s.stations[k];
    o += std::string(k ? ", " : "") + "{\"from\": \"" +
         (st.from == analysis::StationFigures::From::Tail ? "tail" : "nose") +
         "\", \"distance\": " + json(st.distance) + ", \"width\": " + json(st.width) +
         ", \"thickness\": " + json(st.thickness) + ", \"rocker\": " + json(st.rocker) + "}";
  }
  o += "],\n   \"weight\": " + (s.weights ? json(s.weights->total()) : std::string("null")) + "}";
  return o;
}

}  // namespace

int runSpecsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "The datasheet of each board: volume, areas, stringer, centre of volume, rocker "
      "length, widest and thickest points, widths, thicknesses and rocker 1 ft and 2 ft "
      "from each end, and weight.",
      "kor specs"};
  std::vector<std::string> files;
  bool asJson = false;
  app.add_option("FILE", files, "the board files")->required();
  app.add_flag("--json", asJson, "print an array of one object per board");
  if (const auto exit = parseVerb(app, args, out, err, kSpecsUsage)) return *exit;

  // Once set to failure the code stays so; later boards that succeed do not reset it.
  int code = kExitOk;
  std::string text = asJson ? "[\n" : tableHeading();
  bool first = true;
  for (const std::string& file : files) {
    const auto record = loadBoardOrReport(file, err);
    if (!record) {
      code = kExitFailed;
      continue;
    }
    // The shape is built even for a board that fails the checks, which is then evaluated as
    // repaired, so such a board still gets its figures and only a warning.
    const shapelib::BoardShape shape(*record);
    reportShapeWarnings(err, file, shape);
    const analysis::BoardDatasheet sheet = analysis::boardDatasheet(shape, *record);
    if (!sheet.weights) {
      err << "kor: " << file << ": no weight: " << sheet.weights.error().message << "\n";
      code = kExitFailed;
    }
    if (asJson) {
      text += (first ? "" : ",\n") + jsonObject(file, sheet);
    } else {
      text += tableRow(file, sheet);
    }
    // Reached only after something was appended. If the first file cannot be loaded, the second
    // still counts as first and gets no comma before it.
    first = false;
  }
  // When no board could be loaded, the output is still a valid empty array.
  if (asJson) text += first ? "]\n" : "\n]\n";
  out << text;
  return code;
}

}  // namespace kor::tool
