/*
 * Reads a saved list from the settings store and appends the user's new items to it. Both
 * operations take the length from storedCount, so they agree on where the list ends even when the
 * stored count is out of range. The caller keeps the items in memory between calls, and an
 * addition changes that copy last, after both writes have succeeded.
 */
#include "core/converter/web_list_store.h"

#include <algorithm>

#include "core/settings/typed_settings.h"

namespace kor::converter {
namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

int storedCount(const settings::SettingsStore& store, EditableList list) {
  // Clamped while still a long, before narrowing to int: -3 gives 0 and 5000 gives 1000.
  const long count = settings::readInteger(store, kConverterApplication, editableListSection(list),
                                           kNumberOfEntriesKey, "0");
  return static_cast<int>(std::clamp<long>(count, 0, kMaxEditableListEntries));
}

}  // namespace

std::vector<std::string> readEditableList(const settings::SettingsStore& store, EditableList list) {
  std::vector<std::string> items;
  const int count = storedCount(store, list);
  for (int n = 1; n <= count; ++n) {
    std::string item =
        store.get(kConverterApplication, editableListSection(list), editableListEntryKey(n), "");
    if (!trimmed(item).empty()) items.push_back(std::move(item));
  }
  return items;
}

Result<ListAddition> addToEditableList(settings::SettingsStore& store, EditableList list,
                                       std::vector<std::string>& items, std::string_view typed) {
  const std::string item(trimmed(typed));
  if (!addsToEditableList(list, items, item)) return ListAddition::NotAdded;
  const std::string_view section = editableListSection(list);
  // Numbered from the stored count and not from items.size(), since blank entries are skipped on
  // reading: with a count of 5 and one blank entry, items holds 4 but the new one becomes Entry 6.
  const int next = storedCount(store, list) + 1;
  if (next > kMaxEditableListEntries) return ListAddition::NotAdded;
  const Status entry = store.set(kConverterApplication, section, editableListEntryKey(next), item);
  if (!entry) return entry.error();
  const Status count =
      settings::writeInteger(store, kConverterApplication, section, kNumberOfEntriesKey, next);
  if (!count) return count.error();
  items.push_back(item);
  return ListAddition::Added;
}

}  // namespace kor::converter
