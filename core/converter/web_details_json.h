#pragma once
// WebSaleDetails from a JSON object, for scripted conversions:
//
//   { "units": "metric" | "imperial",             required; the units of the values
//     "company", "email", "telephone", "fax",
//     "conditions", "strongPoint": text,
//     "volume", "weight", "price": text (or a number), read with Val,
//     "riderWeight", "waveHeight", "finSize", "wind", "sail": [from, to] texts (or numbers),
//       a number becoming the shortest text of its value (1e2 -> "100"),
//     "boardType": 1 | 2 | 3,
//     "levels": [beginner, intermediate, pro] booleans }
//
// Keys other than `units` may be left out and are then empty, as in a wizard
// where nothing was chosen; unknown keys and values of the wrong kind are
// errors, so a misspelt key is never silently ignored.

#include <string_view>

#include "core/converter/web_sale_details.h"
#include "core/result.h"

namespace kor::converter {

Result<WebSaleDetails> parseWebSaleDetails(std::string_view json);

}  // namespace kor::converter
