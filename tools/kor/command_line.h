#pragma once
// Every verb of kor reads the words after it with CLI11. A verb declares its
// options and positionals on a CLI::App named "kor VERB" and hands it to
// parseVerb: --help (on the verb or any of its sub-verbs) prints the help to
// `out` and means exit code 0; a parse error prints the verb's usage lines to
// `err`, after CLI11's message when `explain` is set, and means exit code 2,
// the tool's bad-usage code.
// Header-only, so a test can compile a verb's source on its own.

#include <CLI/CLI.hpp>
#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kor::tool {

// True when `word` (up to an '=') names an option of the verb or of one of
// its sub-verbs.
inline bool isOptionOf(const CLI::App& app, const std::string& word) {
  const std::string name = word.substr(0, word.find('='));
  for (const CLI::Option* option : app.get_options()) {
    if (option->check_name(name)) return true;
  }
  for (const CLI::App* sub : app.get_subcommands({})) {
    if (isOptionOf(*sub, word)) return true;
  }
  return false;
}

// nullopt when the words parsed and the verb runs, else the exit code to return.
inline std::optional<int> parseVerb(CLI::App& app, const std::vector<std::string>& args,
                                    std::ostream& out, std::ostream& err, std::string_view usage,
                                    bool explain = false) {
  // CLI11 takes the words last first.
  std::vector<std::string> words(args.rbegin(), args.rend());
  try {
    app.parse(words);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    if (explain) err << app.get_name() << ": " << e.what() << "\n";
    // A file whose name begins with '-' reads as an unknown option; say so,
    // and how to name it, rather than only showing the usage.
    for (const std::string& word : args) {
      const bool number =
          word.size() > 1 && (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.');
      // A word of two dashes is plainly meant as an option.
      if (word.size() > 1 && word[0] == '-' && word[1] != '-' && !number &&
          !isOptionOf(app, word)) {
        err << app.get_name() << ": '" << word
            << "' is no option of this command; a file whose name begins with '-' is given as ./"
            << word << " or after --\n";
        break;
      }
    }
    err << usage;
    return 2;
  }
  return std::nullopt;
}

}  // namespace kor::tool
