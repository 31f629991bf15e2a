/*
 * Compares two boards and prints the result as an aligned text table or as JSON. The command
 * checks its words, loads A and then B, and hands both records to the comparison, whose result one
 * of the two report builders turns into output. The builders share the unit names, but the text
 * rounds its numbers while the JSON passes them on as computed.
 */
#include "tools/kor/diff_command.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/analysis/board_comparison.h"
#include "core/board/board_file.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kDiffUsage = "usage: kor diff A B [--json] [--align tail|nose|widest]\n";

// Kinds without a case of their own are labelled cm in both reports, so a new kind measured in
// another unit needs its case here.
std::string_view unitOf(analysis::FigureKind kind) {
  switch (kind) {
    case analysis::FigureKind::Volume:
      return "L";
    case analysis::FigureKind::Area:
      return "m2";
    case analysis::FigureKind::Weight:
      return "kg";
    default:
      return "cm";
  }
}

// Decimals for the text table: four for areas (0.0001 m2 is 1 cm2), three for volumes (0.001 L is
// 1 ml), two for weights and lengths.
int decimalsOf(analysis::FigureKind kind) {
  return kind == analysis::FigureKind::Area ? 4 : kind == analysis::FigureKind::Volume ? 3 : 2;
}

// With two decimals the limit is 0.005: -0.004 prints as 0.00, while -0.006 prints as -0.01. With
// `sign` set a positive value gets a plus, but a zero stays bare.
std::string fixed(double v, int decimals, bool sign = false) {
  // A difference that rounds to nothing shows as 0, never as -0.
  if (std::abs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, sign && v != 0.0 ? "%+.*f" : "%.*f", decimals, v);
  return buffer;
}

// Text as wide as the column or wider comes back whole, so a long label pushes its row to the
// right rather than being cut. Width counts bytes.
std::string padded(const std::string& text, std::size_t width, bool right) {
  if (text.size() >= width) return text;
  const std::string pad(width - text.size(), ' ');
  return right ? pad + text : text + pad;
}

std::string textReport(const analysis::BoardComparison& c, const std::string& a,
                       const std::string& b) {
  std::string text = "A: " + a + "\nB: " + b + "\nAligned at the " +
                     std::string(analysis::alignName(c.align)) + "\n\n";
  text += padded("Figure", 34, false) + padded("A", 12, true) + padded("B", 12, true) +
          padded("B - A", 12, true) + "\n";
  for (const analysis::ComparedFigure& f : c.figures) {
    const int d = decimalsOf(f.kind);
    // The difference is rounded by itself, not taken from the two printed columns. With two
    // decimals, 1.004 and 1.006 print as 1.00 and 1.01, yet their difference prints as 0.00.
    text += padded(f.label + " (" + std::string(unitOf(f.kind)) + ")", 34, false) +
            padded(fixed(f.a, d), 12, true) + padded(fixed(f.b, d), 12, true) +
            padded(fixed(f.difference(), d, true), 12, true) + "\n";
  }
  text += "\n" + padded("Largest distance", 34, false) + padded("cm", 12, true) +
          padded("at cm", 12, true) + "\n";
  for (const analysis::CurveDistance& d : c.distances) {
    text += padded(d.label, 34, false) + padded(fixed(d.largest, 2), 12, true) +
            padded(fixed(d.position, 1), 12, true);
    if (d.across && d.up) {
      text += "  (" + fixed(*d.across, 2) + " across, " + fixed(*d.up, 2) + " up)";
    }
    text += "\n";
  }
  return text;
}

nlohmann::ordered_json jsonReport(const analysis::BoardComparison& c, const std::string& a,
                                  const std::string& b) {
  nlohmann::ordered_json report;
  report["a"] = a;
  report["b"] = b;
  report["align"] = std::string(analysis::alignName(c.align));
  report["shift"] = c.shift;
  // ordered_json keeps an object's members in a vector, so adding a key to the report can move the
  // earlier ones. This reference is therefore used up before "distances" is added below.
  auto& figures = report["figures"] = nlohmann::ordered_json::array();
  for (const analysis::ComparedFigure& f : c.figures) {
    figures.push_back({{"key", f.key},
                       {"label", f.label},
                       {"unit", std::string(unitOf(f.kind))},
                       {"a", f.a},
                       {"b", f.b},
                       {"difference", f.difference()}});
  }
  auto& distances = report["distances"] = nlohmann::ordered_json::array();
  for (const analysis::CurveDistance& d : c.distances) {
    nlohmann::ordered_json row{
        {"key", d.key}, {"label", d.label}, {"largest", d.largest}, {"position", d.position}};
    // Without both parts the two keys are left out rather than written as null, so a reader has to
    // test for them.
    if (d.across && d.up) {
      row["across"] = *d.across;
      row["up"] = *d.up;
    }
    distances.push_back(row);
  }
  return report;
}

}  // namespace

int runDiffCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "How board B differs from board A: both datasheets and every station value with B minus A, "
      "and the largest distance between their outlines, rocker and deck lines and sections.",
      "kor diff"};
  std::string fileA, fileB, alignText = "tail";
  bool asJson = false;
  app.add_option("A", fileA, "the board compared with")->required();
  app.add_option("B", fileB, "the board that differs")->required();
  app.add_flag("--json", asJson, "print the comparison as JSON");
  app.add_option("--align", alignText,
                 "lay the boards over each other at the tail, the nose "
                 "or their widest points");
  if (const auto exit = parseVerb(app, args, out, err, kDiffUsage)) return *exit;
  // Checked before any file is opened, so a wrong word gives the usage exit code even when a board
  // is missing too.
  const auto align = analysis::alignFromName(alignText);
  if (!align) {
    err << "kor diff: --align is tail, nose or widest\n" << kDiffUsage;
    return kExitUsage;
  }
  const auto a = loadBoardOrReport(fileA, err);
  if (!a) return kExitFailed;
  const auto b = loadBoardOrReport(fileB, err);
  if (!b) return kExitFailed;
  // The order of the boards matters: differences are B minus A, so swapping them turns every sign.
  const analysis::BoardComparison comparison = analysis::compareBoards(*a, *b, *align);
  if (asJson) {
    out << jsonReport(comparison, fileA, fileB).dump(2) << "\n";
  } else {
    out << textReport(comparison, fileA, fileB);
  }
  return kExitOk;
}

}  // namespace kor::tool
