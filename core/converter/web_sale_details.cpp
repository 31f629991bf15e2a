#include "core/converter/web_sale_details.h"

#include "core/text/val.h"

namespace kor::converter {

UnitSystem unitSystemFromSetting(std::string_view text) {
  // Integer settings are read with Val and rounded, so "0.4" and "abc" are metric.
  return text::valInteger(text) == 0 ? UnitSystem::Metric : UnitSystem::Imperial;
}

}  // namespace kor::converter
