#pragma once
// A tool bar's saved layout: the keys of the buttons it shows, in order, with
// "|" for a separator, written as one line ("Open,Close,Save,|,Calculate").
// Buttons left out are hidden; keys the tool bar no longer has are ignored.

#include <string>
#include <string_view>
#include <vector>

namespace kor::designer {

inline constexpr std::string_view kToolbarSeparator = "|";

std::string formatToolbarLayout(const std::vector<std::string>& items);

// The items of a saved layout that the tool bar knows, each button at most
// once, with no separator at either end or twice in a row. Nothing when the
// text names none of its buttons, so a missing or foreign value keeps the
// tool bar's own layout.
std::vector<std::string> parseToolbarLayout(std::string_view text,
                                            const std::vector<std::string>& knownKeys);

}  // namespace kor::designer
