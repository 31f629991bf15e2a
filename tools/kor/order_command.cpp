/*
 * Lists an order file or appends a board to one. Listing reads the file once and renders it as
 * JSON or as a text summary. Adding builds a form from the command's options and the stored order
 * choices, then either resumes the existing file or starts a new one with the company details, and
 * adds the board through the same session. The settings store is passed in, so a caller can supply
 * its own; the shorter overload uses the default folder.
 */
#include "tools/kor/order_command.h"

#include <filesystem>
#include <optional>

#include "core/board/board_json.h"
#include "core/converter/company_details.h"
#include "core/manager/ole_date.h"
#include "core/manager/order_choices.h"
#include "core/manager/order_session.h"
#include "core/settings/ini_settings_store.h"
#include "core/text/number_format.h"
#include "tools/kor/board_commands.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage =
    "usage: kor order list FILE.MBQ [--json]\n"
    "       kor order add FILE.MBQ BOARD [--number-off N] [--oversize MM] [--make TEXT] "
    "[--size TEXT] [--notes TEXT]\n";

using board::jsonSingle;
using board::jsonString;

// The comma goes before each value except the first, so an empty vector gives [].
std::string jsonSingles(const std::vector<float>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i > 0 ? ", " : "") + jsonSingle(values[i]);
  }
  return text + "]";
}

// The layout is built by hand so that the board's own JSON can be placed inside each entry as it
// is.
std::string orderJson(const manager::OrderFile& file) {
  const auto& h = file.header;
  std::string text = "{\n  \"name\": " + jsonString(h.name) +
                     ",\n  \"contact\": " + jsonString(h.contact) +
                     ",\n  \"telephone\": " + jsonString(h.telephone) +
                     ",\n  \"fax\": " + jsonString(h.fax) + ",\n  \"entries\": [";
  for (std::size_t i = 0; i < file.entries.size(); ++i) {
    const auto& e = file.entries[i];
    // Trailing line ends are cut off so that the comma and numberOff follow directly after the
    // board's closing brace.
    std::string boardJson = board::boardToJson(e.board);
    while (!boardJson.empty() && boardJson.back() == '\n') boardJson.pop_back();
    text += (i > 0 ? ",\n" : "\n");
    text += "    {\"date\": " + jsonString(manager::isoFromOleDate(e.dateRequired)) +
            ", \"file\": " + jsonString(e.fileName) + ",\n     \"board\": " + boardJson +
            ",\n     \"numberOff\": " + std::to_string(e.numberOff) +
            ", \"oversize\": " + jsonSingle(e.oversize) +
            ", \"bottomBevels\": " + jsonSingles(e.bottomBevels) +
            ", \"deckBevels\": " + jsonSingles(e.deckBevels) + ", \"make\": " + jsonString(e.make) +
            ", \"size\": " + jsonString(e.size) + ", \"notes\": " + jsonString(e.notes) + "}";
  }
  // With no entries the bracket closes on the same line, giving []; otherwise it goes on a line of
  // its own.
  return text + (file.entries.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

std::string orderSummary(const manager::OrderFile& file) {
  const auto& h = file.header;
  std::string text = "Company: " + h.name + "\nContact: " + h.contact +
                     "\nTelephone: " + h.telephone + "\nFax: " + h.fax +
                     "\nBoards: " + std::to_string(file.entries.size()) + "\n";
  // An empty list reads as none, so a board without bevels does not leave a blank after the label.
  const auto angles = [](const std::vector<float>& values) {
    if (values.empty()) return std::string("none");
    std::string list;
    for (std::size_t i = 0; i < values.size(); ++i) {
      list += (i > 0 ? ", " : "") + text::formatNumber(values[i], "0.0##") + "\u00B0";
    }
    return list;
  };
  for (const auto& e : file.entries) {
    text += "  " + e.fileName + "  x" + std::to_string(e.numberOff) + "  required " +
            manager::isoFromOleDate(e.dateRequired) + "  oversize " +
            text::formatNumber(e.oversize, "0.0") + "mm\n";
    // A dash stands for a blank make or size that was left empty.
    text += "    blank: make " + (e.make.empty() ? std::string("-") : e.make) + ", size " +
            (e.size.empty() ? std::string("-") : e.size) + "\n";
    text +=
        "    bevels: bottom " + angles(e.bottomBevels) + "; deck " + angles(e.deckBevels) + "\n";
    if (!e.notes.empty()) {
      // Notes of several lines keep their lines, indented under the board.
      std::string notes = e.notes;
      // Each line break is followed by an indent as wide as the "    notes: " label, so later
      // lines start under the first. The search resumes just after the break it handled; the
      // inserted spaces hold no break, so the loop moves on and ends.
      for (std::size_t at = notes.find('\n'); at != std::string::npos;
           at = notes.find('\n', at + 1)) {
        notes.insert(at + 1, "           ");
      }
      text += "    notes: " + notes + "\n";
    }
  }
  return text;
}

// Nothing reaches the output stream unless the whole file was read.
int list(const std::string& file, bool json, std::ostream& out, std::ostream& err) {
  const auto read = manager::readOrderFile(file);
  if (!read) {
    err << "kor: " << file << ": " << read.error().message << "\n";
    return kExitFailed;
  }
  out << (json ? orderJson(*read) : orderSummary(*read));
  return kExitOk;
}

// Number off and oversize are optional so that add can tell an option left out, which gets a
// default, from one that was given. For make, size and notes both cases are simply empty text.
struct AddOptions {
  std::string file, board;
  std::optional<std::string> numberOff, oversize;
  std::string make, size, notes;
};

// Success prints nothing, which is why there is no output stream here; the exit code is the
// answer.
int add(const AddOptions& o, std::ostream& err, const settings::SettingsStore& store) {
  const manager::OrderChoices choices = manager::readOrderChoices(store);
  manager::OrderForm form;
  // The required days and both bevel lists have no option, so they come from the stored choices.
  form.requiredDays = choices.requiredDays;
  // The command line wins over the stored choice. The value stays text, as does number off, and is
  // not checked in this function.
  form.oversize = o.oversize.value_or(choices.oversize);
  form.numberOff = o.numberOff.value_or("1");
  form.bottomBevels = choices.bottomBevels;
  form.deckBevels = choices.deckBevels;
  form.make = o.make;
  form.size = o.size;
  form.notes = o.notes;

  manager::OrderSession session;
  const std::filesystem::path path(o.file);
  std::error_code ec;
  Status opened = Ok{};
  if (std::filesystem::exists(path, ec)) {
    // An existing order is added to, never replaced.
    const auto existing = manager::readOrderFile(path);
    // The read serves as a check, and its content is not used further. A file that cannot be read
    // as an order stops here, before the session opens it.
    if (!existing) {
      err << "kor: " << o.file << ": " << existing.error().message << "\n";
      return kExitFailed;
    }
    opened = session.resume(path);
  } else {
    // Company details are needed only for a new file, whose header takes name, contact, telephone
    // and fax in this order. An existing order is resumed without them.
    const auto company = converter::readCompanyDetails(store);
    opened = session.start(
        path, {company[converter::kCompanyName], company[converter::kCompanyContact],
               company[converter::kCompanyTelephone], company[converter::kCompanyFax]});
  }
  // The board is added only if the session opened. Reusing the same status lets one branch below
  // report a failure of resume, start or addBoard.
  if (opened) opened = session.addBoard(o.board, form, manager::localNow());
  if (!opened) {
    err << "kor: " << opened.error().message << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace

int runOrderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const settings::SettingsStore& store) {
  CLI::App app{"Lists or adds to an M.B.Q. order file.", "kor order"};
  // Exactly one subcommand is required, so after parsing either list or add has been given.
  app.require_subcommand(1);
  std::string listFile;
  bool json = false;
  auto* listVerb = app.add_subcommand("list", "print the order's header and its boards");
  listVerb->add_option("FILE", listFile, "the order file (.MBQ)")->required();
  listVerb->add_flag("--json", json, "print the order as JSON");

  // The parser stores into these variables by reference, so they are declared here and live until
  // the chosen function has run.
  AddOptions o;
  auto* addVerb = app.add_subcommand(
      "add", "append a board to the order, creating the file with the shop's details");
  addVerb->add_option("FILE", o.file, "the order file (.MBQ)")->required();
  addVerb->add_option("BOARD", o.board, "the board file")->required();
  addVerb->add_option("--number-off", o.numberOff, "number of boards, 1 to 32767 (1)");
  addVerb->add_option("--oversize", o.oversize, "shape oversize in mm (the wizard's default)");
  addVerb->add_option("--make", o.make, "blank make");
  addVerb->add_option("--size", o.size, "blank size");
  addVerb->add_option("--notes", o.notes, "comments and notes");
  if (const auto exit = parseVerb(app, args, out, err, kUsage, true)) return *exit;
  if (listVerb->parsed()) return list(listFile, json, out, err);
  // No test is needed: with one subcommand required and list ruled out, this is add.
  return add(o, err, store);
}

// The store is a local that lasts for the whole call, so the reference passed on remains valid.
int runOrderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const settings::IniSettingsStore store(settings::IniSettingsStore::defaultFolder());
  return runOrderCommand(args, out, err, store);
}

}  // namespace kor::tool
