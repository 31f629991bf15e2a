/*
 * Turns a JSON text into WebSaleDetails in one pass over the members of the root object. The keys
 * units, boardType and levels have checks of their own; the others are looked up in two tables
 * that pair a key with the field it fills. The first bad value or unknown key ends the pass with
 * an error naming it, so a half-filled result never reaches the caller. Whether units were given
 * can only be judged after the pass.
 */
#include "core/converter/web_details_json.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/text/json_document.h"

namespace kor::converter {
namespace {

using nlohmann::json;

Error detailsError(std::string_view key, std::string_view what) {
  return Error{"\"" + std::string(key) + "\" " + std::string(what), "Details Error"};
}

// A JSON number as text that Val reads back to the same value: whole numbers
// as digits, others in the shortest form that reads back to the same double.
std::string numberText(const json& value) {
  // Whole numbers do not go through a double, which would lose digits above 2^53.
  if (value.is_number_integer()) return value.dump();
  char buffer[32];
  // The shortest form of a double has at most 24 characters, so the buffer always suffices. No NUL
  // is written, hence the length taken from written.ptr.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
  return std::string(buffer, written.ptr);
}

// A plain text, or for a number entry also a JSON number.
std::optional<std::string> textOf(const json& value, bool numberAllowed) {
  if (value.is_string()) return value.get<std::string>();
  if (numberAllowed && value.is_number()) return numberText(value);
  return std::nullopt;
}

}  // namespace

Result<WebSaleDetails> parseWebSaleDetails(std::string_view jsonText) {
  auto document = text::parseJsonDocument(jsonText);
  if (!document) return document.error();
  const json& root = *document;
  if (!root.is_object()) return Error{"The details must be one JSON object.", "Details Error"};

  WebSaleDetails d;
  struct TextKey {
    const char* key;
    std::string* target;
    bool numberAllowed;
  };
  // Both tables point into `d`, so a match writes straight to its field. A new field needs a row
  // here, or its key is refused as unknown.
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
  for (const auto& [key, value] : root.items()) {
    if (key == "units") {
      // A value that is not a string equals neither word and so ends in the same error.
      if (value == "metric") {
        d.units = UnitSystem::Metric;
      } else if (value == "imperial") {
        d.units = UnitSystem::Imperial;
      } else {
        return detailsError(key, "must be \"metric\" or \"imperial\".");
      }
      unitsGiven = true;
      continue;
    }
    if (key == "boardType") {
      // Numbers compare by value, so 2.0 passes as 2 while 2.5 is refused.
      if (!value.is_number() || (value != 1 && value != 2 && value != 3)) {
        return detailsError(key, "must be 1 (surfboard), 2 (sailboard) or 3 (other).");
      }
      d.boardType = value.get<int>();
      continue;
    }
    if (key == "levels") {
      // The order of the tests matters: the elements may be read only once the value is known to
      // be an array of three.
      if (!value.is_array() || value.size() != 3 || !value[0].is_boolean() ||
          !value[1].is_boolean() || !value[2].is_boolean()) {
        return detailsError(key, "must be three booleans: beginner, intermediate, pro.");
      }
      for (std::size_t i = 0; i < 3; ++i) d.levels[i] = value[i].get<bool>();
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
      // Both stay empty when the value is not an array of two, so the single test below covers a
      // wrong shape as well as a wrong element. [60, "75"] gives the texts "60" and "75".
      std::optional<std::string> from, to;
      if (value.is_array() && value.size() == 2) {
        from = textOf(value[0], true);
        to = textOf(value[1], true);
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
