/*
 * Converts between the text of a length and its value in centimetres, in either direction. The
 * parser fills an Arguments for the verb that was given, and runParse or runFormat then turns its
 * texts into numbers and choices, calls the units library and prints one line. Option values stay
 * text until then, so unknown words and unreadable lengths are reported by these functions.
 * Mistakes in the choice of options found here return 2, lengths that cannot be read or shown
 * return 1.
 */
#include "tools/kor/units_command.h"

#include <charconv>
#include <map>
#include <optional>

#include "core/units/length_format.h"
#include "core/units/length_parse.h"
#include "tools/kor/command_line.h"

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

// The words of one sub-verb: its options by name (without "--") as given,
// and its one TEXT or VALUE.
struct Arguments {
  // An option that was not given has no entry, which is how the verbs tell absent from empty.
  std::map<std::string, std::string> options;
  std::string value;
};

// Declares --name on `verb`, kept in `a.options` when given.
void addOption(CLI::App& verb, Arguments& a, const std::string& name, const std::string& help,
               bool required = false) {
  // The callback holds a reference to `a`, so the Arguments must outlive the parse. The name is
  // captured by copy, because the caller's string may be a temporary that is gone by then.
  verb.add_option_function<std::string>(
          "--" + name, [&a, name](const std::string& value) { a.options[name] = value; }, help)
      ->required(required);
}

// A choice given as its number or its word (1 -> words[0]).
std::optional<int> choice(const std::string& text, const std::vector<std::string>& words) {
  // Numbers count from 1, so with the context words both "plan-mid" and "3" give 3. The match is
  // exact: "03" or "Plan-mid" gives nothing.
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (text == words[i] || text == std::to_string(i + 1)) return static_cast<int>(i + 1);
  }
  return std::nullopt;
}

// The shortest decimal text that reads back as the same float.
std::string shortest(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end of the text comes from the pointer it returns.
  return std::string(buffer, result.ptr);
}

bool usageError(std::ostream& err, const std::string& what) {
  err << "kor units: " << what << "\n" << kUsage;
  return false;
}

// Reads --plan-length and --foil-length (0 when absent).
bool boardLengths(const Arguments& a, double& plan, double& foil, std::ostream& err) {
  // An absent option leaves its target alone, so the callers must set both to 0 first. The lengths
  // are read in the long context whatever context the main text has.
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

int runParse(const Arguments& a, std::ostream& out, std::ostream& err) {
  ParseContext context = ParseContext::Short;
  // Without --context the text is read as a short length.
  if (const auto it = a.options.find("context"); it != a.options.end()) {
    const auto n = choice(it->second, {"long", "short", "plan-mid", "foil-mid"});
    if (!n) {
      usageError(err, "unknown context '" + it->second + "'");
      return 2;
    }
    // The cast relies on ParseContext numbering its values from 1 in the order of the words above.
    context = static_cast<ParseContext>(*n);
  }
  double plan = 0;
  double foil = 0;
  // The board lengths are read before the main text, so a bad one is the error that gets reported.
  if (!boardLengths(a, plan, foil, err)) return 1;
  const auto value = units::ParseLength(a.value, context, plan, foil);
  if (!value) {
    err << value.error().title << ": " << value.error().message << "\n";
    return 1;
  }
  out << shortest(*value) << "\n";
  return 0;
}

int runFormat(const Arguments& a, std::ostream& out, std::ostream& err) {
  // Both are required options, so the parser has seen them.
  const std::string& unitsText = a.options.at("units");
  const std::string& kindText = a.options.at("kind");
  const auto unitChoice = choice(unitsText, {"metric", "imperial"});
  if (!unitChoice) {
    usageError(err, "unknown units '" + unitsText + "'");
    return 2;
  }
  const auto kind = choice(kindText, {"short", "long", "plan-percent", "foil-percent"});
  if (!kind) {
    usageError(err, "unknown kind '" + kindText + "'");
    return 2;
  }
  // Kinds 3 and 4 are percentages of a board length, and each needs its own: plan-percent the plan
  // length, foil-percent the foil length. Without this check the length would stay 0. Kinds 1 and
  // 2 need neither.
  const char* lengthOption = *kind == 3 ? "plan-length" : *kind == 4 ? "foil-length" : nullptr;
  if (lengthOption && !a.options.count(lengthOption)) {
    usageError(err, "a percentage needs --" + std::string(lengthOption));
    return 2;
  }
  double plan = 0;
  double foil = 0;
  if (!boardLengths(a, plan, foil, err)) return 1;
  // VALUE is a plain number of centimetres, unlike the board lengths, which may carry a unit.
  const auto value = units::ParseNumber(a.value);
  if (!value) {
    // Rebuilt as a length error so that it has a title and prints in the same form as the other
    // messages.
    const Error error = units::parseLengthError(value.error().message, value.error().code);
    err << error.title << ": " << error.message << "\n";
    return 1;
  }
  // DisplayUnits counts from 0 and choice from 1, hence the subtraction: "metric" is choice 1 and
  // becomes 0. LengthKind counts from 1 like choice and is cast as it is.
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
  // The single word "help" is answered before the parser sees it, since the parser would look for
  // a verb of that name.
  if (args.size() == 1 && args[0] == "help") {
    out << kUsage;
    return 0;
  }
  CLI::App app{"Reads and shows lengths the way the designer's boxes do.", "kor units"};
  app.require_subcommand(1);
  // One set for each verb, so that the options both declare, plan-length and foil-length, do not
  // share storage. They live until the end of this function, as the callbacks of addOption
  // require.
  Arguments parseArgs, formatArgs;
  const std::string lengthHelp = "a board length, in cm or with its own unit";

  CLI::App* parse =
      app.add_subcommand("parse", "Reads a length as a box does; prints centimetres.");
  parse->add_option("TEXT", parseArgs.value, "the length as typed in a box")->required();
  addOption(*parse, parseArgs, "context",
            "1 long, 2 short (the default), 3 plan-mid, 4 foil-mid, or those words");
  addOption(*parse, parseArgs, "plan-length", lengthHelp);
  addOption(*parse, parseArgs, "foil-length", lengthHelp);

  CLI::App* format = app.add_subcommand("format", "Shows VALUE (cm) as a box does.");
  format->add_option("VALUE", formatArgs.value, "the length in cm")->required();
  addOption(*format, formatArgs, "units", "metric or imperial", true);
  addOption(*format, formatArgs, "kind",
            "1 short, 2 long, 3 plan-percent, 4 foil-percent, or those words", true);
  addOption(*format, formatArgs, "plan-length", lengthHelp);
  addOption(*format, formatArgs, "foil-length", lengthHelp);

  if (const auto exit = parseVerb(app, args, out, err, kUsage, /*explain=*/true)) return *exit;
  // Exactly one verb is required, so if it was not parse it was format.
  return parse->parsed() ? runParse(parseArgs, out, err) : runFormat(formatArgs, out, err);
}

}  // namespace kor::tool
