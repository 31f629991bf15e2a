#pragma once
// "Copy Details": the selected cells of the grid as tab-separated text for a
// spreadsheet. A heading line ("File Name", then the selected columns'
// titles), then one line per selected row (its file name, then its selected
// cells); fields are separated by tabs and lines by CR LF, with none after
// the last line.

#include <string>
#include <vector>

namespace kor::manager {

struct CopiedRow {
  std::string fileName;
  std::vector<std::string> cells;  // the selected cells, left to right
};

std::string copyDetailsText(const std::vector<std::string>& headings,
                            const std::vector<CopiedRow>& rows);

}  // namespace kor::manager
