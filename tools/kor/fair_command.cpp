/*
 * Measures how smoothly a board's outline, deck and rocker run and prints the figures as two text
 * tables or one JSON object. The verb parses its words, loads the record, compiles it into a shape
 * and passes that to measureFairness; the three results then feed either curveJson or the table
 * rows. A figure that a curve does not have becomes null in JSON and a dash or the word straight
 * in the tables. Warnings go to the error stream in both forms.
 */
#include "tools/kor/fair_command.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/board/board_file.h"
#include "core/board/board_json.h"
#include "core/shapelib/board_shape.h"
#include "core/shapelib/curve_fairness.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage = "usage: kor fair FILE [--json] [--png OUT]\n";

// The pattern goes straight to snprintf, so it must hold exactly one conversion, for a double:
// "%.2f deg" with 1.234 gives "1.23 deg".
std::string format(const char* pattern, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, v);
  return buffer;
}

std::string json(double v) { return board::jsonSingle(static_cast<float>(v)); }

// A figure and its position test the same flag, so the pair is either two numbers or two nulls.
// The keys are written in both cases, so a reader can rely on finding them.
std::string curveJson(const shapelib::CurveFairness& c) {
  std::string s =
      "{\"curvatureRatio\": " + json(c.curvatureRatio) + ", \"ratioAt\": " + json(c.ratioAt);
  s += ", \"concavity\": " + (c.hasConcavity ? json(c.concavity) : std::string("null"));
  s += ", \"concavityAt\": " + (c.hasConcavity ? json(c.concavityAt) : std::string("null"));
  s += ", \"overshoot\": " + json(c.overshoot);
  s += ", \"joinAngle\": " + (c.hasFlexiJoin ? json(c.joinAngle) : std::string("null"));
  s += ", \"joinAt\": " + (c.hasFlexiJoin ? json(c.joinAt) : std::string("null"));
  // JSON has no way to write infinity, so a radius that is not finite turns the pair into nulls.
  const bool bends = std::isfinite(c.tightestRadius);
  s += ", \"tightestRadius\": " + (bends ? json(c.tightestRadius) : std::string("null"));
  s += ", \"tightestAt\": " + (bends ? json(c.tightestAt) : std::string("null"));
  s += ", \"endTurn\": " + json(c.endTurn) + ", \"endTurnAt\": " + json(c.endTurnAt);
  s += ", \"joinRatio\": " + (c.hasCurveJoin ? json(c.joinRatio) : std::string("null"));
  s += ", \"joinRatioAt\": " + (c.hasCurveJoin ? json(c.joinRatioAt) : std::string("null"));
  return s + "}";
}

// Cells are padded to the headings in runFairCommand: 9, 22, 24 and 12 characters, with the last
// column left free. resize also cuts longer text, so a wider figure needs both a wider cell and a
// wider heading.
std::string curveLine(const char* name, const shapelib::CurveFairness& c) {
  std::string s = name;
  s.resize(9, ' ');
  std::string ratio = format("%.2f", c.curvatureRatio) + format(" at %.2f cm", c.ratioAt);
  ratio.resize(22, ' ');
  // Times ten turns centimetres into millimetres: a dip of 0.012 cm prints as 0.120 mm. A dip of
  // zero is printed without a position, while a dash means the curve has no dip figure at all.
  std::string dip = c.hasConcavity ? format("%.3f mm", 10.0 * c.concavity) +
                                         (c.concavity > 0.0 ? format(" at %.2f cm", c.concavityAt)
                                                            : std::string())
                                   : std::string("-");
  dip.resize(24, ' ');
  std::string over = format("%.3f mm", 10.0 * c.overshoot);
  over.resize(12, ' ');
  const std::string join =
      c.hasFlexiJoin ? format("%.2f deg", c.joinAngle) + format(" at %.2f cm", c.joinAt) : "-";
  return s + ratio + dip + over + join + "\n";
}

// What a batten shows between the stations.
std::string battenLine(const char* name, const shapelib::CurveFairness& c) {
  std::string s = name;
  s.resize(9, ' ');
  // The widths here, 9, 32 and 29, follow the second heading.
  std::string radius = std::isfinite(c.tightestRadius) ? format("%.1f cm", c.tightestRadius) +
                                                             format(" at %.2f cm", c.tightestAt)
                                                       : std::string("straight");
  radius.resize(32, ' ');
  std::string turn = format("%.3f deg", c.endTurn) + format(" at %.2f cm", c.endTurnAt);
  turn.resize(29, ' ');
  const std::string join = c.hasCurveJoin
                               ? format("%.3f", c.joinRatio) + format(" at %.2f cm", c.joinRatioAt)
                               : std::string("-");
  return s + radius + turn + join + "\n";
}

}  // namespace

int runFairCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"How fair a board's outline, deck and rocker are.", "kor fair"};
  std::string file;
  bool asJson = false;
  app.add_option("FILE", file, "the board file")->required();
  app.add_flag("--json", asJson, "print the figures as JSON");
  std::string png;
  app.add_option("--png", png, "the curvature combs as a picture (drawn by kor-print)");
  if (const auto exit = parseVerb(app, args, out, err, kUsage)) return *exit;
  // kor has no image encoder (it runs without Qt); the combs are the design
  // view's analysis, which kor-print draws as PNG and kor draw as SVG.
  if (!png.empty()) {
    err << "kor fair: the curvature combs are drawn by kor-print: kor-print draw " << file
        << " --plan|--foil --analysis " << png << "\n";
    // The option is answered before the board is loaded, so a missing or damaged file does not
    // hide the advice.
    return kExitUsage;
  }
  const auto record = loadBoardOrReport(file, err);
  if (!record) return kExitFailed;
  const shapelib::BoardShape shape(*record);
  const std::vector<std::string> warnings = shape.warningMessages();
  // The error stream gets the warnings even with --json, where they also appear in the list, so
  // the output stream remains pure JSON.
  for (const std::string& w : warnings) err << "kor: warning: " << file << ": " << w << "\n";
  const shapelib::BoardFairness f = shapelib::measureFairness(shape);
  if (asJson) {
    std::string list = "[";
    for (const std::string& w : warnings) list += (list.size() > 1 ? ", \"" : "\"") + w + "\"";
    out << "{\n  \"outline\": " << curveJson(f.outline) << ",\n  \"deck\": " << curveJson(f.deck)
        << ",\n  \"rocker\": " << curveJson(f.rocker) << ",\n  \"warnings\": " << list << "]\n}\n";
    return kExitOk;
  }
  out << "Curve    Curvature ratio       Dip inside the hull     Overshoot   Flexi join\n"
      << curveLine("Outline", f.outline) << curveLine("Deck", f.deck)
      << curveLine("Rocker", f.rocker)
      << "Curvature ratio: across each station between two standard curves (1 is smooth).\n"
      << "\nCurve    Smallest radius near a station  Turn in a piece's last 5 mm  Join "
         "curvature ratio\n"
      << battenLine("Outline", f.outline) << battenLine("Deck", f.deck)
      << battenLine("Rocker", f.rocker)
      << "Near a station: within 2 cm. Join: where a flexi or stern curve meets a standard "
         "curve.\n";
  return kExitOk;
}

}  // namespace kor::tool
