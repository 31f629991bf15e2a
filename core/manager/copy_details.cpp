/*
 * Joins headings and cells into one text, putting each separator before its field or line, so
 * nothing trails and empty cells keep their place.
 */
#include "core/manager/copy_details.h"

namespace kor::manager {

std::string copyDetailsText(const std::vector<std::string>& headings,
                            const std::vector<CopiedRow>& rows) {
  std::string text = "File Name";
  for (const auto& heading : headings) text += "\t" + heading;
  for (const auto& row : rows) {
    text += "\r\n" + row.fileName;
    for (const auto& cell : row.cells) text += "\t" + cell;
  }
  return text;
}

}  // namespace kor::manager
