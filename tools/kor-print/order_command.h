#pragma once
// The "order" verb of kor-print: a board's order form or summary as a PDF.
//   kor-print order FILE OUT.pdf [--summary] [--shop-copy] [--imperial]
//                   [--box TEXT]...
// Each --box fills the form's next box (for an order: name, street, town,
// post code, country, telephone, fax, date of birth, weight, total price,
// deposit; for a summary: category, conditions, ability). The paper is the
// order kind's built-in A4 portrait; no shop details or shop logo are
// printed. Needs a QGuiApplication. Returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kor::tool {

int runOrderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kor::tool
