/*
 * Joins a board file and a JSON file of sales details into one web board file. The details are
 * read, parsed and only then is the board loaded; after that the details are checked, and the
 * encoding and the write come last. Each step returns 1 with a message on failure, so the output
 * is not touched until all the input has been accepted.
 */
#include "tools/kor/web_command.h"

#include <filesystem>
#include <optional>

#include "core/board/board_file.h"
#include "core/converter/web_details_json.h"
#include "core/converter/web_file.h"
#include "core/converter/web_validation.h"
#include "core/files/file_reader.h"
#include "tools/kor/command_line.h"

namespace kor::tool {
namespace {

constexpr const char* kUsage = "usage: kor web FILE OUT.kvi --details DETAILS.json\n";
// A details file is a few hundred bytes; anything this large is not one.
constexpr std::uintmax_t kMaxDetailsSize = 1 << 20;

struct WebArguments {
  std::filesystem::path board;
  std::filesystem::path output;
  std::filesystem::path details;
};

Result<std::string> readDetailsFile(const std::filesystem::path& path) {
  // The limit is 1 << 20, or 1,048,576 bytes, and the error passed in is the one to report for a
  // larger file. The prefix added below tells a read failure from a parsing failure.
  const auto bytes = files::readFileBytes(path, kMaxDetailsSize, Error{"the file is too large"});
  if (!bytes) return Error{"cannot read the details: " + bytes.error().message};
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace

int runWebCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CLI::App app{"Writes the web board file of a board with its sales details.", "kor web"};
  std::string boardFile, outputFile, detailsFile;
  app.add_option("FILE", boardFile, "the board file")->required();
  app.add_option("OUT.kvi", outputFile, "the web board file to write")->required();
  app.add_option("--details", detailsFile, "the sales details as a JSON file")->required();
  if (const auto exit = parseVerb(app, args, out, err, kUsage)) return *exit;
  const auto arguments = WebArguments{boardFile, outputFile, detailsFile};

  const auto json = readDetailsFile(arguments.details);
  if (!json) {
    err << arguments.details.string() << ": " << json.error().message << "\n";
    return 1;
  }
  // Parsing covers the form of the JSON; whether the values are acceptable is tested separately by
  // checkWebSaleDetails, after the board has loaded.
  const auto details = converter::parseWebSaleDetails(*json);
  if (!details) {
    err << arguments.details.string() << ": " << details.error().message << "\n";
    return 1;
  }

  const auto board = board::LoadBoardFile(arguments.board);
  if (!board) {
    err << arguments.board.string() << ": " << board.error().message << "\n";
    return 1;
  }

  // Empty entries are accepted as the wizard's "Yes"; the other checks stand.
  const Status checked = converter::checkWebSaleDetails(*details);
  if (!checked) {
    err << checked.error().message << "\n";
    return 1;
  }

  // The whole file is encoded in memory before writeWebFile is entered, since arguments are
  // evaluated before the call.
  const Status written =
      converter::writeWebFile(arguments.output, converter::encodeWebFile(*board, *details));
  if (!written) {
    err << arguments.output.string() << ": " << written.error().message << "\n";
    return 1;
  }
  return 0;
}

}  // namespace kor::tool
