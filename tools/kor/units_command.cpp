#include "tools/kor/units_command.h"

#include <charconv>
#include <map>
#include <optional>

#include "core/units/length_format.h"
#include "core/units/length_parse.h"

namespace kor::tool {
namespace {

using units::DisplayUnits;
using units::LengthKind;
using units::ParseContext;

constexpr const char* kUsage =
    "usage: kor units parse TEXT [--context N] [--plan-length L] [--foil-length L]\n"
    "       kor units format --units metric|imperial --kind K VALUE [--plan-length L] "
    "[--foil-length L]\n"
    "  N: 1 long, 2 short, 3 plan-mid, 4 foil-mid; K: 1 short, 2 long, 3 plan-percent, "
    "4 foil-percent\n";

struct Arguments {
  std::map<std::string, std::string> options;
  std::vector<std::string> positional;
};

// Splits "--name value", "--name=value" and plain words; "--" ends the options.
std::optional<Arguments> splitArguments(const std::vector<std::string>& args, std::size_t first,
                                        std::ostream& err) {
  Arguments result;
  bool optionsEnded = false;
  for (std::size_t i = first; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (optionsEnded || word.rfind("--", 0) != 0) {
      result.positional.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (const std::size_t eq = word.find('='); eq != std::string::npos) {
      result.options[word.substr(2, eq - 2)] = word.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      result.options[word.substr(2)] = args[++i];
    } else {
      err << "kor units: option " << word << " needs a value\n" << kUsage;
      return std::nullopt;
    }
  }
  return result;
}

// A choice given as its number or its word (1 -> words[0]).
std::optional<int> choice(const std::string& text, const std::vector<std::string>& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (text == words[i] || text == std::to_string(i + 1)) return static_cast<int>(i + 1);
  }
  return std::nullopt;
}

// The shortest decimal text that reads back as the same float.
std::string shortest(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool usageError(std::ostream& err, const std::string& what) {
  err << "kor units: " << what << "\n" << kUsage;
  return false;
}

// Reads --plan-length and --foil-length (0 when absent).
bool boardLengths(const Arguments& a, double& plan, double& foil, std::ostream& err) {
  for (auto [name, target] : {std::pair{"plan-length", &plan}, std::pair{"foil-length", &foil}}) {
    const auto it = a.options.find(name);
    if (it == a.options.end()) continue;
    const auto value = units::ParseLength(it->second, ParseContext::Long);
    if (!value) {
      err << value.error().title << ": " << value.error().message << "\n";
      return false;
    }
    *target = *value;
  }
  return true;
}

bool onlyKnownOptions(const Arguments& a, const std::vector<std::string>& known,
                      std::ostream& err) {
  for (const auto& [name, value] : a.options) {
    bool found = false;
    for (const auto& k : known) found = found || k == name;
    if (!found) return usageError(err, "unknown option --" + name);
  }
  return true;
}

int runParse(const Arguments& a, std::ostream& out, std::ostream& err) {
  if (!onlyKnownOptions(a, {"context", "plan-length", "foil-length"}, err)) return 2;
  if (a.positional.size() != 1) {
    usageError(err, "parse takes one TEXT");
    return 2;
  }
  ParseContext context = ParseContext::Short;
  if (const auto it = a.options.find("context"); it != a.options.end()) {
    const auto n = choice(it->second, {"long", "short", "plan-mid", "foil-mid"});
    if (!n) {
      usageError(err, "unknown context '" + it->second + "'");
      return 2;
    }
    context = static_cast<ParseContext>(*n);
  }
  double plan = 0;
  double foil = 0;
  if (!boardLengths(a, plan, foil, err)) return 1;
  const auto value = units::ParseLength(a.positional[0], context, plan, foil);
  if (!value) {
    err << value.error().title << ": " << value.error().message << "\n";
    return 1;
  }
  out << shortest(*value) << "\n";
  return 0;
}

int runFormat(const Arguments& a, std::ostream& out, std::ostream& err) {
  if (!onlyKnownOptions(a, {"units", "kind", "plan-length", "foil-length"}, err)) return 2;
  if (a.positional.size() != 1) {
    usageError(err, "format takes one VALUE");
    return 2;
  }
  const auto unitsIt = a.options.find("units");
  const auto kindIt = a.options.find("kind");
  if (unitsIt == a.options.end() || kindIt == a.options.end()) {
    usageError(err, "format needs --units and --kind");
    return 2;
  }
  const auto unitChoice = choice(unitsIt->second, {"metric", "imperial"});
  if (!unitChoice) {
    usageError(err, "unknown units '" + unitsIt->second + "'");
    return 2;
  }
  const auto kind = choice(kindIt->second, {"short", "long", "plan-percent", "foil-percent"});
  if (!kind) {
    usageError(err, "unknown kind '" + kindIt->second + "'");
    return 2;
  }
  const char* lengthOption = *kind == 3 ? "plan-length" : *kind == 4 ? "foil-length" : nullptr;
  if (lengthOption && !a.options.count(lengthOption)) {
    usageError(err, "a percentage needs --" + std::string(lengthOption));
    return 2;
  }
  double plan = 0;
  double foil = 0;
  if (!boardLengths(a, plan, foil, err)) return 1;
  const auto value = units::ParseNumber(a.positional[0]);
  if (!value) {
    const Error error = units::parseLengthError(value.error().message, value.error().code);
    err << error.title << ": " << error.message << "\n";
    return 1;
  }
  const auto text = units::tryFormatLength(static_cast<DisplayUnits>(*unitChoice - 1),
                                           static_cast<LengthKind>(*kind), *value, plan, foil);
  if (!text) {
    err << text.error().title << ": " << text.error().message << "\n";
    return 1;
  }
  out << *text << "\n";
  return 0;
}

}  // namespace

int runUnitsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  if (args[0] == "--help" || args[0] == "help") {
    out << kUsage;
    return 0;
  }
  const auto split = splitArguments(args, 1, err);
  if (!split) return 2;
  if (args[0] == "parse") return runParse(*split, out, err);
  if (args[0] == "format") return runFormat(*split, out, err);
  usageError(err, "unknown subcommand '" + args[0] + "'");
  return 2;
}

}  // namespace kor::tool
