/*
 * Runs a verb made for one board over many files and folders, and joins the results. The words are
 * read twice: first as the one-board form, to decide whether a batch is meant at all, then as a
 * batch. Folders are expanded into a list of boards, and for each one an argument list is built
 * and the verb is called with its output captured. Text and JSON results are printed as they come,
 * while CSV rows wait until the end because their columns depend on all the boards. One board's
 * failure is remembered in the exit code, but the remaining boards still run.
 */
#include "tools/kor/batch_command.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <system_error>

#include "tools/kor/board_commands.h"

namespace kor::tool {
namespace {

namespace fs = std::filesystem;
using JsonValue = nlohmann::ordered_json;

// How a verb's words read: which of its options take a value (so that the
// value is not taken for a board file), and what it writes.
struct VerbWords {
  std::string_view name;
  // An option missing here is passed on alone, and its value would then be read as an input file.
  std::vector<std::string_view> valueOptions;
  enum class Output { Report, BoardFile, Stl, Export } output = Output::Report;
  bool takesSeveralFiles = false;  // its own form already lists several boards
};

// Members left out take their defaults: a report, one board at a time. A verb absent from this
// table has no batch form.
const VerbWords kVerbs[] = {
    {"info", {}},
    {"volume", {}},
    {"specs", {}, VerbWords::Output::Report, true},
    {"fair", {"--png"}},
    {"eval", {"--at"}},
    {"convert", {}, VerbWords::Output::BoardFile},
    {"mesh", {"--detail"}, VerbWords::Output::Stl},
    {"export", {"--detail"}, VerbWords::Output::Export},
};

// export's formats: the option and the extension of the file it writes. In a
// batch the option is given without a file name.
constexpr std::pair<std::string_view, std::string_view> kExportFormats[] = {
    {"--vrml", ".wrl"},
    {"--brd", ".brd"},
    {"--dxf", ".dxf"},
    {"--step", ".step"},
    {"--obj", ".obj"},
    {"--stl", ".stl"},
    {"--template-svg", ".template.svg"},
    {"--template-dxf", ".template.dxf"},
};

// Also serves as the test for whether a word is one of export's format options; the match is
// exact, including case.
std::optional<std::string_view> exportExtension(std::string_view option) {
  for (const auto& [name, extension] : kExportFormats) {
    if (option == name) return extension;
  }
  return std::nullopt;
}

std::string lower(std::string text) {
  // The parameter is unsigned char because std::tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool isBoardFileName(const fs::path& path) {
  const std::string extension = lower(path.extension().string());
  return extension == ".kv5" || extension == ".kvb" || extension == ".kv4";
}

enum class Format { Text, Csv, Json };

struct BatchWords {
  std::vector<std::string> inputs;
  std::vector<std::string> passOn;        // the verb's own options, for every board
  std::vector<std::string_view> exports;  // export's formats, in a batch
  // Empty means the option was not given, which by itself matters when deciding on a batch.
  std::optional<std::string> format, outDir;
  bool recursive = false;
};

// Splits the words. `exportsTakeFiles`: export's format options are read as
// in the one-board form, each with its file name.
std::optional<BatchWords> splitWords(const VerbWords& verb, const std::vector<std::string>& args,
                                     bool exportsTakeFiles, std::ostream& err) {
  BatchWords words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    // Takes the next word as the option's value and moves i past it, so the loop does not read it
    // again. Whatever comes next is taken, even a word starting with a dash.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        err << "kor " << verb.name << ": " << word << " needs a value\n";
        return std::nullopt;
      }
      return args[++i];
    };
    if (word == "--recursive") {
      words.recursive = true;
    } else if (word == "--format" || word == "--out-dir") {
      const auto given = value();
      if (!given) return std::nullopt;
      (word == "--format" ? words.format : words.outDir) = *given;
    } else if (verb.output == VerbWords::Output::Export && exportExtension(word) &&
               !exportsTakeFiles) {
      // Stores the table's own name rather than a view of the argument, so the view does not
      // depend on the life of args.
      for (const auto& [option, extension] : kExportFormats) {
        if (word == option) words.exports.push_back(option);
      }
    } else if (std::find(verb.valueOptions.begin(), verb.valueOptions.end(), word) !=
                   verb.valueOptions.end() ||
               (verb.output == VerbWords::Output::Export && exportExtension(word))) {
      const auto given = value();
      if (!given) return std::nullopt;
      words.passOn.push_back(word);
      words.passOn.push_back(*given);
    } else if (word.size() > 1 && word[0] == '-') {
      words.passOn.push_back(word);
    } else {
      // A lone "-" lands here too, because an option needs at least two characters.
      words.inputs.push_back(word);
    }
  }
  return words;
}

// The error_code form returns false for a missing or unreadable path instead of throwing.
bool isFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// One batch option or one folder among the inputs is enough. Otherwise only the number of files
// can decide.
bool asksForBatch(const VerbWords& verb, const BatchWords& words) {
  if (words.recursive || words.format || words.outDir) return true;
  if (std::any_of(words.inputs.begin(), words.inputs.end(), isFolder)) return true;
  // Several files make a batch only for reports: for a writer such as convert, the second name can
  // be the output file.
  return verb.output == VerbWords::Output::Report && !verb.takesSeveralFiles &&
         words.inputs.size() > 1;
}

// One board of the batch: its file and the subfolder of the output folder
// its results go to.
struct BatchItem {
  fs::path file;
  fs::path subfolder;
};

// Keeps the order of the inputs. `failed` is only ever set here, never cleared, so the caller's
// earlier value survives.
std::vector<BatchItem> expandInputs(const std::vector<std::string>& inputs, bool recursive,
                                    std::ostream& err, bool& failed) {
  std::vector<BatchItem> items;
  for (const std::string& input : inputs) {
    if (!isFolder(input)) {
      // A path that is not a folder is taken whatever its extension, even if it does not exist;
      // opening it is left to the verb.
      items.push_back({input, {}});
      continue;
    }
    const fs::path root(input);
    std::vector<fs::path> found;
    std::error_code error;
    const auto take = [&](const fs::directory_entry& entry) {
      // A separate error code, so that trouble with one entry skips that entry and does not end
      // the walk through `error`.
      std::error_code kind;
      if (entry.is_regular_file(kind) && isBoardFileName(entry.path())) {
        found.push_back(entry.path());
      }
    };
    // The iterators are advanced with increment(error) because ++ would throw. Boards found before
    // an error are still used.
    if (recursive) {
      for (fs::recursive_directory_iterator
               it(root, fs::directory_options::skip_permission_denied, error),
           end;
           !error && it != end; it.increment(error)) {
        take(*it);
      }
    } else {
      for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        take(*it);
      }
    }
    if (error) {
      err << "kor: " << input << ": " << error.message() << "\n";
      failed = true;
    }
    // Not said after a read error, which has already been reported.
    if (found.empty() && !error) {
      err << "kor: " << input << ": the folder holds no board files (.KV5, .KVB, .KV4)\n";
      failed = true;
    }
    // Directory order is unspecified; sorting makes the output order repeatable.
    std::sort(found.begin(), found.end());
    for (const fs::path& file : found) {
      // For the root "boards", the file "boards/a/x.kv5" gets the subfolder "a" and "boards/x.kv5"
      // an empty one, so the output folder repeats the input's tree.
      items.push_back({file, file.lexically_relative(root).parent_path()});
    }
  }
  return items;
}

// The name of a board's output file: the board file's name with the
// extension of what is written; where two boards of one folder share a
// name but not an extension, the board's extension stays in the name.
fs::path outputName(const BatchItem& item, std::string_view extension, bool keepExtension) {
  const fs::path name = item.file.filename();
  if (extension.empty()) return name;  // a board file keeps its name
  // += appends without a path separator: "x.kv5" with ".stl" gives "x.stl", or "x.kv5.stl" when
  // the extension is kept.
  return fs::path(keepExtension ? name.string() : name.stem().string()) += std::string(extension);
}

std::string boardFileName(const fs::path& name) {
  // An old version's file is written in the current layout.
  return lower(name.extension().string()) == ".kv4" ? name.stem().string() + ".KV5" : name.string();
}

// Flattens a JSON value into named cells: "stations[0].width".
void flatten(const JsonValue& value, const std::string& name,
             std::vector<std::pair<std::string, std::string>>& cells) {
  // Recurses until it reaches plain values, building the name on the way. An empty object or array
  // adds no cell, and null adds an empty one.
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      flatten(member, name.empty() ? key : name + "." + key, cells);
    }
  } else if (value.is_array()) {
    for (std::size_t k = 0; k < value.size(); ++k) {
      flatten(value[k], name + "[" + std::to_string(k) + "]", cells);
    }
  } else if (value.is_string()) {
    cells.emplace_back(name, value.get<std::string>());
  } else if (value.is_null()) {
    cells.emplace_back(name, "");
  } else {
    // Numbers and booleans are written as their JSON text.
    cells.emplace_back(name, value.dump());
  }
}

// Quotes a cell only if it holds a comma, quote or line break, and doubles inner quotes: a"b
// becomes "a""b".
std::string csvCell(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Boards may have different cells, so the columns are the union over the rows, in order of first
// appearance. A board without a column leaves that cell empty.
void writeCsv(std::ostream& out,
              const std::vector<std::vector<std::pair<std::string, std::string>>>& rows) {
  std::vector<std::string> columns;
  std::set<std::string> known;
  for (const auto& row : rows) {
    for (const auto& [name, text] : row) {
      if (known.insert(name).second) columns.push_back(name);
    }
  }
  for (std::size_t c = 0; c < columns.size(); ++c) out << (c ? "," : "") << csvCell(columns[c]);
  out << "\n";
  for (const auto& row : rows) {
    const std::map<std::string, std::string> byName(row.begin(), row.end());
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const auto cell = byName.find(columns[c]);
      out << (c ? "," : "") << (cell == byName.end() ? "" : csvCell(cell->second));
    }
    out << "\n";
  }
}

// The board's object of a verb's --json output, with its file first.
std::optional<JsonValue> boardObject(const std::string& printed, const fs::path& file) {
  // With exceptions turned off, bad JSON gives a discarded value, which fails the object test
  // below.
  JsonValue value = JsonValue::parse(printed, nullptr, false);
  // A verb may wrap its single board in an array.
  if (value.is_array() && value.size() == 1) value = value[0];
  if (!value.is_object()) return std::nullopt;
  if (value.contains("file")) return value;
  JsonValue object;
  // ordered_json keeps insertion order, so setting this first also makes it the first CSV column.
  object["file"] = file.string();
  for (const auto& [key, member] : value.items()) object[key] = member;
  return object;
}

class Progress {
 public:
  // A batch of one board shows no progress, even when asked to.
  Progress(std::ostream& err, std::string_view verb, std::size_t total, bool shown)
      : m_err(err), m_verb(verb), m_total(total), m_shown(shown && total > 1) {}
  void show(std::size_t done) {
    // The carriage return without a newline lets each count overwrite the one before.
    if (!m_shown) return;
    m_err << "\rkor " << m_verb << ": " << done << " of " << m_total << " boards" << std::flush;
  }
  void clear() {
    // Returns to the line's start and erases it. Called before other messages, so that they do not
    // run on from the count.
    if (m_shown) m_err << "\r\033[K" << std::flush;
  }

 private:
  std::ostream& m_err;
  std::string_view m_verb;
  std::size_t m_total;
  bool m_shown;
};

}  // namespace

// An empty result means that this is not a batch, and nothing has been printed; the caller can
// then run the verb's ordinary form. Otherwise the value is the exit code.
std::optional<int> runBatch(std::string_view verbName, VerbFunction run,
                            const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err, bool showProgress) {
  const auto verb = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                 [&](const VerbWords& v) { return v.name == verbName; });
  if (verb == std::end(kVerbs)) return std::nullopt;
  if (std::find(args.begin(), args.end(), "--help") != args.end()) return std::nullopt;
  {
    // Messages of this trial reading are dropped, since the one-board form reports its own errors.
    // With "export boards --vrml --brd --out-dir out", --vrml takes "--brd" as its file here, but
    // the other words still show a batch; the second reading then finds both formats.
    std::ostringstream quiet;
    const auto asOneBoard = splitWords(*verb, args, true, quiet);
    if (!asOneBoard || !asksForBatch(*verb, *asOneBoard)) return std::nullopt;
  }
  const auto words = splitWords(*verb, args, false, err);
  if (!words) return kExitUsage;
  const std::string name(verb->name);
  const bool writer = verb->output != VerbWords::Output::Report;

  Format format = Format::Text;
  if (words->format) {
    if (*words->format == "csv") {
      format = Format::Csv;
    } else if (*words->format == "json") {
      format = Format::Json;
    } else if (*words->format != "text") {
      err << "kor " << name << ": --format is text, csv or json\n";
      return kExitUsage;
    }
    // A writer may still be given "--format text", which changes nothing.
    if (writer && format != Format::Text) {
      err << "kor " << name << ": --format is for the verbs that print figures\n";
      return kExitUsage;
    }
  }
  if (writer && !words->outDir) {
    err << "kor " << name << ": --out-dir DIR names the folder for the boards' files\n";
    return kExitUsage;
  }
  if (verb->output == VerbWords::Output::Export && words->exports.empty()) {
    err << "kor export: name the formats to write, e.g. --vrml --brd\n";
    return kExitUsage;
  }
  if (words->inputs.empty()) {
    err << "kor " << name << ": name the board files or folders\n";
    return kExitUsage;
  }

  bool failed = false;
  const std::vector<BatchItem> items = expandInputs(words->inputs, words->recursive, err, failed);
  // Names shared by two boards of one output folder keep their extension.
  std::map<fs::path, int> stems;
  // Counts boards by subfolder and stem: "x.KV5" and "x.KVB" side by side give 2, and their meshes
  // become "x.KV5.stl" and "x.KVB.stl".
  for (const BatchItem& item : items) ++stems[item.subfolder / item.file.stem()];

  std::vector<std::vector<std::pair<std::string, std::string>>> rows;
  std::string heading;  // a table's heading line, printed once
  Progress progress(err, verb->name, items.size(), showProgress);
  for (std::size_t k = 0; k < items.size(); ++k) {
    progress.show(k);
    const BatchItem& item = items[k];
    std::vector<std::string> boardArgs{item.file.string()};
    if (writer) {
      const fs::path folder = fs::path(*words->outDir) / item.subfolder;
      std::error_code error;
      fs::create_directories(folder, error);
      if (error) {
        progress.clear();
        // Unlike a failing board, an output folder that cannot be made ends the whole batch.
        err << "kor: " << folder.string() << ": " << error.message() << "\n";
        return kExitFailed;
      }
      const bool keep = stems[item.subfolder / item.file.stem()] > 1;
      switch (verb->output) {
        case VerbWords::Output::BoardFile:
          boardArgs.push_back((folder / boardFileName(item.file.filename())).string());
          break;
        case VerbWords::Output::Stl:
          boardArgs.push_back((folder / outputName(item, ".stl", keep)).string());
          break;
        default:
          // Reports never get here, so this is export: each format is followed by its file, as the
          // one-board form expects.
          for (const std::string_view option : words->exports) {
            boardArgs.emplace_back(option);
            boardArgs.push_back(
                (folder / outputName(item, *exportExtension(option), keep)).string());
          }
      }
    }
    boardArgs.insert(boardArgs.end(), words->passOn.begin(), words->passOn.end());
    // CSV is built from the verb's JSON as well.
    if (format != Format::Text) boardArgs.push_back("--json");

    // Both streams are captured so that the progress line can be cleared before messages appear
    // and the text can be reshaped.
    std::ostringstream printed, messages;
    const int code = run(boardArgs, printed, messages);
    if (!messages.str().empty()) {
      progress.clear();
      err << messages.str();
    }
    // The passed-on options are the same for each board, so a usage error stops the batch at once;
    // CSV rows gathered so far are not written.
    if (code == kExitUsage) {
      progress.clear();
      return kExitUsage;
    }
    if (code != kExitOk) failed = true;
    const std::string text = printed.str();
    // Nothing to print, as for a board that failed with only a message.
    if (text.empty()) continue;
    if (format == Format::Text) {
      if (verb->takesSeveralFiles) {
        // One table: its heading once, then a row per board.
        const std::size_t eol = text.find('\n');
        const std::string first = text.substr(0, eol + 1);
        // The first board's first line becomes the heading. Later boards lose their first line
        // only if it is identical, so a differing one is printed whole.
        if (heading.empty()) {
          heading = first;
          out << heading;
        }
        out << (first == heading ? text.substr(eol + 1) : text);
      } else if (writer) {
        out << text;  // the verb's line names the file it wrote
      } else {
        // Each report is headed by its file, with a blank line before it from the second board on.
        out << (k ? "\n" : "") << item.file.string() << ":\n" << text;
      }
      continue;
    }
    const auto object = boardObject(text, item.file);
    if (!object) {
      // A board the verb could not read has already been reported.
      if (code == kExitOk) {
        progress.clear();
        err << "kor: " << item.file.string() << ": no figures to print\n";
        failed = true;
      }
      continue;
    }
    if (format == Format::Json) {
      // One object on each line, printed as soon as its board is done.
      out << object->dump() << "\n";
    } else {
      rows.emplace_back();
      flatten(*object, "", rows.back());
    }
  }
  progress.clear();
  // Runs even when some boards failed; the rows of the others are still printed.
  if (format == Format::Csv) writeCsv(out, rows);
  return failed ? kExitFailed : kExitOk;
}

}  // namespace kor::tool
