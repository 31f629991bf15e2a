#pragma once
// kor web FILE OUT.kvi --details DETAILS.json
//
// Writes the web board file of a board file with the sales details of a JSON
// file (see core/converter/web_details_json.h), with the converter wizard's
// checks; the wizard's questions about empty entries are answered yes. On any
// failure the message is printed to `err` and nothing is written.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

// `args` are the words after "web". Returns the exit code: 0 written,
// 1 a check or a file failed, 2 bad usage.
int runWebCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
