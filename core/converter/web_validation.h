#pragma once
// The converter wizard's checks before the web file is written, in the
// wizard's order: first the questions about empty entries (the user may go on
// without them), then the ranges, the board type and the levels.

#include <string>
#include <vector>

#include "core/converter/web_sale_details.h"
#include "core/result.h"

namespace kor::converter {

// Entries the wizard asks about when they are empty, in the order it asks.
enum class OptionalEntry { Company, Email, Telephone, Fax, Volume, Weight, Price };

// A Yes/No question titled "Warning" (information icon): No stops the
// conversion, Yes confirms the entry for the rest of the run.
struct EmptyEntryQuestion {
  OptionalEntry entry;
  std::string message;
  bool operator==(const EmptyEntryQuestion&) const = default;
};

constexpr const char* kWarningTitle = "Warning";

// The questions for the entries that are empty after trimming spaces, in order.
// The wizard skips those the user has already confirmed in this run.
std::vector<EmptyEntryQuestion> emptyEntryQuestions(const WebSaleDetails& details);

// The checks that cannot be answered: a range whose "to" is below its "from"
// (Val of the texts), no board type, no level. The first failure comes back as
// an error titled "Warning" (critical icon).
Status checkWebSaleDetails(const WebSaleDetails& details);

}  // namespace kor::converter
