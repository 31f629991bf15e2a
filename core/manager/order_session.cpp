/*
 * Turns the typed form into an order entry and keeps track of the open order. start or resume must
 * succeed before addBoard, which reads the board, builds its entry and appends it to the file. The
 * open path and the list of names change only after the file work has succeeded, so a failed call
 * leaves the session as it was.
 */
#include "core/manager/order_session.h"

#include <algorithm>
#include <cmath>

#include "core/board/board_file.h"
#include "core/manager/ole_date.h"
#include "core/text/val.h"
#include "core/units/length_parse.h"

namespace kor::manager {
namespace {

// Only spaces and tabs are removed, so line breaks at the ends stay. Text made of nothing else
// comes back empty.
std::string trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

// Each item gives one angle in the same place, so text that reads as 0 still takes up a position.
std::vector<float> angles(const std::vector<std::string>& items) {
  std::vector<float> values;
  for (const auto& item : items) values.push_back(static_cast<float>(text::val(item)));
  return values;
}

}  // namespace

Result<std::int16_t> readNumberOff(std::string_view text) {
  const auto value = units::ParseNumber(text);
  // The range is checked before the cast, which could not hold more than 32767. 12.5 fails the
  // floor test, and so does a NaN, since it is unequal to itself.
  if (!value || *value < 1 || *value > 32767 || std::floor(*value) != *value) {
    return Error{"Number Off must be a whole number from 1 to 32767.", std::string(kOrderTitle)};
  }
  return static_cast<std::int16_t>(*value);
}

bool acceptableBevel(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return false;
  const auto value = units::ParseNumber(text);
  return value && *value > 0 && *value < 90;
}

Result<OrderEntry> buildOrderEntry(const OrderForm& form, std::string_view fileName,
                                   const board::BoardRecord& board, const std::tm& now) {
  const auto numberOff = readNumberOff(form.numberOff);
  if (!numberOff) return numberOff.error();
  OrderEntry entry;
  // Rounds down, so 2.7 days count as 2 and -0.5 as -1. The clamp comes before the cast because
  // converting a double that does not fit a long is undefined.
  const double days = std::clamp(std::floor(text::val(form.requiredDays)), -100000.0, 100000.0);
  entry.dateRequired = oleDateAfterDays(now, static_cast<long>(days));
  entry.fileName = std::string(fileName);
  entry.board = board;
  entry.numberOff = *numberOff;
  entry.oversize = static_cast<float>(text::val(form.oversize));
  entry.bottomBevels = angles(form.bottomBevels);
  entry.deckBevels = angles(form.deckBevels);
  entry.make = trimmed(form.make);
  entry.size = trimmed(form.size);
  entry.notes = trimmed(form.notes);
  return entry;
}

bool OrderSession::alreadyOrdered(std::string_view fileName) const {
  return std::find(m_names.begin(), m_names.end(), fileName) != m_names.end();
}

Status OrderSession::start(const std::filesystem::path& file, const OrderHeader& header) {
  // If the file cannot be created, an order that was already open stays open with its names.
  const Status created = createOrderFile(file, header);
  if (!created) return created;
  m_file = file;
  m_names.clear();
  return Ok{};
}

Status OrderSession::resume(const std::filesystem::path& file) {
  const auto order = readOrderFile(file);
  if (!order) return order.error();
  m_file = file;
  m_names.clear();
  for (const auto& entry : order->entries) m_names.push_back(entry.fileName);
  return Ok{};
}

// Does not look for a name that is already ordered: a repeat is appended as a further entry, so a
// caller that wants to ask first must call alreadyOrdered.
Status OrderSession::addBoard(const std::filesystem::path& boardPath, const OrderForm& form,
                              const std::tm& now) {
  if (!m_file) return Error{"No order file is open.", std::string(kOrderTitle)};
  const auto contents = board::ReadBoardFile(boardPath);
  if (!contents) return contents.error();
  // The same text goes into the entry and into the name list, so names from this session and names
  // read back by resume can be compared alike.
  const std::string name = boardPath.filename().string();
  const auto entry = buildOrderEntry(form, name, contents->record, now);
  if (!entry) return entry.error();
  const Status appended = appendOrderEntry(*m_file, *entry);
  if (!appended) return appended;
  m_names.push_back(name);
  return Ok{};
}

void OrderSession::close() {
  m_file.reset();
  m_names.clear();
}

}  // namespace kor::manager
