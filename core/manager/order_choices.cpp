/*
 * Loads and stores the choices of the order form in the settings store. Each list is kept as a
 * count and items numbered from 1, and readList and writeList share a ListKeys so both sides agree
 * on the names. Reading fills every field at once, while writing is split in two, so saving the
 * defaults leaves the blank lists alone and the other way round.
 */
#include "core/manager/order_choices.h"

#include <algorithm>

#include "core/settings/designer_settings.h"
#include "core/settings/typed_settings.h"
#include "core/text/val.h"

namespace kor::manager {
namespace {

constexpr std::string_view kApp = settings::kBoardManagerApplication;

struct ListKeys {
  std::string_view section, countKey, itemPrefix;
};
// Both bevel lists live in one section, so their count keys and item prefixes must differ.
constexpr ListKeys kBottomBevels{"Bevels", "number of bottom bevels", "Bottom Bevel "};
constexpr ListKeys kDeckBevels{"Bevels", "number of deck bevels", "Deck Bevel "};
constexpr ListKeys kMakes{"Blank Manufacturers", "number", "Manufacturer "};
constexpr ListKeys kSizes{"Blank Sizes", "number", "Size "};
constexpr std::string_view kDetails = "Details";
constexpr std::string_view kOversizeKey = "Oversize";
constexpr std::string_view kRequiredKey = "Required In (days)";

std::vector<std::string> readList(const settings::SettingsStore& store, const ListKeys& keys) {
  // Whole part of the number, as the count was always read.
  const double value = text::val(store.get(kApp, keys.section, keys.countKey, "0"));
  // Clamping comes before the conversion, so a negative count gives an empty list and a huge one
  // cannot overflow the long. A stored "3.7" reads three items.
  const long count = static_cast<long>(std::clamp(value, 0.0, double(kMaxListItems)));
  std::vector<std::string> items;
  for (long i = 1; i <= count; ++i) {
    // A missing item reads as "0" and is not skipped, so the list has as many entries as the count
    // says.
    items.push_back(
        store.get(kApp, keys.section, std::string(keys.itemPrefix) + std::to_string(i), "0"));
  }
  return items;
}

// Items beyond kMaxListItems are not stored. Entries left from a longer list are not removed, but
// the count keeps readList from reaching them. The first failure ends the writing, and what was
// written before it stays.
Status writeList(settings::SettingsStore& store, const ListKeys& keys,
                 const std::vector<std::string>& items) {
  const std::size_t count = std::min<std::size_t>(items.size(), kMaxListItems);
  Status status =
      settings::writeInteger(store, kApp, keys.section, keys.countKey, static_cast<long>(count));
  for (std::size_t i = 0; status && i < count; ++i) {
    status = store.set(kApp, keys.section, std::string(keys.itemPrefix) + std::to_string(i + 1),
                       items[i]);
  }
  return status;
}

}  // namespace

OrderChoices readOrderChoices(const settings::SettingsStore& store) {
  OrderChoices choices;
  choices.bottomBevels = readList(store, kBottomBevels);
  choices.deckBevels = readList(store, kDeckBevels);
  choices.oversize = store.get(kApp, kDetails, kOversizeKey, "0");
  choices.requiredDays = store.get(kApp, kDetails, kRequiredKey, "21");
  choices.makes = readList(store, kMakes);
  choices.sizes = readList(store, kSizes);
  return choices;
}

// Stores the bevels, oversize and required days only; makes and sizes in `choices` are ignored.
// Each step runs only if the one before succeeded, so the status returned is that of the first
// failure.
Status writeOrderDefaults(settings::SettingsStore& store, const OrderChoices& choices) {
  Status status = writeList(store, kBottomBevels, choices.bottomBevels);
  if (status) status = writeList(store, kDeckBevels, choices.deckBevels);
  if (status) status = store.set(kApp, kDetails, kOversizeKey, choices.oversize);
  if (status) status = store.set(kApp, kDetails, kRequiredKey, choices.requiredDays);
  return status;
}

Status writeBlankLists(settings::SettingsStore& store, const OrderChoices& choices) {
  Status status = writeList(store, kMakes, choices.makes);
  if (status) status = writeList(store, kSizes, choices.sizes);
  return status;
}

}  // namespace kor::manager
