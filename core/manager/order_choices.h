#pragma once
// The order wizard's remembered choices, kept in the file manager's
// settings: the bevel lists, the oversize, the delivery time and the lists of
// blank makes and sizes. Lists are a count and numbered items ("Deck Bevel 1",
// ...); a count is read as a whole number and held to 0..kMaxListItems, so a
// damaged count never makes the wizard read thousands of keys.

#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/settings/settings_store.h"

namespace kor::manager {

inline constexpr long kMaxListItems = 200;

struct OrderChoices {
  std::vector<std::string> bottomBevels, deckBevels;  // angles as typed, degrees
  std::string oversize = "0";                         // mm
  std::string requiredDays = "21";
  std::vector<std::string> makes, sizes;  // blank makes and sizes
  bool operator==(const OrderChoices&) const = default;
};

OrderChoices readOrderChoices(const settings::SettingsStore& store);

// "Save As Defaults": both bevel lists, the oversize and the delivery time.
Status writeOrderDefaults(settings::SettingsStore& store, const OrderChoices& choices);
// Whenever the wizard closes: the blank makes and sizes.
Status writeBlankLists(settings::SettingsStore& store, const OrderChoices& choices);

// The file manager's settings for its last folder.
inline constexpr std::string_view kStartupSection = "Startup";
inline constexpr std::string_view kStartupPathKey = "Path";

}  // namespace kor::manager
