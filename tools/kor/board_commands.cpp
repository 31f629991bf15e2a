#include "tools/kor/board_commands.h"

#include <filesystem>

#include "core/board/board_file.h"
#include "core/board/board_json.h"
#include "tools/kor/board_summary.h"

namespace kor::tool {
namespace {

void reportError(std::ostream& err, const std::filesystem::path& path, const Error& error) {
  err << "kor: " << path.string() << ": " << error.message << "\n";
}

}  // namespace

int runInfoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool json = false;
  std::vector<std::string> files;
  for (const auto& arg : args) {
    if (arg == "--json") {
      json = true;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 1) {
    err << "usage: kor info FILE [--json]\n";
    return kExitUsage;
  }
  const std::filesystem::path path(files.front());
  const auto record = board::LoadBoardFile(path);
  if (!record) {
    reportError(err, path, record.error());
    return kExitFailed;
  }
  out << (json ? board::boardToJson(*record) : boardSummary(*record));
  return kExitOk;
}

int runConvertCommand(const std::vector<std::string>& args, std::ostream& /*out*/,
                      std::ostream& err) {
  if (args.size() != 2) {
    err << "usage: kor convert IN OUT\n";
    return kExitUsage;
  }
  const std::filesystem::path in(args[0]);
  const std::filesystem::path out(args[1]);
  const auto record = board::LoadBoardFile(in);
  if (!record) {
    reportError(err, in, record.error());
    return kExitFailed;
  }
  const Status written = board::WriteBoardFile(out, *record);
  if (!written) {
    reportError(err, out, written.error());
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace kor::tool
