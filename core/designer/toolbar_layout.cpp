/*
 * Converts a tool bar layout between a list of keys and one comma-separated line; writing joins
 * the items as given, and reading does the filtering.
 */
#include "core/designer/toolbar_layout.h"

#include <algorithm>

namespace kor::designer {

std::string formatToolbarLayout(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) {
    if (!text.empty()) text += ',';
    text += item;
  }
  return text;
}

std::vector<std::string> parseToolbarLayout(std::string_view text,
                                            const std::vector<std::string>& knownKeys) {
  std::vector<std::string> items;
  bool anyButton = false;
  std::size_t start = 0;
  // The end of the text counts as a comma, so the last item is read too; start then passes the
  // size and ends the loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    std::string item(text.substr(start, end - start));
    start = end + 1;
    if (item == kToolbarSeparator) {
      // Compares with the last kept item, so separators around a dropped key merge: with X
      // unknown, "Open,|,X,|,Save" gives Open, |, Save.
      if (!items.empty() && items.back() != kToolbarSeparator) items.push_back(item);
      continue;
    }
    const bool known = std::find(knownKeys.begin(), knownKeys.end(), item) != knownKeys.end();
    const bool listed = std::find(items.begin(), items.end(), item) != items.end();
    if (known && !listed) {
      items.push_back(item);
      anyButton = true;
    }
  }
  if (!items.empty() && items.back() == kToolbarSeparator) items.pop_back();
  if (!anyButton) items.clear();
  return items;
}

}  // namespace kor::designer
