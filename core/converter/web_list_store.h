#pragma once
// The converter's editable lists as its settings keep them: section
// editableListSection(list), "Number of Entries", then "Entry 1" ... "Entry n"
// holding the items in order.

#include <string>
#include <string_view>
#include <vector>

#include "core/converter/web_lists.h"
#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::converter {

// A count beyond this is taken as damage, not as a list (every entry is one
// settings read); a full list takes no more items.
constexpr int kMaxEditableListEntries = 1000;

// The stored items in order; entries that are missing or blank are left out.
std::vector<std::string> readEditableList(const settings::SettingsStore& store, EditableList list);

// What Enter in an editable list did.
enum class ListAddition { NotAdded, Added };

// Enter with `typed` in the list that currently shows `items`: when the
// trimmed text adds to the list (addsToEditableList), it is stored under the
// entry number after the stored "Number of Entries", then the count is raised,
// and it is appended to `items`. The entry is written before the count, so a
// failed write never leaves the count naming a missing entry. A store that
// cannot be written gives its error; `items` then stays as it was.
Result<ListAddition> addToEditableList(settings::SettingsStore& store, EditableList list,
                                       std::vector<std::string>& items, std::string_view typed);

}  // namespace kor::converter
