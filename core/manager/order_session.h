#pragma once
// An order in progress: the order file boards are being added to and the
// names of the boards already in it. Between boards the file is closed; each
// board's entry is built whole in memory and appended in one write.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/manager/order_file.h"
#include "core/result.h"

namespace kor::manager {

inline constexpr std::string_view kOrderAgainQuestion =
    "You already have ordered a board with this name. Are you sure you wish to order it again?";
inline constexpr std::string_view kLastBoardQuestion = "Is this the last board you wish to order?";
inline constexpr std::string_view kEndOrderQuestion = "Do you want to end this order";

// What the wizard's boxes hold for one board, as typed.
struct OrderForm {
  std::string requiredDays = "21";
  std::string oversize = "0";
  std::string numberOff = "1";
  std::vector<std::string> bottomBevels, deckBevels;
  std::string make, size, notes;
};

// Number Off: a whole number from 1 to 32767, else an error saying so.
Result<std::int16_t> readNumberOff(std::string_view text);

// A bevel angle the lists take: a number strictly between 0 and 90 degrees.
bool acceptableBevel(std::string_view text);

// The entry for a board, from the form's boxes: numbers are read as Val
// reads them (text that is not a number is 0), texts are trimmed; the date
// is `now` plus the whole days required.
Result<OrderEntry> buildOrderEntry(const OrderForm& form, std::string_view fileName,
                                   const board::BoardRecord& board, const std::tm& now);

class OrderSession {
 public:
  bool isOpen() const { return m_file.has_value(); }
  const std::optional<std::filesystem::path>& file() const { return m_file; }
  const std::vector<std::string>& orderedNames() const { return m_names; }
  // A board of this file name is already in the open order (exact match).
  bool alreadyOrdered(std::string_view fileName) const;

  // Creates the order file with its header and opens the order.
  Status start(const std::filesystem::path& file, const OrderHeader& header);
  // Carries on with an existing order file: its boards count as ordered.
  Status resume(const std::filesystem::path& file);
  // Reads the board afresh from its file, appends its entry to the open
  // order's file and only then counts its name as ordered. A board that
  // cannot be read leaves the order file as it was.
  Status addBoard(const std::filesystem::path& boardPath, const OrderForm& form,
                  const std::tm& now);
  // Ends the order (the entries written stay in the file).
  void close();

 private:
  std::optional<std::filesystem::path> m_file;
  std::vector<std::string> m_names;
};

}  // namespace kor::manager
