#pragma once
// The "catalogue" verb of kor-print: the file manager's printed listing of a
// folder's boards as a PDF.
//   kor-print catalogue FOLDER [--pattern P] [--sort COLUMN [--descending]]
//                       [--imperial] -o OUT.pdf
// The boards are those the file manager lists for the pattern (default
// "*.kv5"), in its grid's order: by name, or by the column whose title is
// given (any case, "Volume", "File Name", ...). A4 portrait. Needs a
// QGuiApplication. Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runCatalogueCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
