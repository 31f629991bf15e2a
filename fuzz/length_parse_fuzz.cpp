// Typed lengths and numbers: any text either reads as a finite number or
// gives an error with its message; a length that reads shows as a text that
// reads back to the same length within the text's precision.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/units/length_format.h"
#include "core/units/length_parse.h"
#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using kor::fuzzing::require;
  using namespace kor::units;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto number = ParseNumber(text);
  require(number ? std::isfinite(*number) : !number.error().message.empty());
  constexpr double plan = 240.0, foil = 236.5;
  for (const ParseContext context :
       {ParseContext::Long, ParseContext::Short, ParseContext::PlanMid, ParseContext::FoilMid}) {
    const auto length = ParseLength(text, context, plan, foil);
    if (!length) {
      require(!length.error().message.empty());
      continue;
    }
    require(std::isfinite(*length));
    if (context != ParseContext::Long && context != ParseContext::Short) continue;
    // The shown text, read again: within half its last digit (0.1 in for
    // feet and inches, 0.005 m, 0.005 cm, 0.0005 in), plus a float's rounding.
    for (const DisplayUnits units : {DisplayUnits::Metric, DisplayUnits::Imperial}) {
      const bool isLong = context == ParseContext::Long;
      const auto shown = tryFormatLength(units, isLong ? LengthKind::Long : LengthKind::Short,
                                         *length, plan, foil);
      if (!shown) continue;  // beyond what a text can show after rounding
      const auto back = ParseLength(*shown, context, plan, foil);
      require(bool(back));
      const double step =
          units == DisplayUnits::Metric ? (isLong ? 0.5 : 0.005) : (isLong ? 0.127 : 0.00127);
      require(std::abs(double(*back) - double(*length)) <=
              step + 1e-6 * std::max(std::abs(double(*length)), 1.0));
    }
  }
  return 0;
}
