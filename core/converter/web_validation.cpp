/*
 * Checks the wizard's answers in two separate passes over the same details. emptyEntryQuestions
 * collects a question for each blank entry and refuses nothing, while checkWebSaleDetails stops at
 * the first failure and returns its message. Neither changes the details or remembers earlier
 * answers, so the caller has to leave out the questions already confirmed.
 */
#include "core/converter/web_validation.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/text/val.h"

namespace kor::converter {
namespace {

// Empty text is blank too, since all_of is true for no characters. A tab counts as text.
bool blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

Error warning(std::string message) { return Error{std::move(message), kWarningTitle}; }

}  // namespace

std::vector<EmptyEntryQuestion> emptyEntryQuestions(const WebSaleDetails& d) {
  // `text` refers into d, so these entries are good only during the call; each question gets its
  // own copy of the message.
  struct Entry {
    OptionalEntry entry;
    const std::string& text;
    const char* message;
  };
  const Entry entries[] = {
      {OptionalEntry::Company, d.company,
       "You have not entered a company name. Do you wish to continue?"},
      {OptionalEntry::Email, d.email,
       "You have not entered a email address. Do you wish to continue?"},
      {OptionalEntry::Telephone, d.telephone,
       "You have not entered a telephone number. Do you wish to continue?"},
      {OptionalEntry::Fax, d.fax, "You have not entered a fax number. Do you wish to continue?"},
      {OptionalEntry::Volume, d.volume, "You have not entered a volume. Do you wish to continue?"},
      {OptionalEntry::Weight, d.weight, "You have not entered a weight. Do you wish to continue?"},
      {OptionalEntry::Price, d.price, "You have not entered a price. Do you wish to continue?"},
  };
  std::vector<EmptyEntryQuestion> questions;
  for (const auto& e : entries) {
    if (blank(e.text)) questions.push_back({e.entry, e.message});
  }
  return questions;
}

Status checkWebSaleDetails(const WebSaleDetails& d) {
  const std::pair<const RangeTexts*, const char*> ranges[] = {
      {&d.riderWeight, "Your weight range is invalid."},
      {&d.waveHeight, "Your wave height range is invalid."},
      {&d.finSize, "Your fin size range is invalid."},
      {&d.wind, "Your wind range is invalid."},
      {&d.sail, "Your sail range is invalid."},
  };
  for (const auto& [range, message] : ranges) {
    // Equal ends pass, so a range left empty at both ends passes as 0 to 0. With "60" in `from`
    // and nothing in `to`, 0 is below 60 and the range is refused.
    if (text::val(range->to) < text::val(range->from)) return warning(message);
  }
  if (d.boardType < kSurfboard || d.boardType > kOtherBoard)
    return warning("Please select a board type.");
  if (std::none_of(d.levels.begin(), d.levels.end(), [](bool ticked) { return ticked; })) {
    return warning("Please select a level");
  }
  return Ok{};
}

}  // namespace kor::converter
