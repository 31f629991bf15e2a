#pragma once
// Batch work for the verbs that read one board: each of them also takes
// several board files and folders, and prints or writes one result per board.
//   kor info|volume|specs|fair|eval FILE|FOLDER... [--recursive]
//            [--format text|csv|json] [the verb's own options]
//   kor convert|mesh|export FILE|FOLDER... --out-dir DIR [--recursive]
//            [the verb's own options; export's formats without a file name]
// A folder stands for its board files (.KV5, .KVB, .KV4), those of its
// subfolders too with --recursive. --format json prints one JSON object per
// board on a line of its own (JSON lines), with the board's "file" first;
// csv one row per board under a heading of every figure's name. A writer puts
// each board's file into DIR, under the name of the board file and in the
// subfolder it came from. A board that fails is reported on stderr and the
// rest go on; the exit code is 1 when any failed. With stderr on a terminal a
// progress line counts the boards.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kor::tool {

using VerbFunction = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

// Runs `verb` as a batch when its words ask for one (several inputs, a
// folder, --recursive, --format or --out-dir); nullopt when they name one
// board as before, which the verb then runs on its own.
std::optional<int> runBatch(std::string_view verb, VerbFunction run,
                            const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err, bool showProgress);

}  // namespace kor::tool
