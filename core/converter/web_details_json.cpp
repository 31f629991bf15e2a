#include "core/converter/web_details_json.h"

#include <optional>
#include <string>

#include "core/text/json_reader.h"

namespace kor::converter {
namespace {

using text::JsonValue;

Error detailsError(std::string_view key, std::string_view what) {
  return Error{"\"" + std::string(key) + "\" " + std::string(what), "Details Error"};
}

// A plain text, or for a number entry also a JSON number as it was written.
std::optional<std::string> textOf(const JsonValue& value, bool numberAllowed) {
  if (value.isString() || (numberAllowed && value.isNumber())) return value.text;
  return std::nullopt;
}

}  // namespace

Result<WebSaleDetails> parseWebSaleDetails(std::string_view json) {
  auto document = text::parseJson(json);
  if (!document) return document.error();
  const JsonValue& root = *document;
  if (!root.isObject()) return Error{"The details must be one JSON object.", "Details Error"};

  WebSaleDetails d;
  struct TextKey {
    const char* key;
    std::string* target;
    bool numberAllowed;
  };
  const TextKey textKeys[] = {
      {"company", &d.company, false},
      {"email", &d.email, false},
      {"telephone", &d.telephone, false},
      {"fax", &d.fax, false},
      {"conditions", &d.conditions, false},
      {"strongPoint", &d.strongPoint, false},
      {"volume", &d.volume, true},
      {"weight", &d.weight, true},
      {"price", &d.price, true},
  };
  const std::pair<const char*, RangeTexts*> rangeKeys[] = {
      {"riderWeight", &d.riderWeight},
      {"waveHeight", &d.waveHeight},
      {"finSize", &d.finSize},
      {"wind", &d.wind},
      {"sail", &d.sail},
  };

  bool unitsGiven = false;
  for (const auto& [key, value] : root.members) {
    if (key == "units") {
      if (value.isString() && value.text == "metric") {
        d.units = UnitSystem::Metric;
      } else if (value.isString() && value.text == "imperial") {
        d.units = UnitSystem::Imperial;
      } else {
        return detailsError(key, "must be \"metric\" or \"imperial\".");
      }
      unitsGiven = true;
      continue;
    }
    if (key == "boardType") {
      if (!value.isNumber() || (value.number != 1 && value.number != 2 && value.number != 3)) {
        return detailsError(key, "must be 1 (surfboard), 2 (sailboard) or 3 (other).");
      }
      d.boardType = static_cast<int>(value.number);
      continue;
    }
    if (key == "levels") {
      if (!value.isArray() || value.items.size() != 3 || !value.items[0].isBoolean() ||
          !value.items[1].isBoolean() || !value.items[2].isBoolean()) {
        return detailsError(key, "must be three booleans: beginner, intermediate, pro.");
      }
      for (std::size_t i = 0; i < 3; ++i) d.levels[i] = value.items[i].boolean;
      continue;
    }
    bool known = false;
    for (const auto& t : textKeys) {
      if (key != t.key) continue;
      auto text = textOf(value, t.numberAllowed);
      if (!text)
        return detailsError(key,
                            t.numberAllowed ? "must be a text or a number." : "must be a text.");
      *t.target = std::move(*text);
      known = true;
    }
    for (const auto& [name, range] : rangeKeys) {
      if (key != name) continue;
      std::optional<std::string> from, to;
      if (value.isArray() && value.items.size() == 2) {
        from = textOf(value.items[0], true);
        to = textOf(value.items[1], true);
      }
      if (!from || !to) return detailsError(key, "must be two texts: from and to.");
      *range = RangeTexts{std::move(*from), std::move(*to)};
      known = true;
    }
    if (!known) return detailsError(key, "is not a known key.");
  }
  if (!unitsGiven) return detailsError("units", "is missing: give \"metric\" or \"imperial\".");
  return d;
}

}  // namespace kor::converter
